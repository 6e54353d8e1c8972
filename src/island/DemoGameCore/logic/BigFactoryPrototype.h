#pragma once

#include <memory>

#include "gamelib/construction/AbstractConstructionPrototype.h"

class RandomSource;

// The large factory: the top of the factory line, no transformation.
class BigFactoryPrototype : public AbstractConstructionPrototype {
public:
    // `random` gives the instance ids; it must outlive the prototype and its constructions.
    BigFactoryPrototype(Language language, RandomSource& random);

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override;

private:
    RandomSource* random;
};
