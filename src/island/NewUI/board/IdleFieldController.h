#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "NewUI/board/BoardController.h"
#include "gamelib/grid/GridPosition.h"

class AbstractConstructionPrototype;

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace NewUI {

// The construction land's board: buys the first or the second of the area's shown prototypes on
// this cell (for the island: a small forest or a small factory), with their prices.
class IdleFieldController : public BoardController {
public:
    static constexpr std::string_view FOREST_COST_NAME = "forestCost";
    static constexpr std::string_view FACTORY_COST_NAME = "factoryCost";
    static constexpr std::string_view FACTORY_COST1_NAME = "factoryCost1";
    static constexpr std::string_view FOREST_BTN_NAME = "forestBtn";
    static constexpr std::string_view FACTORY_BTN_NAME = "factoryBtn";
    // The two offers' headings (the prototypes' shown names) and the price captions.
    static constexpr std::string_view FOREST_NAME_NAME = "forestName";
    static constexpr std::string_view FACTORY_NAME_NAME = "factoryName";
    static constexpr std::string_view FOREST_COST_CAPTION_NAME = "forestCostCaption";
    static constexpr std::string_view FACTORY_COST_CAPTION_NAME = "factoryCostCaption";

    // Stores the area's shown prototypes, the model and its position; does not refresh.
    void setModel(const std::shared_ptr<BaseConstruction>& construction) override;
    void BoardUpdate() override;
    void findElements() override;
    // Buying the first or the second offer (by the bulk choice), the one under the pointer or last
    // clicked; their prices when only the store holds them back.
    PlanAhead planAhead() override;

    engine::Text* forestCost = nullptr;
    engine::Text* factoryCost = nullptr;
    engine::Text* factoryCost1 = nullptr;
    engine::Button* forestBtn = nullptr;
    engine::Button* factoryBtn = nullptr;

protected:
    void attachButtonActions() override;
    void onModelChanged() override;

private:
    // The prototype at `index` of the shown list, or nullptr.
    AbstractConstructionPrototype* prototypeAt(std::size_t index) const;
    bool canBuy(std::size_t index) const;
    void buy(std::size_t index);
    // Buying the offer at `index` on this cell; empty without one.
    std::optional<ConstructionAction> buying(std::size_t index) const;
    // The offer's price (with the bulk choice, the total) and its button's label with the count.
    // The texts of the price's first and second amount (nullptr: not shown).
    void showPrice(std::size_t index, engine::Button* button, const std::array<engine::Text*, 2>& amounts);
    std::string buildLabel;

    // Empty when the construction land has no position: then nothing can be bought.
    std::optional<GridPosition> position;
    std::vector<AbstractConstructionPrototype*> constructionPrototypes;
    engine::Text* forestName = nullptr;
    engine::Text* factoryName = nullptr;
    engine::Text* forestCostCaption = nullptr;
    engine::Text* factoryCostCaption = nullptr;
    ReasonLine forestReason;
    ReasonLine factoryReason;
};

}  // namespace NewUI
