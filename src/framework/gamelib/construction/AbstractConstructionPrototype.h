#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gamelib/construction/LevelComponent.h"
#include "gamelib/context/Language.h"
#include "gamelib/description/DescriptionPackage.h"
#include "gamelib/grid/GridPosition.h"
#include "gamelib/resource/ResourcePack.h"

class BaseConstruction;
class GameplayCopy;
class IdleGameplayContext;

// The values a saved record of one kind may hold; loading clamps a record into them. They match
// the limits of the kind's level and proficiency components (a proficiency below 0 is what an
// upgrade leaves behind).
struct SavedValueRanges {
    int32_t maxLevel = LevelComponent::DEFAULT_MAX_LEVEL;
    int32_t minWorkingLevel = LevelComponent::DEFAULT_MIN_WORKING_LEVEL;
    int32_t minProficiency = 0;
    int32_t maxProficiency = 100;
};

// One construction kind: its id, purchase cost, texts, and how to make an instance on a cell.
class AbstractConstructionPrototype {
public:
    // Purchase costs are never scaled: modifiedValues are the base values.
    AbstractConstructionPrototype(std::string prototypeId, Language language,
                                  std::optional<ResourcePack> buyInstanceCostPack);
    virtual ~AbstractConstructionPrototype() = default;

    // A new construction of this kind at the position, with a new instance id and its components.
    virtual std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) = 0;
    void lazyInitDescription(IdleGameplayContext& gameContext, Language language);
    // The same kind for a snapshot of the running game, drawing from the copies of the random
    // sources this one draws from. A game's kind that does not copy itself cannot be forecast: an
    // error naming it.
    virtual std::unique_ptr<AbstractConstructionPrototype> copyFor(GameplayCopy& copy) const;

    const std::string prototypeId;
    const Language language;
    std::optional<ResourcePack> buyInstanceCostPack;
    SavedValueRanges savedValueRanges;

protected:
    std::shared_ptr<const DescriptionPackage> descriptionPackage;

private:
    // The factory refreshes the texts on every look-up; they only change with the context or the
    // language, so an unchanged pair skips the dictionary (boards look prototypes up every step).
    const IdleGameplayContext* describedFor = nullptr;
    Language describedIn = Language::EN;
};
