#pragma once

#include <optional>
#include <string>

#include "gamelib/resource/ResourcePack.h"

class BaseConstruction;

// Sells the destruction of the construction; needs both packs (either may hold no pairs).
class ExistenceComponent {
public:
    explicit ExistenceComponent(BaseConstruction& construction) : construction(&construction) {}

    void lazyInitDescription();
    void updateModifiedValues();
    bool canDestory() const;
    // Pays and gains at once; the removal, and the replacement of the given kind if any, land at
    // the start of the next logic frame.
    void doDestory(const std::optional<std::string>& constructionPrototypeIdOfEmpty);

    std::optional<ResourcePack> destoryCostPack;
    std::optional<ResourcePack> destoryGainPack;
    bool allowAnyProficiencyDestory = false;

private:
    BaseConstruction* const construction;
};
