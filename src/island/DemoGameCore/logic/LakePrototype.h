#pragma once

#include <memory>

#include "gamelib/construction/AbstractConstructionPrototype.h"

class RandomSource;

// Lake: dries while factories around it outnumber forests, and is replaced by construction land
// once dry.
class LakePrototype : public AbstractConstructionPrototype {
public:
    // `random` gives the instance ids; it must outlive the prototype and its constructions.
    LakePrototype(Language language, RandomSource& random);

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override;
    // The same kind, drawing from the snapshot's copy of the random source.
    std::unique_ptr<AbstractConstructionPrototype> copyFor(GameplayCopy& copy) const override;

    // The kind's texts, built once: English for EN, Chinese for any other language.
    static std::shared_ptr<const DescriptionPackage> descriptionPackageFor(Language language);

private:
    RandomSource* random;
};
