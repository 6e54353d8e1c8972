/*
 * Maps the four player actions to checks, prices and effects in the construction's components or,
 * for a purchase, in the manager, and builds bulk actions on top. The check has to pass before an
 * action is applied, since applying uses components and optional values without testing them. A
 * bulk plan leaves the store alone: it keeps its own ledger of what earlier targets would pay and
 * get. Applying a plan takes only the ids and checks each target again, as the game may have moved
 * on in between.
 */
#include "gamelib/construction/ConstructionActions.h"

#include <algorithm>
#include <tuple>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/grid/TileNodeUtils.h"
#include "gamelib/resource/StorageManager.h"

namespace {

using Kind = ConstructionAction::Kind;

// Points into the pack itself, so the result must not outlive the pack or a change of its values.
// A missing pack and a pack without modified values both give nullptr.
const ResourcePairs* valuesOf(const std::optional<ResourcePack>& pack) {
    return pack && pack->modifiedValues ? &*pack->modifiedValues : nullptr;
}

}  // namespace

bool ConstructionActions::can(const ConstructionAction& action, BaseConstruction& target) {
    switch (action.kind) {
        case Kind::UPGRADE:
            return target.upgradeComponent && target.upgradeComponent->canUpgrade();
        case Kind::TRANSFORM:
            return target.upgradeComponent && target.upgradeComponent->canTransfer();
        case Kind::DESTROY:
            return target.existenceComponent && target.existenceComponent->canDestory();
        case Kind::BUY:
            // Each test comes before the dereference that relies on it. A prototype id that is not
            // registered does not give false: the factory's look-up throws.
            return action.prototypeId && target.saveData.position && target.gameplayContext &&
                   target.gameplayContext->constructionManager->canBuyInstanceOfPrototype(
                       *action.prototypeId, *target.saveData.position);
    }
    return false;
}

// Has to match `can` case by case. The bulk plan uses it because `can` would judge a price by the
// real store, which knows nothing of what the plan's earlier targets are going to pay.
bool ConstructionActions::allowedButForPrice(const ConstructionAction& action, BaseConstruction& target) {
    switch (action.kind) {
        case Kind::UPGRADE:
            return target.upgradeComponent && target.upgradeComponent->canUpgradeButForPrice();
        case Kind::TRANSFORM:
            return target.upgradeComponent && target.upgradeComponent->canTransferButForPrice();
        case Kind::DESTROY:
            return target.existenceComponent && target.existenceComponent->canDestoryButForPrice();
        case Kind::BUY:
            return action.prototypeId && target.saveData.position && target.gameplayContext &&
                   target.gameplayContext->constructionManager->canBuyInstanceOfPrototypeButForPrice(
                       *action.prototypeId, *target.saveData.position);
    }
    return false;
}

void ConstructionActions::apply(const ConstructionAction& action, BaseConstruction& target) {
    switch (action.kind) {
        case Kind::UPGRADE:
            target.upgradeComponent->doUpgrade();
            return;
        case Kind::TRANSFORM:
            target.upgradeComponent->doTransfer();
            return;
        case Kind::DESTROY:
            target.existenceComponent->doDestory(action.prototypeId);
            return;
        case Kind::BUY:
            // The price is paid at once, but the exchange on the cell is only queued, so the
            // target stays in the running map until the manager's next frame.
            target.gameplayContext->constructionManager->buyInstanceOfPrototype(*action.prototypeId,
                                                                                *target.saveData.position);
            return;
    }
}

// nullptr says only that there are no price values to show; it does not tell whether the action is
// allowed.
const ResourcePairs* ConstructionActions::pricePairs(const ConstructionAction& action,
                                                     const BaseConstruction& target) {
    switch (action.kind) {
        case Kind::UPGRADE:
            return target.upgradeComponent ? valuesOf(target.upgradeComponent->upgradeCostPack) : nullptr;
        case Kind::TRANSFORM:
            return target.upgradeComponent ? valuesOf(target.upgradeComponent->transformCostPack) : nullptr;
        case Kind::DESTROY:
            return target.existenceComponent ? valuesOf(target.existenceComponent->destoryCostPack) : nullptr;
        case Kind::BUY:
            // The price depends on the bought kind alone, so unlike in `can` the target needs no
            // position.
            if (!action.prototypeId || !target.gameplayContext) return nullptr;
            return valuesOf(target.gameplayContext->constructionFactory->getPrototype(*action.prototypeId)
                                .buyInstanceCostPack);
    }
    return nullptr;
}

ResourcePairs ConstructionActions::price(const ConstructionAction& action, const BaseConstruction& target) {
    const ResourcePairs* pairs = pricePairs(action, target);
    return pairs ? *pairs : ResourcePairs{};
}

ResourcePairs ConstructionActions::gain(const ConstructionAction& action, const BaseConstruction& target) {
    // Destroying is the only action that gives something back at once.
    if (action.kind != Kind::DESTROY || !target.existenceComponent) return {};
    const ResourcePairs* pairs = valuesOf(target.existenceComponent->destoryGainPack);
    return pairs ? *pairs : ResourcePairs{};
}

BulkPlan BulkActions::plan(IdleGameplayContext& context, const ConstructionAction& action,
                           const BaseConstruction& clicked, int32_t limit) {
    BulkPlan plan;
    // Distances are measured from the clicked cell, so without a position there is nothing to rank
    // and the plan stays empty.
    if (limit <= 0 || !clicked.saveData.position) return plan;
    const GridPosition from = *clicked.saveData.position;
    // Nearest first; equally near ones in running order (the clicked one is the only one at 0).
    std::vector<std::tuple<int32_t, std::size_t, BaseConstruction*>> candidates;
    std::size_t order = 0;
    for (const auto& [id, construction] : context.constructionManager->runningConstructionModelMap) {
        // Counts skipped constructions too, which does no harm, since only the relative order
        // matters. It gives each candidate a different number, so the sort never gets as far as
        // comparing pointers.
        ++order;
        if (construction->prototypeId() != clicked.prototypeId() ||
            construction->saveData.level != clicked.saveData.level || !construction->saveData.position)
            continue;
        candidates.emplace_back(TileNodeUtils::distance(from, *construction->saveData.position), order,
                                construction.get());
    }
    // Tuples compare by distance first, then by running order: (1, 4) comes before (1, 7), and
    // both before (2, 3).
    std::sort(candidates.begin(), candidates.end());
    // What the store holds after the actions planned so far.
    const StorageManager& storage = *context.storageManager;
    OrderedMap<std::string, int64_t> left;
    // The store is read at the first mention of a resource; from then on the ledger holds the
    // amount. It returns a reference so that prices and gains can be booked straight into it.
    const auto have = [&](const std::string& type) -> int64_t& {
        if (!left.contains(type)) left.insertOrAssign(type, storage.getResourceNumOrZero(type));
        return left.at(type);
    };
    for (const auto& [distance, position, construction] : candidates) {
        if (static_cast<int32_t>(plan.targetIds.size()) >= limit) break;
        // A target refused for another reason than its price does not use up any of the limit.
        if (!ConstructionActions::allowedButForPrice(action, *construction)) continue;
        const ResourcePairs price = ConstructionActions::price(action, *construction);
        // Each pair against the whole stock on its own, as the store's own check asks.
        const bool covered = std::all_of(price.begin(), price.end(), [&](const ResourcePair& pair) {
            return pair.amount <= have(pair.type);
        });
        // Ends the plan instead of trying the next one: with 100 in store and a price of 40 each,
        // two targets leave 20, and the third stops the plan.
        if (!covered) break;
        for (const ResourcePair& pair : price) {
            have(pair.type) -= pair.amount;
            plan.totalPrice.push_back(pair);
        }
        // Booked after the price, so a gain can help to pay for later targets but not for its own:
        // with 10 in store, a price of 10 and a gain of 15, the next target finds 15.
        for (const ResourcePair& pair : ConstructionActions::gain(action, *construction))
            have(pair.type) += pair.amount;
        plan.targetIds.push_back(construction->id);
    }
    // The total as one pair per resource, in the order the resources first came.
    ResourcePairs total;
    // Up to here the list has one entry per price pair and target, so two targets at 40 of one
    // resource stand as 40 and 40 and become a single 80. Gains are not part of the total.
    for (const ResourcePair& pair : plan.totalPrice) {
        auto same = std::find_if(total.begin(), total.end(),
                                 [&](const ResourcePair& p) { return p.type == pair.type; });
        if (same == total.end()) {
            total.push_back(pair);
        } else {
            same->amount += pair.amount;
        }
    }
    plan.totalPrice = std::move(total);
    return plan;
}

int32_t BulkActions::apply(IdleGameplayContext& context, const ConstructionAction& action,
                           const std::vector<std::string>& targetIds) {
    int32_t done = 0;
    for (const std::string& id : targetIds) {
        const std::shared_ptr<BaseConstruction>* target =
            context.constructionManager->runningConstructionModelMap.findValue(id);
        // An id that has left the running map ends the run just as a refused check does. What was
        // done before it stays done and is in the count.
        if (target == nullptr || !ConstructionActions::can(action, **target)) break;
        ConstructionActions::apply(action, **target);
        ++done;
    }
    return done;
}
