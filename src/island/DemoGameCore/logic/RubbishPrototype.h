#pragma once

#include <memory>

#include "gamelib/construction/AbstractConstructionPrototype.h"

class RandomSource;

// Rubbish: produces nothing and costs coins to clear.
class RubbishPrototype : public AbstractConstructionPrototype {
public:
    // `random` gives the instance ids; it must outlive the prototype and its constructions.
    RubbishPrototype(Language language, RandomSource& random);

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override;
    // The same kind, drawing from the snapshot's copy of the random source.
    std::unique_ptr<AbstractConstructionPrototype> copyFor(GameplayCopy& copy) const override;

    // The kind's texts, built once: English for EN, Chinese for any other language.
    static std::shared_ptr<const DescriptionPackage> descriptionPackageFor(Language language);

private:
    RandomSource* random;
};
