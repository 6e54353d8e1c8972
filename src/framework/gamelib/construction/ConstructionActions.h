#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/resource/ResourcePack.h"

class BaseConstruction;
class IdleGameplayContext;

// One of the actions a player takes on a construction from its board. Named by kind and carried
// out on constructions found by their ids, so that the same action applies to the running game and
// to a snapshot of it (which keeps the ids).
struct ConstructionAction {
    enum class Kind : std::uint8_t { UPGRADE, TRANSFORM, DESTROY, BUY };

    Kind kind = Kind::UPGRADE;
    // DESTROY: the kind left on the cell (none: nothing); BUY: the kind bought on the cell.
    std::optional<std::string> prototypeId;

    bool operator==(const ConstructionAction&) const = default;
};

// Checks and does an action on one construction exactly as a board's button does: the core's own
// check first, then the core's own action. A BUY acts on the construction standing on the cell.
struct ConstructionActions {
    static bool can(const ConstructionAction& action, BaseConstruction& target);
    // Only after `can`.
    static void apply(const ConstructionAction& action, BaseConstruction& target);
    // What the action pays now (empty for none) and gets at once.
    static ResourcePairs price(const ConstructionAction& action, const BaseConstruction& target);
    // The same price without a copy: the pack's own values, nullptr for none.
    static const ResourcePairs* pricePairs(const ConstructionAction& action, const BaseConstruction& target);
    static ResourcePairs gain(const ConstructionAction& action, const BaseConstruction& target);
    // Whether the action's own check would pass with a store that held every price: the price is
    // then all that stands in its way.
    static bool allowedButForPrice(const ConstructionAction& action, BaseConstruction& target);
};

// The constructions a bulk action takes, in order, with what they pay together.
struct BulkPlan {
    std::vector<std::string> targetIds;
    ResourcePairs totalPrice;
};

// A bulk action: the action on up to `limit` running constructions of the kind and level of
// `clicked`, nearest to it first (itself first; equally near ones in running order), each as one
// action would be: one that only its price does not stop is taken while the store, less what the
// earlier ones pay, covers it; the first it does not cover ends the plan; others are passed by.
struct BulkActions {
    static BulkPlan plan(IdleGameplayContext& context, const ConstructionAction& action,
                         const BaseConstruction& clicked, int32_t limit);
    // Does the action on each construction of the plan in order, through `can` and `apply`, and stops
    // at the first that `can` refuses; how many were done.
    static int32_t apply(IdleGameplayContext& context, const ConstructionAction& action,
                         const std::vector<std::string>& targetIds);
};
