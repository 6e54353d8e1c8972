#pragma once

#include <string_view>

#include "NewUI/board/BoardController.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace NewUI {

// The rubbish board: clearing it, for its price, leaves construction land.
class VerginController : public BoardController {
public:
    static constexpr std::string_view CLEAN_BTN_NAME = "cleanBtn";
    static constexpr std::string_view CLEAN_COST_NAME = "cleanCost";
    static constexpr std::string_view COST_CAPTION_NAME = "costCaption";

    void BoardUpdate() override;
    void findElements() override;
    // Clearing (by the bulk choice) when it is under the pointer or was last clicked; its price when
    // only the store holds it back.
    PlanAhead planAhead() override;

    engine::Button* cleanBtn = nullptr;
    engine::Text* cleanCost = nullptr;

protected:
    void attachButtonActions() override;
    void onModelChanged() override;

private:
    engine::Text* costCaption = nullptr;
    ReasonLine cleanReason;
};

}  // namespace NewUI
