#pragma once

#include <memory>

#include "gamelib/construction/AbstractConstructionPrototype.h"

class RandomSource;

// The medium factory: made by transforming a small one, transformed in turn into a large one.
class MidFactoryPrototype : public AbstractConstructionPrototype {
public:
    // `random` gives the instance ids; it must outlive the prototype and its constructions.
    MidFactoryPrototype(Language language, RandomSource& random);

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override;
    // The same kind, drawing from the snapshot's copy of the random source.
    std::unique_ptr<AbstractConstructionPrototype> copyFor(GameplayCopy& copy) const override;

private:
    RandomSource* random;
};
