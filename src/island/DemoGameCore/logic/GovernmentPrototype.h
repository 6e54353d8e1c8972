#pragma once

#include <memory>

#include "gamelib/construction/AbstractConstructionPrototype.h"

class RandomSource;

// The government: off the visible grid, rewards or fines by the island's carbon. No texts.
class GovernmentPrototype : public AbstractConstructionPrototype {
public:
    // `random` gives the instance ids; it must outlive the prototype and its constructions.
    GovernmentPrototype(Language language, RandomSource& random);

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override;

private:
    RandomSource* random;
};
