/*
 * Shared base of the construction kinds: it settles the purchase price's modified values once, at
 * construction, and fills in the price's heading text on demand for a given context and language.
 */
#include "gamelib/construction/AbstractConstructionPrototype.h"

#include <stdexcept>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

AbstractConstructionPrototype::AbstractConstructionPrototype(std::string prototypeId, Language language,
                                                             std::optional<ResourcePack> buyInstanceCostPack)
    : prototypeId(std::move(prototypeId)),
      language(language),
      buyInstanceCostPack(std::move(buyInstanceCostPack)) {
    // ConstructionManager counts a kind whose price has no modified values as not for sale, so
    // they have to be filled in here.
    if (this->buyInstanceCostPack) {
        this->buyInstanceCostPack->setModifiedValues(this->buyInstanceCostPack->baseValues);
    }
}

void AbstractConstructionPrototype::lazyInitDescription(IdleGameplayContext& gameContext, Language lang) {
    if (!buyInstanceCostPack) return;
    // The context is compared by address, so a dictionary exchanged inside the same context would
    // leave the old heading in place.
    if (describedFor == &gameContext && describedIn == lang) return;
    describedFor = &gameContext;
    describedIn = lang;
    const std::vector<std::string> texts = gameContext.gameDictionary->getPlayScreenTexts(lang);
    buyInstanceCostPack->descriptionStart = CollectionFeatureExtension::get(texts, 1);
}

std::unique_ptr<AbstractConstructionPrototype> AbstractConstructionPrototype::copyFor(GameplayCopy&) const {
    throw std::logic_error(CollectionFeatureExtension::getClass(*this).getSimpleName() +
                           " does not copy itself, so its game cannot be forecast");
}
