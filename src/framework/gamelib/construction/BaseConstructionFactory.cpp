/*
 * Keeps the registered kinds by id and makes constructions from them. lazyInit or copyFrom has to
 * run first, because getPrototype and getInstanceOfPrototype use the stored context without a
 * check. Both go through the same look-up, which throws on an unknown id, and then refresh texts:
 * the kind's own in one case, the new construction's in the other.
 */
#include "gamelib/construction/BaseConstructionFactory.h"

#include <stdexcept>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/forecast/GameplayCopy.h"

void BaseConstructionFactory::lazyInit(IdleGameplayContext& context, Language lang,
                                       ConstructionPrototypeMap map) {
    gameContext = &context;
    language_ = lang;
    providerMap = std::move(map);
}

AbstractConstructionPrototype& BaseConstructionFactory::lookUp(const std::string& prototypeId) {
    auto* found = providerMap.findValue(prototypeId);
    // An entry holding a null pointer counts as unregistered; copyFrom may carry such entries
    // over.
    if (found == nullptr || !*found) {
        throw std::invalid_argument("construction prototype " + prototypeId + " is not registered");
    }
    return **found;
}

AbstractConstructionPrototype& BaseConstructionFactory::getPrototype(const std::string& prototypeId) {
    AbstractConstructionPrototype& prototype = lookUp(prototypeId);
    prototype.lazyInitDescription(*gameContext, language_);
    return prototype;
}

std::shared_ptr<BaseConstruction> BaseConstructionFactory::getInstanceOfPrototype(
    const std::string& prototypeId, const GridPosition& position) {
    std::shared_ptr<BaseConstruction> construction = lookUp(prototypeId).getInstance(position);
    construction->lazyInitDescription(*gameContext, language_);
    // Registered before it runs, so whoever discards the construction must also unregister it;
    // ConstructionManager does so on removal and in clear.
    gameContext->eventManager->registerListener(construction.get());
    return construction;
}

void BaseConstructionFactory::copyFrom(const BaseConstructionFactory& live, GameplayCopy& copy) {
    gameContext = &copy.target();
    language_ = live.language_;
    providerMap.clear();
    for (const auto& [id, prototype] : live.providerMap) {
        providerMap.insertOrAssign(id, prototype ? prototype->copyFor(copy) : nullptr);
    }
}
