/*
 * Declares a board that only displays: it looks its elements up by name, writes captions when the
 * model changes and numbers at each refresh. The pointers stay null until the lookup has run.
 */
#pragma once

#include <string_view>

#include "NewUI/board/BoardController.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace NewUI {

// The desert's board: the forests around it and its reclamation. No buttons.
class DesertController : public BoardController {
public:
    // These are the names the lookup asks the scene for, so a rename must be made in the scene
    // too.
    static constexpr std::string_view FOREST_COUNT_NAME = "forestCount";
    static constexpr std::string_view PROFICIENCY_NAME = "proficiency";
    static constexpr std::string_view FOREST_CAPTION_NAME = "forestCaption";
    static constexpr std::string_view PROFICIENCY_CAPTION_NAME = "proficiencyCaption";
    static constexpr std::string_view HINT_NAME = "hint";

    void BoardUpdate() override;
    void findElements() override;

    engine::Text* forestCount = nullptr;
    engine::Slider* proficiency = nullptr;

protected:
    // Empty because the board has no buttons to connect.
    void attachButtonActions() override {}
    void onModelChanged() override;

private:
    engine::Text* forestCaption = nullptr;
    engine::Text* proficiencyCaption = nullptr;
    engine::Text* hint = nullptr;
};

}  // namespace NewUI
