#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/resource/ResourcePack.h"

class BaseConstruction;

// Held as a 32-bit integer.
enum class UpgradeState : int32_t {
    NO_UPGRADE = 0,
    HAS_NEXT_UPGRADE = 1,
    REACHED_MAX_UPGRADE_NO_TRANSFER = 2,
    REACHED_MAX_UPGRADE_HAS_TRANSFER = 3,
};

using UpgradeCostFunction = std::function<int64_t(int64_t baseValue, int32_t level)>;

// Sells the next level for a cost that grows with the level and, at the top level, a
// transformation into another kind. A kind that can be transformed also has an upgrade cost.
class UpgradeComponent {
public:
    explicit UpgradeComponent(BaseConstruction& construction) : construction(&construction) {}

    void lazyInitDescription();
    void updateModifiedValues();
    bool canUpgrade() const;
    void doUpgrade();
    bool canTransfer() const;
    void doTransfer();
    // The checks of canUpgrade and canTransfer but the store's: whether the price alone stands in
    // the way (a bulk action passes by the constructions held back by anything else).
    bool canUpgradeButForPrice() const;
    bool canTransferButForPrice() const;

    UpgradeState upgradeState() const { return upgradeState_; }
    // The component as it is, for the copy of its construction in a snapshot of the running game.
    std::unique_ptr<UpgradeComponent> copyFor(BaseConstruction& owner) const;
    void describeState(std::vector<std::string>& lines) const;

    std::optional<ResourcePack> upgradeCostPack;
    std::optional<ResourcePack> transformCostPack;
    std::string transformConstructionPrototypeId;
    UpgradeCostFunction calculateCostFunction = DEFAULT_CALCULATE_COST_FUNCTION;

    // base x (level + 1) x upgradeCostLevelUpArg^level, truncated toward zero; `level` is the
    // level before the upgrade.
    static const UpgradeCostFunction DEFAULT_CALCULATE_COST_FUNCTION;

private:
    static constexpr double upgradeCostLevelUpArg = 1.0;

    // Replaced only in a copy, which belongs to the copy of the construction.
    BaseConstruction* construction;
    UpgradeState upgradeState_ = UpgradeState::NO_UPGRADE;
};
