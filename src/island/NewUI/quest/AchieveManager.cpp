#include "NewUI/quest/AchieveManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace NewUI {

void AchieveManager::onCreated() {
    engine::SceneObject& self = sceneObject();
    if (questName == nullptr) questName = &self.require(QUEST_NAME_PATH).requireComponent<engine::Text>();
    if (con == nullptr) con = &self.require(CON_PATH).requireComponent<engine::Text>();
    if (description == nullptr)
        description = &self.require(DESCRIPTION_PATH).requireComponent<engine::Text>();
    if (award == nullptr) {
        if (engine::SceneObject* line = self.find(AWARD_PATH)) award = line->getComponent<engine::Text>();
    }
}

void AchieveManager::printAward(const std::string& line) {
    if (award != nullptr) award->setText(line);
}

void AchieveManager::AchievementPrint(const std::string& questName_, const std::string& description_,
                                      const std::string& con_) {
    questName->setText(questName_);
    description->setText(description_);
    con->setText(con_);
}

}  // namespace NewUI
