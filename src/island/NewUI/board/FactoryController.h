#pragma once

#include <array>
#include <string_view>

#include "NewUI/board/BoardController.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace NewUI {

// The board of the small, medium and big factory: level, production, upgrade or transform with its
// cost, demolition, proficiency.
class FactoryController : public BoardController {
public:
    static constexpr std::array<std::string_view, 3> STAGE_IMAGE_NAMES = {"stageImage0", "stageImage1",
                                                                          "stageImage2"};
    static constexpr std::string_view LEVEL_NAME = "level";
    static constexpr std::string_view OUTPUT0_NAME = "output0";
    static constexpr std::string_view OUTPUT1_NAME = "output1";
    static constexpr std::string_view UPDATE_BTN_NAME = "updateBtn";
    static constexpr std::string_view TRANSFER_BTN_NAME = "transferBtn";
    static constexpr std::string_view MONEY_COST_NAME = "moneyCost";
    static constexpr std::string_view WOOD_COST_NAME = "woodCost";
    static constexpr std::string_view MONEY_COST_IMAGE_NAME = "moneyCostImage";
    static constexpr std::string_view WOOD_COST_IMAGE_NAME = "woodCostImage";
    static constexpr std::string_view DESTROY_BTN_NAME = "destroyBtn";
    static constexpr std::string_view PROFICIENCY_NAME = "proficiency";
    // Captions, filled in the run's language.
    static constexpr std::string_view LEVEL_CAPTION_NAME = "levelCaption";
    static constexpr std::string_view OUTPUT_CAPTION_NAME = "outputCaption";
    static constexpr std::string_view COST_CAPTION_NAME = "costCaption";
    static constexpr std::string_view PROFICIENCY_CAPTION_NAME = "proficiencyCaption";

    void BoardUpdate() override;
    void findElements() override;
    // Upgrade, transform (both by the bulk choice) or demolish: the one under the pointer or last
    // clicked; the upgrade's and transform's prices when only the store holds them back.
    PlanAhead planAhead() override;

    std::array<engine::SceneObject*, 3> stageImage{};
    engine::Text* level = nullptr;
    engine::Text* output0 = nullptr;
    engine::Text* output1 = nullptr;
    engine::Button* updateBtn = nullptr;
    engine::Button* transferBtn = nullptr;
    engine::Text* moneyCost = nullptr;
    engine::Text* woodCost = nullptr;
    engine::SceneObject* moneyCostImage = nullptr;
    engine::SceneObject* woodCostImage = nullptr;
    engine::Button* destroyBtn = nullptr;
    engine::Slider* proficiency = nullptr;

protected:
    void attachButtonActions() override;
    void onModelChanged() override;

private:
    void updateCostCaption();
    // The cost row and the button's label for the upgrade or transform from `pack`: with the bulk
    // choice, the total and the count of what one click would do.
    void showPrice(engine::Button* button, const ConstructionAction& action,
                   const std::optional<ResourcePack>& pack, const std::optional<std::string>& label);
    void showUpgradeLine();

    engine::Text* levelCaption = nullptr;
    engine::Text* outputCaption = nullptr;
    engine::Text* costCaption = nullptr;
    engine::Text* proficiencyCaption = nullptr;
    int32_t shownPercent = NO_PERCENT;
    // The efficiency loss the upgrade hint tells of; -1 while no hint is shown.
    int32_t hintLoss = -1;
    ReasonLine updateReason;
    ReasonLine transferReason;
    ReasonLine destroyReason;
};

}  // namespace NewUI
