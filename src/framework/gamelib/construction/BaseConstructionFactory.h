#pragma once

#include <memory>
#include <string>

#include "gamelib/construction/IBuiltinConstructionsLoader.h"
#include "gamelib/grid/GridPosition.h"

class BaseConstruction;
class GameplayCopy;
class IdleGameplayContext;

// Holds the prototypes and turns a prototype id and a position into a ready construction.
class BaseConstructionFactory {
public:
    BaseConstructionFactory() = default;

    void lazyInit(IdleGameplayContext& gameContext, Language language, ConstructionPrototypeMap providerMap);
    // Refreshes the prototype's texts on every call.
    AbstractConstructionPrototype& getPrototype(const std::string& prototypeId);
    // Complete and offered to the event manager, but not running.
    std::shared_ptr<BaseConstruction> getInstanceOfPrototype(const std::string& prototypeId,
                                                             const GridPosition& position);
    bool hasPrototype(const std::string& prototypeId) const { return providerMap.contains(prototypeId); }
    Language language() const { return language_; }
    // Becomes a copy of the running game's factory for a snapshot: the same language and copies of
    // its prototypes, which make constructions in the copy's context.
    void copyFrom(const BaseConstructionFactory& live, GameplayCopy& copy);

private:
    AbstractConstructionPrototype& lookUp(const std::string& prototypeId);

    IdleGameplayContext* gameContext = nullptr;
    Language language_ = Language::EN;
    ConstructionPrototypeMap providerMap;
};
