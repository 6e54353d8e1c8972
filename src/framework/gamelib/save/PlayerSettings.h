#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gamelib/portable/NumberNotation.h"

// What the player sets on the settings page. Kept in a file of its own beside the save, never in
// the save itself (PlayerSettingsFile).
struct PlayerSettings {
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.6f;
    static constexpr float DEFAULT_EFFECT_VOLUME = 0.8f;

    bool operator==(const PlayerSettings&) const = default;
    // Volumes within [0, 1]; anything else (NaN included) becomes the default.
    PlayerSettings sanitized() const;

    float musicVolume = DEFAULT_MUSIC_VOLUME;
    float effectVolume = DEFAULT_EFFECT_VOLUME;
    // Keys and drags move the camera the other way along the axis.
    bool invertCameraX = false;
    bool invertCameraY = false;
    NumberNotation numberNotation = NumberNotation::FULL;
    bool fullscreen = false;
    // Whether the game catches up on the time it was closed.
    bool offlineProgress = false;
    // The language of the next start, one of the game's codes, for a game that keeps it here; empty
    // for one that keeps it in the save's system settings, as the island does.
    std::string languageCode;
};

// The run's settings: read once at start, changed by the settings page and the sound board,
// written when asked (the page asks once a drag or a click is over, not at every slider step).
// Readers keep a pointer to current(); it stays valid for the store's life.
class PlayerSettingsStore {
public:
    using Writer = std::function<bool(const PlayerSettings&)>;

    // fromFile: the settings were read from a file (else they are the defaults). damagedAtStart:
    // the file could not be read and was set aside; the player is told once.
    PlayerSettingsStore(PlayerSettings initial, Writer writer, bool fromFile = false,
                        bool damagedAtStart = false);

    const PlayerSettings& current() const { return settings; }
    // Counts the changes, so that readers can skip work when nothing moved.
    uint64_t revision() const { return changes; }
    // Whether the player's choices were read from a file, rather than being the defaults.
    bool readFromFile() const { return fromFile; }

    // Applies an edit of the current settings (sanitized); marks them for writing when they differ.
    void edit(const std::function<void(PlayerSettings&)>& change);
    bool hasUnsavedChanges() const { return unsaved; }
    // Writes when there are unsaved changes. False when the write failed: they stay unsaved.
    bool saveIfChanged();

    // True once, when the file was damaged at start and the player has not been told yet.
    bool takeDamageNotice();

private:
    PlayerSettings settings;
    Writer writer;
    uint64_t changes = 0;
    bool unsaved = false;
    bool fromFile = false;
    bool damageNoticePending = false;
};
