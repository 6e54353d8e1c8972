/*
 * Turns a recorded save time and the current clock into a capped number of whole seconds. Three
 * guards run in order, and every path logs its outcome through the frontend before returning.
 */
#include "gamelib/offline/AwayTime.h"

#include <algorithm>
#include <limits>

namespace {
constexpr const char* LOG_TAG = "OfflineProgress";
}

int64_t AwayTime::secondsAway(const std::optional<SaveTimeRecord>& recorded,
                              const std::optional<std::string>& currentSaveDigest, int64_t nowUtcMillis,
                              IFrontend& frontend) {
    if (!recorded) {
        frontend.log(LOG_TAG, "no time away: no save time recorded");
        return 0;
    }
    // An absent digest counts as a mismatch, and testing for it first keeps the dereference valid.
    if (!currentSaveDigest || *currentSaveDigest != recorded->saveDigest) {
        frontend.log(LOG_TAG, "no time away: the save time belongs to another save");
        return 0;
    }
    if (nowUtcMillis < recorded->savedAtUtcMillis) {
        frontend.log(LOG_TAG, "no time away: the clock went backwards");
        return 0;
    }
    // Saturating: a time far in the past must not wrap round into a short or negative absence.
    int64_t millis = 0;
    // The guard above rules out a negative difference, so an overflow here can only be upwards.
    if (__builtin_sub_overflow(nowUtcMillis, recorded->savedAtUtcMillis, &millis))
        millis = std::numeric_limits<int64_t>::max();
    // Part seconds are dropped: 1999 ms gives 1, and a saturated difference ends at 86400.
    const int64_t seconds = std::min(millis / 1000, MAX_AWAY_SECONDS);
    frontend.log(LOG_TAG, "time away: " + std::to_string(seconds) + " s");
    return seconds;
}
