#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamelib/context/IFrontend.h"
#include "gamelib/save/SaveTimeRecord.h"

// How long the player was away from the saved game, in whole seconds of logic time to catch up.
struct AwayTime {
    static constexpr int64_t MAX_AWAY_SECONDS = 24 * 60 * 60;

    // Now minus the recorded save time, capped at a day. No recorded time, a time recorded for
    // another save (its digest differs from the save on disk) or a clock that went backwards give
    // none; each of those is logged under "OfflineProgress".
    static int64_t secondsAway(const std::optional<SaveTimeRecord>& recorded,
                               const std::optional<std::string>& currentSaveDigest, int64_t nowUtcMillis,
                               IFrontend& frontend);
};
