#pragma once

#include <string_view>

#include "NewUI/board/BoardController.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace NewUI {

// The small forest's board: the carbon it takes in, the wood it gives, what cutting it yields.
class ForestController : public BoardController {
public:
    static constexpr std::string_view INPUT_NAME = "input";
    static constexpr std::string_view OUTPUT_NAME = "output";
    static constexpr std::string_view CUT_BTN_NAME = "cutBtn";
    static constexpr std::string_view CUT_OUTPUT_NAME = "cutOutput";
    static constexpr std::string_view PROFICIENCY_NAME = "proficiency";
    static constexpr std::string_view INPUT_CAPTION_NAME = "inputCaption";
    static constexpr std::string_view OUTPUT_CAPTION_NAME = "outputCaption";
    static constexpr std::string_view CUT_CAPTION_NAME = "cutCaption";
    static constexpr std::string_view PROFICIENCY_CAPTION_NAME = "proficiencyCaption";

    void BoardUpdate() override;
    void findElements() override;
    // Cutting, when it is under the pointer or was last clicked.
    PlanAhead planAhead() override;

    engine::Text* input = nullptr;
    engine::Text* output = nullptr;
    engine::Button* cutBtn = nullptr;
    engine::Text* cutOutput = nullptr;
    engine::Slider* proficiency = nullptr;

protected:
    void attachButtonActions() override;
    void onModelChanged() override;

private:
    engine::Text* inputCaption = nullptr;
    engine::Text* outputCaption = nullptr;
    engine::Text* cutCaption = nullptr;
    engine::Text* proficiencyCaption = nullptr;
    int32_t shownPercent = NO_PERCENT;
    ReasonLine cutReason;
};

}  // namespace NewUI
