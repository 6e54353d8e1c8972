/*
 * Finds the texts of the achievement board and writes an achievement into them through fitted
 * wrappers. The wrappers are built in onCreated, so that has to run before either print method;
 * the award is printed by a separate call.
 */
#include "NewUI/quest/AchieveManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace NewUI {

void AchieveManager::onCreated() {
    engine::SceneObject& self = sceneObject();
    // A text assigned beforehand is kept; only an empty pointer is looked up.
    if (questName == nullptr) questName = &self.require(QUEST_NAME_PATH).requireComponent<engine::Text>();
    if (con == nullptr) con = &self.require(CON_PATH).requireComponent<engine::Text>();
    if (description == nullptr)
        description = &self.require(DESCRIPTION_PATH).requireComponent<engine::Text>();
    if (award == nullptr) {
        // A scene without the award line leaves the pointer null instead of failing as require
        // would.
        if (engine::SceneObject* line = self.find(AWARD_PATH)) award = line->getComponent<engine::Text>();
    }
    fittedName = panels::FittedText(questName);
    fittedDescription = panels::FittedText(description);
    fittedCon = panels::FittedText(con);
    fittedAward = panels::FittedText(award);
}

void AchieveManager::printAward(const std::string& line) {
    fittedAward.set(line);
}

void AchieveManager::AchievementPrint(const std::string& questName_, const std::string& description_,
                                      const std::string& con_) {
    fittedName.set(questName_);
    fittedDescription.set(description_);
    fittedCon.set(con_);
}

}  // namespace NewUI
