#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"
#include "gamelib/resource/ResourcePack.h"

class AbstractConstructionPrototype;
class BaseConstruction;
class StorageManager;

namespace engine {
class Text;
}

namespace NewUI {

// Why a board's button is disabled, asked in the order the core's own checks ask: a construction
// waiting in a queue first, then the level, the proficiency, and last the price.
struct DisabledReason {
    enum class Kind : std::uint8_t {
        NONE,              // the button is enabled
        WAITING,           // a construction in a queue: the next logic frame settles it
        TOP_LEVEL,         // a factory at its top level with nothing to become
        NEEDS_EFFICIENCY,  // proficiency short of full
        NOT_GROWN,         // a forest not full-grown
        NEEDS_RESOURCE,    // `missing` more of `resourceId`
        UNAVAILABLE,       // nothing the player can change (no price, no offer)
    };
    Kind kind = Kind::NONE;
    // The id as the price holds it: valid while the construction or prototype asked is.
    std::string_view resourceId;
    int64_t missing = 0;

    bool operator==(const DisabledReason&) const = default;
};

// The line under one button. A refresh runs at every fixed step: the text is written again only
// when the reason, the language or the notation changed, so a steady board allocates nothing.
class ReasonLine {
public:
    explicit ReasonLine(engine::Text* text = nullptr);
    // `after` (may be empty) goes on a line of its own under the reason.
    void show(const DisabledReason& reason, Language language, NumberNotation notation,
              std::string_view after = {});
    // While the button is enabled: a hint of what it does, in the hint colour instead of the reason's.
    void showHint(std::string_view hint, engine::Colour colour);
    engine::Text* line() const { return text; }

private:
    engine::Text* text;
    engine::Colour reasonColour;
    bool written = false;
    DisabledReason::Kind kind = DisabledReason::Kind::NONE;
    std::string resourceId;
    int64_t missing = 0;
    std::string shownAfter;
    Language shownLanguage = Language::CN;
    NumberNotation shownNotation = NumberNotation::FULL;
};

DisabledReason upgradeReason(const BaseConstruction& construction);
DisabledReason transferReason(const BaseConstruction& construction);
// A forest's cut waits for it to grow; a factory's demolition and a clearing only for the price.
DisabledReason destroyReason(const BaseConstruction& construction);
// Buying the prototype on the construction land `place`.
DisabledReason buyReason(const BaseConstruction& place, const AbstractConstructionPrototype* prototype);
// The first pair of the price that the storage cannot pay, or NONE.
DisabledReason priceReason(const StorageManager& storage, const ResourcePairs& price);

// The line under a disabled button; empty for NONE and UNAVAILABLE.
std::string reasonText(const DisabledReason& reason, Language language, NumberNotation notation);
// Under an upgrade button that can be pressed: what the upgrade does to the efficiency, which the
// construction loses `loss` of (from full); empty when it loses nothing.
std::string upgradeHintText(int32_t loss, Language language);

}  // namespace NewUI
