#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/construction/IBuiltinConstructionsLoader.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/kit/TextTable.h"
#include "gamelib/resource/ResourcePack.h"

// One construction kind as a row of numbers. Every kind of the kit works at its level (an upgrade
// makes and takes that much more), never loses proficiency (so it can always be upgraded), and can be
// removed at any time for its refund.
struct KindRow {
    std::string id;
    // To build one.
    ResourcePairs cost;
    // Each output at level 1: what it gives and what it takes (an output that cannot be paid is skipped).
    ResourcePairs gain;
    ResourcePairs uses = {};
    // Seconds of logic time between outputs.
    int32_t seconds = 1;
    // The top level; 1 has no upgrade.
    int32_t levels = 1;
    // The base of the upgrade's cost: from level L it costs upgradeGrowth(base, L), unless given the
    // framework's own rule base x (L + 1), so twice the base from level 1 and three times from level 2.
    ResourcePairs upgrade = {};
    UpgradeCostFunction upgradeGrowth = UpgradeComponent::DEFAULT_CALCULATE_COST_FUNCTION;
    // Given back on removal; none: the building cost.
    std::optional<ResourcePairs> refund = std::nullopt;
    // The kind's picture under the game's art folder (none when empty).
    std::string art = "";
    // At the top level, the kind it may become for transformCost; none when empty.
    std::string transformsTo = "";
    ResourcePairs transformCost = {};
};

// The kinds of a table, in row order, with their texts from the text table (a kind's shown name is its
// entry in GameTexts::names).
class KindTableLoader : public IBuiltinConstructionsLoader {
public:
    // Rows must have ids, each once; a transform must name a kind of the table (std::invalid_argument).
    KindTableLoader(std::vector<KindRow> rows, std::shared_ptr<const TextTable> texts);
    ConstructionPrototypeMap getProviderMap(Language language) override;

    const std::vector<KindRow>& rows() const { return rows_; }

private:
    std::vector<KindRow> rows_;
    std::shared_ptr<const TextTable> texts;
};
