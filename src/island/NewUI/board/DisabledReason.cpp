/*
 * Works out why a board's action is refused and turns the answer into a short line of text. The
 * upgrade, transfer and destroy functions first ask the component's own check, and only after a
 * refusal walk through the causes, returning the first that applies. Buying has no such check
 * here, so its causes are tested directly. The line's writer remembers the last reason it wrote
 * and builds the string again only when something differs.
 */
#include "NewUI/board/DisabledReason.h"

#include <limits>

#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/ResourceWords.h"
#include "NewUI/board/BoardWidgets.h"
#include "engine/ui/Text.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/portable/PortableFeatures.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/TextFit.h"

namespace NewUI {
namespace {

using Kind = DisabledReason::Kind;

DisabledReason of(Kind kind) {
    DisabledReason reason;
    reason.kind = kind;
    return reason;
}

// Without a gameplay context there is no queue to ask, so the construction counts as not waiting
// and the callers go on to the next cause.
bool waiting(const BaseConstruction& construction) {
    return construction.gameplayContext != nullptr &&
           construction.gameplayContext->constructionManager->isWaitingForRemoval(construction);
}

// A missing proficiency component counts as not full, so the callers stop at the proficiency cause
// and do not reach the price.
bool fullProficiency(const BaseConstruction& construction) {
    return construction.proficiencyComponent != nullptr &&
           construction.proficiencyComponent->isMaxProficiency();
}

// Called after the core's check has refused, so a price the storage covers is not the cause. NONE
// would then claim an enabled button, and is turned into UNAVAILABLE, which shows no text.
DisabledReason priceOf(const BaseConstruction& construction, const std::optional<ResourcePack>& pack) {
    if (!pack || !pack->modifiedValues || construction.gameplayContext == nullptr)
        return of(Kind::UNAVAILABLE);
    const DisabledReason reason =
        priceReason(*construction.gameplayContext->storageManager, *pack->modifiedValues);
    return reason.kind == Kind::NONE ? of(Kind::UNAVAILABLE) : reason;
}

}  // namespace

// Stops at the first pair that falls short, in the price's own order. With 30 in store, a price of
// 100 gives 70 missing, while a price of 30 is covered. An empty price gives NONE.
DisabledReason priceReason(const StorageManager& storage, const ResourcePairs& price) {
    for (const ResourcePair& pair : price) {
        const int64_t have = storage.getResourceNumOrZero(pair.type);
        if (pair.amount <= have) continue;
        DisabledReason reason = of(Kind::NEEDS_RESOURCE);
        reason.resourceId = pair.type;
        // A debt and a huge price together could pass the 64-bit range.
        if (__builtin_sub_overflow(pair.amount, have, &reason.missing)) {
            // The builtin has already stored the wrapped difference here, which would be negative,
            // so it is replaced by the largest amount.
            reason.missing = std::numeric_limits<int64_t>::max();
        }
        return reason;
    }
    return of(Kind::NONE);
}

DisabledReason upgradeReason(const BaseConstruction& construction) {
    const UpgradeComponent* upgrade = construction.upgradeComponent.get();
    if (upgrade == nullptr) return of(Kind::UNAVAILABLE);
    if (upgrade->canUpgrade()) return of(Kind::NONE);
    if (waiting(construction)) return of(Kind::WAITING);
    // Tested before proficiency, so a construction at its top level is not told to raise its
    // efficiency for an upgrade that does not exist.
    if (construction.levelComponent != nullptr && construction.levelComponent->isReachMaxLevel())
        return of(Kind::TOP_LEVEL);
    if (!fullProficiency(construction)) return of(Kind::NEEDS_EFFICIENCY);
    return priceOf(construction, upgrade->upgradeCostPack);
}

DisabledReason transferReason(const BaseConstruction& construction) {
    const UpgradeComponent* upgrade = construction.upgradeComponent.get();
    if (upgrade == nullptr) return of(Kind::UNAVAILABLE);
    if (upgrade->canTransfer()) return of(Kind::NONE);
    if (waiting(construction)) return of(Kind::WAITING);
    // No transform price means there is nothing to become. This must precede priceOf, which would
    // answer a missing pack with UNAVAILABLE and leave the line empty.
    if (!upgrade->transformCostPack) return of(Kind::TOP_LEVEL);
    if (!fullProficiency(construction)) return of(Kind::NEEDS_EFFICIENCY);
    return priceOf(construction, upgrade->transformCostPack);
}

DisabledReason destroyReason(const BaseConstruction& construction) {
    const ExistenceComponent* existence = construction.existenceComponent.get();
    if (existence == nullptr) return of(Kind::UNAVAILABLE);
    if (existence->canDestory()) return of(Kind::NONE);
    if (waiting(construction)) return of(Kind::WAITING);
    // The proficiency matters only where the component does not allow destruction at any value.
    // The same shortfall is worded as growth for a small tree and as efficiency for the rest.
    if (!existence->allowAnyProficiencyDestory && !fullProficiency(construction)) {
        return of(construction.prototypeId() == ConstructionPrototypeId::SMALL_TREE ? Kind::NOT_GROWN
                                                                                    : Kind::NEEDS_EFFICIENCY);
    }
    return priceOf(construction, existence->destoryCostPack);
}

DisabledReason buyReason(const BaseConstruction& place, const AbstractConstructionPrototype* prototype) {
    if (prototype == nullptr || place.gameplayContext == nullptr) return of(Kind::UNAVAILABLE);
    if (waiting(place)) return of(Kind::WAITING);
    if (!prototype->buyInstanceCostPack || !prototype->buyInstanceCostPack->modifiedValues)
        return of(Kind::UNAVAILABLE);
    // NONE is passed on as it is, unlike in priceOf: no earlier check has refused, so a covered
    // price means the purchase is possible.
    return priceReason(*place.gameplayContext->storageManager,
                       *prototype->buyInstanceCostPack->modifiedValues);
}

// The text's colour at this moment becomes the reason colour, so the line must be constructed
// before a hint recolours the text. The black fallback is not drawn, as both show methods return
// on a null text.
ReasonLine::ReasonLine(engine::Text* text)
    : text(text), reasonColour(text != nullptr ? text->colour() : engine::Colour::black()) {}

void ReasonLine::showHint(std::string_view hint, engine::Colour colour) {
    if (text == nullptr) return;
    // The next reason is written again, whatever was shown before the hint.
    written = false;
    if (setText(text, hint)) panels::shrinkToFit(*text, REASON_FONT_SIZE);
    if (text->colour() != colour) text->setColour(colour);
}

void ReasonLine::show(const DisabledReason& reason, Language language, NumberNotation notation,
                      std::string_view after) {
    if (text == nullptr) return;
    // A hint may have left its own colour on the text.
    if (text->colour() != reasonColour) text->setColour(reasonColour);
    if (written && reason.kind == kind && reason.missing == missing && reason.resourceId == resourceId &&
        language == shownLanguage && notation == shownNotation && after == shownAfter) {
        return;
    }
    written = true;
    kind = reason.kind;
    missing = reason.missing;
    // Copied, because the reason holds only a view into the price, which may be gone by the next
    // comparison.
    resourceId.assign(reason.resourceId);
    shownLanguage = language;
    shownNotation = notation;
    shownAfter.assign(after);
    std::string line = reasonText(reason, language, notation);
    // The line break is added only between two parts: with an empty reason, `after` stands alone
    // without a blank line above it.
    if (!after.empty()) line += (line.empty() ? "" : "\n") + std::string(after);
    if (setText(text, line)) panels::shrinkToFit(*text, REASON_FONT_SIZE);
}

std::string upgradeHintText(int32_t loss, Language language) {
    if (loss <= 0) return "";
    // The loss is counted from full, so a loss of 30 reads as 70%.
    const std::string after = std::to_string(100 - loss) + "%";
    return language == Language::EN ? "Upgrading drops efficiency to " + after : "升级后工作效率降至" + after;
}

std::string reasonText(const DisabledReason& reason, Language language, NumberNotation notation) {
    const bool english = language == Language::EN;
    switch (reason.kind) {
        case Kind::NONE:
        case Kind::UNAVAILABLE:
            return "";
        case Kind::WAITING:
            return english ? "Waiting for the next moment" : "请稍候";
        case Kind::TOP_LEVEL:
            return english ? "Top level" : "已满级";
        case Kind::NEEDS_EFFICIENCY:
            return english ? "Needs full efficiency" : "需要满工作效率";
        case Kind::NOT_GROWN:
            return english ? "Not yet grown" : "尚未长成";
        case Kind::NEEDS_RESOURCE:
            return PortableFeatures::stringFormat(english ? "Needs {0} more {1}" : "还需 {0} {1}",
                                                  formatAmount(reason.missing, notation),
                                                  resourceWord(reason.resourceId, language));
    }
    return "";
}

}  // namespace NewUI
