#pragma once

#include <string_view>

#include "NewUI/board/BoardController.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace NewUI {

// Neighbours of a construction (cells that hold one) of the kinds accepted.
int countNeighborsOfKind(const BaseConstruction& construction,
                         bool (*accepted)(const std::string& prototypeId));
bool isSmallForest(const std::string& prototypeId);
bool isFactory(const std::string& prototypeId);

// The lake's board: the forests and factories around it and its dryness. No buttons.
class LakeController : public BoardController {
public:
    static constexpr std::string_view FOREST_COUNT_NAME = "forestCount";
    static constexpr std::string_view FACTORY_COUNT_NAME = "factoryCount";
    static constexpr std::string_view PROFICIENCY_NAME = "proficiency";
    static constexpr std::string_view FOREST_CAPTION_NAME = "forestCaption";
    static constexpr std::string_view FACTORY_CAPTION_NAME = "factoryCaption";
    static constexpr std::string_view PROFICIENCY_CAPTION_NAME = "proficiencyCaption";
    static constexpr std::string_view HINT_NAME = "hint";

    void BoardUpdate() override;
    void findElements() override;

    engine::Text* forestCount = nullptr;
    engine::Text* factoryCount = nullptr;
    engine::Slider* proficiency = nullptr;

protected:
    void attachButtonActions() override {}
    void onModelChanged() override;

private:
    engine::Text* forestCaption = nullptr;
    engine::Text* factoryCaption = nullptr;
    engine::Text* proficiencyCaption = nullptr;
    engine::Text* hint = nullptr;
};

}  // namespace NewUI
