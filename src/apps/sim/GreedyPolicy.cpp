/*
 * Plays one round for the simulated player, in passes over the running constructions that go from
 * improving what stands to clearing land and buying on it. Each action is requested after the
 * matching check has allowed it. Since requests are carried out later, a pass does not see what
 * earlier passes of the same round asked for.
 */
#include "sim/GreedyPolicy.h"

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayContext.h"

// Walks the running map itself: every action here waits in the manager's queues until the next
// logic frame, so the map stays as it is during a round, and no list of it needs to be made.
void GreedyPolicy::act() {
    ConstructionManager& manager = *context->constructionManager;
    StorageManager& storage = *context->storageManager;
    const auto& running = manager.runningConstructionModelMap;

    for (const auto& [id, c] : running) {
        if (BaseVerdaloConstruction::isFactory(c->prototypeId()) && c->upgradeComponent->canTransfer())
            c->upgradeComponent->doTransfer();
    }
    for (const auto& [id, c] : running) {
        if (c->upgradeComponent->canUpgrade()) c->upgradeComponent->doUpgrade();
    }
    for (const auto& [id, c] : running) {
        if (c->prototypeId() == ConstructionPrototypeId::RUBBISH && c->existenceComponent->canDestory())
            c->existenceComponent->doDestory(ConstructionPrototypeId::DIRT);
    }
    // 99 wood triggers a cut and 100 does not. The break below limits it to one tree a round,
    // however low the wood is.
    if (storage.getResourceNumOrZero(ResourceType::WOOD) < 100) {
        for (const auto& [id, c] : running) {
            if (c->prototypeId() == ConstructionPrototypeId::SMALL_TREE &&
                c->existenceComponent->canDestory()) {
                c->existenceComponent->doDestory(ConstructionPrototypeId::DIRT);
                break;
            }
        }
    }

    // Counted once, after the requests above, which have not changed the map yet.
    const int32_t factories = manager.countConstructionsOfPrototype(ConstructionPrototypeId::SMALL_FACTORY) +
                              manager.countConstructionsOfPrototype(ConstructionPrototypeId::MID_FACTORY) +
                              manager.countConstructionsOfPrototype(ConstructionPrototypeId::BIG_FACTORY);
    const int32_t forests = manager.countConstructionsOfPrototype(ConstructionPrototypeId::SMALL_TREE);
    for (const auto& [id, land] : running) {
        if (land->prototypeId() != ConstructionPrototypeId::DIRT) continue;
        const GridPosition at = land->position();
        // A tie favours the factory: with none of either, a factory is tried first; with one
        // factory and no forest, a tree. A factory that cannot be bought also falls through to the
        // tree.
        if (factories <= forests &&
            manager.canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_FACTORY, at)) {
            manager.buyInstanceOfPrototype(ConstructionPrototypeId::SMALL_FACTORY, at);
        } else if (manager.canBuyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, at)) {
            manager.buyInstanceOfPrototype(ConstructionPrototypeId::SMALL_TREE, at);
        }
        // Ends at the first DIRT found, even if nothing could be bought there.
        break;
    }
}
