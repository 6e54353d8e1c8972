/*
 * Maps the island's settings to and from named members of the settings file. PlayerSettingsFile
 * does the file work and is given a pointer to an IslandSettingsMembers, which holds the island's
 * own choices between calls: a read leaves them there, and a later write takes them from there.
 * Some members live in PlayerSettings and the others in IslandSettings, but both kinds go through
 * the same read and write methods.
 */
#include "adapters/SettingsFile.h"

#include <chrono>
#include <cstdint>

namespace {

// These names are the file's format: after a rename, a value stored under the old name would no
// longer be found.
constexpr const char* INVERT_CAMERA_X = "invertCameraX";
constexpr const char* INVERT_CAMERA_Y = "invertCameraY";
constexpr const char* FULLSCREEN = "fullscreen";
constexpr const char* OFFLINE_PROGRESS = "offlineProgress";
constexpr const char* QUEST_TEXTS = "questTexts";
constexpr const char* QUEST_TEXTS_GAME_LANGUAGE = "gameLanguage";
constexpr const char* QUEST_TEXTS_ORIGINAL = "original";
constexpr const char* KEYS = "keys";
constexpr const char* TEXT_SIZE = "textSize";
constexpr const char* COLOUR_BLIND_SAFE = "colourBlindSafe";
constexpr const char* REDUCED_MOTION = "reducedMotion";

bool readTextSize(const SettingsMembers& file, IslandSettings& target) {
    // Starts from the current size, so a read that succeeds without setting the value still
    // matches an entry below. It is compared as 64 bits: narrowed to int first, 4294967396 would
    // pass for 100.
    int64_t value = target.textSizePercent;
    if (!file.readInteger(TEXT_SIZE, value)) return false;
    for (const int size : IslandSettings::TEXT_SIZES) {
        if (value == size) {
            target.textSizePercent = size;
            return true;
        }
    }
    // A number outside the list, such as 130, counts as a failed read and leaves the target's size
    // as it was.
    return false;
}

bool readQuestTexts(const SettingsMembers& file, IslandSettings& target) {
    // The index follows the order of the list below: 0 is the game's language, 1 the original.
    // Reordering the list would swap the meaning.
    std::size_t chosen = target.originalQuestTexts ? 1 : 0;
    if (!file.readChoice(QUEST_TEXTS, {QUEST_TEXTS_GAME_LANGUAGE, QUEST_TEXTS_ORIGINAL}, chosen))
        return false;
    target.originalQuestTexts = chosen == 1;
    return true;
}

}  // namespace

std::vector<std::string> IslandSettingsMembers::memberNames() const {
    // The same nine names appear in readMembers and writeMembers; a new setting has to be added in
    // all three.
    return {INVERT_CAMERA_X, INVERT_CAMERA_Y,   FULLSCREEN,    OFFLINE_PROGRESS, QUEST_TEXTS, KEYS,
            TEXT_SIZE,       COLOUR_BLIND_SAFE, REDUCED_MOTION};
}

bool IslandSettingsMembers::readMembers(const SettingsMembers& file, PlayerSettings& s) {
    // Cleared first, so a key or choice from an earlier read can't survive when the file doesn't
    // give it. The members in s get no such reset here.
    island = {};
    // Every member is read, so what reads cleanly is kept even when another one is damaged.
    const bool read[] = {file.readFlag(INVERT_CAMERA_X, s.invertCameraX),
                         file.readFlag(INVERT_CAMERA_Y, s.invertCameraY),
                         file.readFlag(FULLSCREEN, s.fullscreen),
                         file.readFlag(OFFLINE_PROGRESS, s.offlineProgress), readQuestTexts(file, island),
                         // Which names are actions and keys is the game's to say when it applies them.
                         file.readTexts(KEYS, island.keys), readTextSize(file, island),
                         file.readFlag(COLOUR_BLIND_SAFE, island.colourBlindSafe),
                         file.readFlag(REDUCED_MOTION, island.reducedMotion)};
    bool clean = true;
    // A single failed read makes the result false, whatever the others returned.
    for (const bool one : read) clean = clean && one;
    return clean;
}

void IslandSettingsMembers::writeMembers(const PlayerSettings& s, SettingsMembers& file) const {
    file.setFlag(INVERT_CAMERA_X, s.invertCameraX);
    file.setFlag(INVERT_CAMERA_Y, s.invertCameraY);
    file.setFlag(FULLSCREEN, s.fullscreen);
    file.setFlag(OFFLINE_PROGRESS, s.offlineProgress);
    file.setText(QUEST_TEXTS, island.originalQuestTexts ? QUEST_TEXTS_ORIGINAL : QUEST_TEXTS_GAME_LANGUAGE);
    file.setTexts(KEYS, island.keys);
    file.setInteger(TEXT_SIZE, island.textSizePercent);
    file.setFlag(COLOUR_BLIND_SAFE, island.colourBlindSafe);
    file.setFlag(REDUCED_MOTION, island.reducedMotion);
}

SettingsFile::SettingsFile(IFrontend& frontend, std::string persistentDataFolder, SaveFile::UtcClock clock)
    : file(frontend, std::move(persistentDataFolder), std::move(clock), &members) {}

SettingsFile::ReadResult SettingsFile::read() {
    // This has to run before members.island is copied out, since the read is what refreshes it.
    const PlayerSettingsFile::ReadResult read = file.read();
    return {read.settings, members.island, read.found, read.damaged};
}

std::string SettingsFile::toJsonText(const PlayerSettings& settings, const IslandSettings& island) {
    SettingsMembers root;
    // A local set of members, so making the text doesn't touch the choices held by any
    // SettingsFile.
    IslandSettingsMembers members;
    members.island = island;
    PlayerSettingsFile::writeFrameworkMembers(settings, root);
    members.writeMembers(settings, root);
    return root.text();
}
