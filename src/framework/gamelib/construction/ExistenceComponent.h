#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/resource/ResourcePack.h"

class BaseConstruction;

// Sells the destruction of the construction; needs both packs (either may hold no pairs).
class ExistenceComponent {
public:
    explicit ExistenceComponent(BaseConstruction& construction) : construction(&construction) {}

    void lazyInitDescription();
    void updateModifiedValues();
    bool canDestory() const;
    // The checks of canDestory but the store's: whether the price alone stands in the way.
    bool canDestoryButForPrice() const;
    // Pays and gains at once; the removal, and the replacement of the given kind if any, land at
    // the start of the next logic frame.
    void doDestory(const std::optional<std::string>& constructionPrototypeIdOfEmpty);
    // The component as it is, for the copy of its construction in a snapshot of the running game.
    std::unique_ptr<ExistenceComponent> copyFor(BaseConstruction& owner) const;
    void describeState(std::vector<std::string>& lines) const;

    std::optional<ResourcePack> destoryCostPack;
    std::optional<ResourcePack> destoryGainPack;
    bool allowAnyProficiencyDestory = false;

private:
    // Replaced only in a copy, which belongs to the copy of the construction.
    BaseConstruction* construction;
};
