#pragma once

#include <memory>

#include "gamelib/construction/AbstractConstructionPrototype.h"

class RandomSource;

// The small factory: produces coins and carbon, is upgraded up to level 5 and then transformed
// into a medium factory. It can be bought; its texts serve all three factory kinds.
class SmallFactoryPrototype : public AbstractConstructionPrototype {
public:
    // `random` gives the instance ids; it must outlive the prototype and its constructions.
    SmallFactoryPrototype(Language language, RandomSource& random);

    std::shared_ptr<BaseConstruction> getInstance(const GridPosition& position) override;
    // The same kind, drawing from the snapshot's copy of the random source.
    std::unique_ptr<AbstractConstructionPrototype> copyFor(GameplayCopy& copy) const override;

    // The kind's texts, built once: English for EN, Chinese for any other language.
    static std::shared_ptr<const DescriptionPackage> descriptionPackageFor(Language language);

private:
    RandomSource* random;
};
