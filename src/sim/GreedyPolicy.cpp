/*
 * Plays the game by a fixed greedy rule, one round per act() call. It collects and upgrades
 * whatever it can, clears rubbish, fells a tree when wood is short, and then builds on one free
 * plot. No state is kept between rounds, so each decision rests on the managers' current contents.
 */
#include "sim/GreedyPolicy.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayContext.h"

void GreedyPolicy::act() {
    ConstructionManager& manager = *context->constructionManager;
    StorageManager& storage = *context->storageManager;

    for (const auto& c : manager.getConstructions()) {
        // Transfers run before upgrades, so that what the factories hand over can already help to
        // pay for them.
        if (BaseVerdaloConstruction::isFactory(c->prototypeId()) && c->upgradeComponent->canTransfer())
            c->upgradeComponent->doTransfer();
    }
    for (const auto& c : manager.getConstructions()) {
        if (c->upgradeComponent->canUpgrade()) c->upgradeComponent->doUpgrade();
    }
    for (const auto& c : manager.getConstructionsOfPrototype(ConstructionPrototypeId::RUBBISH)) {
        if (c->existenceComponent->canDestory())
            c->existenceComponent->doDestory(ConstructionPrototypeId::DIRT);
    }
    // At most one tree is felled per round, and none once the stock reaches 100 wood.
    if (storage.getResourceNumOrZero(ResourceType::WOOD) < 100) {
        for (const auto& c : manager.getConstructionsOfPrototype(ConstructionPrototypeId::SMALL_TREE)) {
            if (c->existenceComponent->canDestory()) {
                c->existenceComponent->doDestory(ConstructionPrototypeId::DIRT);
                break;
            }
        }
    }

    // Counted after the felling above, so a tree removed in this round already tips the balance
    // towards a forest.
    const int32_t factories = manager.countConstructions(
        [](const BaseConstruction& c) { return BaseVerdaloConstruction::isFactory(c.prototypeId()); });
    const int32_t forests = manager.countConstructionsOfPrototype(ConstructionPrototypeId::SMALL_TREE);
    for (const auto& land : manager.getConstructionsOfPrototype(ConstructionPrototypeId::DIRT)) {
        const GridPosition at = land->position();
        // Two factories and two forests ask for a factory; three and two ask for a forest. A
        // factory that cannot be bought also falls back to a forest.
        if (factories <= forests &&
            manager.canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_FACTORY, at)) {
            manager.buyInstanceOfPrototype(ConstructionPrototypeId::SMALL_FACTORY, at);
        } else if (manager.canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, at)) {
            manager.buyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, at);
        }
        // Only the first plot is tried, so a round buys at most one building.
        break;
    }
}
