#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "panels/TextFit.h"

namespace engine {
class Text;
}

namespace NewUI {

// The achievement board's texts.
class AchieveManager : public engine::Component {
public:
    static constexpr std::string_view QUEST_NAME_PATH = "QuestName";
    static constexpr std::string_view CON_PATH = "Con";
    static constexpr std::string_view DESCRIPTION_PATH = "Description";
    static constexpr std::string_view AWARD_PATH = "Award";

    void AchievementPrint(const std::string& questName, const std::string& description,
                          const std::string& con);

    engine::Text* questName = nullptr;
    engine::Text* con = nullptr;
    engine::Text* description = nullptr;
    // The award of the achievement shown; optional in the scene.
    engine::Text* award = nullptr;

    void printAward(const std::string& line);

protected:
    void onCreated() override;

private:
    // The texts keep to their boxes, a long story drawn smaller.
    panels::FittedText fittedName;
    panels::FittedText fittedDescription;
    panels::FittedText fittedCon;
    panels::FittedText fittedAward;
};

}  // namespace NewUI
