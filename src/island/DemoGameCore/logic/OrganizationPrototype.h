#pragma once

#include <memory>

#include "gamelib/construction/AbstractConstructionPrototype.h"

class RandomSource;

// The environmental organization: off the visible grid, shuts a random factory down when carbon
// is very high. No texts.
class OrganizationPrototype : public AbstractConstructionPrototype {
public:
    // `random` gives the instance ids and the organization's picks; it must outlive the prototype and its
    // constructions.
    OrganizationPrototype(Language language, RandomSource& random);

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override;
    // The same kind, drawing from the snapshot's copy of the random source.
    std::unique_ptr<AbstractConstructionPrototype> copyFor(GameplayCopy& copy) const override;

private:
    RandomSource* random;
};
