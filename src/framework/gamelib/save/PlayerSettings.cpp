/*
 * Holds a run's player settings and decides when they are written. They pass through sanitized()
 * at construction and on each edit, so the writer only ever receives volumes in range.
 */
#include "gamelib/save/PlayerSettings.h"

#include <utility>

namespace {

float volumeOr(float value, float fallback) {
    // Both comparisons are false for NaN, so it takes the fallback as well.
    return value >= 0.0f && value <= 1.0f ? value : fallback;
}

}  // namespace

PlayerSettings PlayerSettings::sanitized() const {
    PlayerSettings result = *this;
    result.musicVolume = volumeOr(musicVolume, DEFAULT_MUSIC_VOLUME);
    result.effectVolume = volumeOr(effectVolume, DEFAULT_EFFECT_VOLUME);
    if (numberNotation != NumberNotation::FULL && numberNotation != NumberNotation::SHORT)
        result.numberNotation = NumberNotation::FULL;
    return result;
}

PlayerSettingsStore::PlayerSettingsStore(PlayerSettings initial, Writer theWriter, bool readFromFile,
                                         bool damagedAtStart)
    : settings(initial.sanitized()),
      writer(std::move(theWriter)),
      fromFile(readFromFile),
      damageNoticePending(damagedAtStart) {}

void PlayerSettingsStore::edit(const std::function<void(PlayerSettings&)>& change) {
    PlayerSettings next = settings;
    change(next);
    next = next.sanitized();
    // Compared after sanitizing: with musicVolume at 0.6, an edit to 1.5 falls back to 0.6 and
    // counts as no change.
    if (next == settings) return;
    settings = next;
    ++changes;
    unsaved = true;
}

bool PlayerSettingsStore::saveIfChanged() {
    if (!unsaved) return true;
    // A failed write returns before the flag is cleared, so the next call tries again.
    if (writer && !writer(settings)) return false;
    unsaved = false;
    return true;
}

bool PlayerSettingsStore::takeDamageNotice() {
    return std::exchange(damageNoticePending, false);
}
