#pragma once

#include <string>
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

// A board without buttons for land that only reacts to its surroundings: the forests around it,
// its proficiency on a slider under a caption of the subclass's choosing, and a hint.
class SurroundingsController : public BoardController {
public:
    static constexpr std::string_view FOREST_COUNT_NAME = "forestCount";
    static constexpr std::string_view PROFICIENCY_NAME = "proficiency";
    static constexpr std::string_view FOREST_CAPTION_NAME = "forestCaption";
    static constexpr std::string_view PROFICIENCY_CAPTION_NAME = "proficiencyCaption";
    static constexpr std::string_view HINT_NAME = "hint";

    void findElements() override;

    engine::Text* forestCount = nullptr;
    engine::Slider* proficiency = nullptr;

protected:
    void attachButtonActions() override {}
    // The shared captions, with the proficiency caption given.
    void showCaptions(std::string_view proficiencyCaptionText);
    // The forests around the model, and the slider at the value given with its caption's share.
    void showForestsAndProficiency(float sliderValue);

private:
    engine::Text* forestCaption = nullptr;
    engine::Text* proficiencyCaption = nullptr;
    engine::Text* hint = nullptr;
    // The proficiency caption's words, which its share in percent follows.
    std::string_view proficiencyWords;
    int32_t shownPercent = NO_PERCENT;
};

}  // namespace NewUI
