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

private:
    RandomSource* random;
};
