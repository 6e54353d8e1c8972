#include "adapters/SettingsFile.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

using nlohmann::json;

namespace {

constexpr const char* MUSIC_VOLUME = "musicVolume";
constexpr const char* EFFECT_VOLUME = "effectVolume";
constexpr const char* INVERT_CAMERA_X = "invertCameraX";
constexpr const char* INVERT_CAMERA_Y = "invertCameraY";
constexpr const char* NUMBER_NOTATION = "numberNotation";
constexpr const char* FULLSCREEN = "fullscreen";
constexpr const char* OFFLINE_PROGRESS = "offlineProgress";
constexpr const char* NOTATION_FULL = "full";
constexpr const char* NOTATION_SHORT = "short";
constexpr const char* QUEST_TEXTS = "questTexts";
constexpr const char* QUEST_TEXTS_GAME_LANGUAGE = "gameLanguage";
constexpr const char* QUEST_TEXTS_ORIGINAL = "original";
constexpr const char* KEYS = "keys";
constexpr const char* TEXT_SIZE = "textSize";
constexpr const char* COLOUR_BLIND_SAFE = "colourBlindSafe";
constexpr const char* REDUCED_MOTION = "reducedMotion";

constexpr const char* KNOWN[] = {MUSIC_VOLUME,     EFFECT_VOLUME,     INVERT_CAMERA_X,
                                 INVERT_CAMERA_Y,  NUMBER_NOTATION,   FULLSCREEN,
                                 OFFLINE_PROGRESS, QUEST_TEXTS,       KEYS,
                                 TEXT_SIZE,        COLOUR_BLIND_SAFE, REDUCED_MOTION};

// Four decimals are finer than any slider step and keep the file readable (0.6, not 0.60000002).
double volumeText(float volume) {
    return std::round(static_cast<double>(volume) * 10000.0) / 10000.0;
}

json toJson(const PlayerSettings& settings, const IslandSettings& island) {
    json root = json::object();
    root[MUSIC_VOLUME] = volumeText(settings.musicVolume);
    root[EFFECT_VOLUME] = volumeText(settings.effectVolume);
    root[INVERT_CAMERA_X] = settings.invertCameraX;
    root[INVERT_CAMERA_Y] = settings.invertCameraY;
    root[NUMBER_NOTATION] = settings.numberNotation == NumberNotation::SHORT ? NOTATION_SHORT : NOTATION_FULL;
    root[FULLSCREEN] = settings.fullscreen;
    root[OFFLINE_PROGRESS] = settings.offlineProgress;
    root[QUEST_TEXTS] = island.originalQuestTexts ? QUEST_TEXTS_ORIGINAL : QUEST_TEXTS_GAME_LANGUAGE;
    json keys = json::object();
    for (const auto& [action, key] : island.keys) keys[action] = key;
    root[KEYS] = std::move(keys);
    root[TEXT_SIZE] = island.textSizePercent;
    root[COLOUR_BLIND_SAFE] = island.colourBlindSafe;
    root[REDUCED_MOTION] = island.reducedMotion;
    return root;
}

// An object of action names and key names; a member that is not a non-empty text is damage (the
// rest is kept). Which names are actions and keys is the game's to say when it applies them.
bool readKeys(const json& root, IslandSettings& target) {
    const auto it = root.find(KEYS);
    if (it == root.end()) return true;
    if (!it->is_object()) return false;
    bool clean = true;
    for (const auto& [action, key] : it->items()) {
        if (!key.is_string() || key.get<std::string>().empty()) {
            clean = false;
            continue;
        }
        target.keys.emplace_back(action, key.get<std::string>());
    }
    return clean;
}

bool readTextSize(const json& root, IslandSettings& target) {
    const auto it = root.find(TEXT_SIZE);
    if (it == root.end()) return true;
    if (!it->is_number_integer()) return false;
    const auto value = it->get<std::int64_t>();
    for (const int size : IslandSettings::TEXT_SIZES) {
        if (value == size) {
            target.textSizePercent = size;
            return true;
        }
    }
    return false;
}

// Reads one member into target; false when it is there but not what we write.
bool readVolume(const json& root, const char* key, float& target) {
    const auto it = root.find(key);
    if (it == root.end()) return true;
    if (!it->is_number()) return false;
    const double value = it->get<double>();
    if (!(value >= 0.0 && value <= 1.0)) return false;
    target = static_cast<float>(value);
    return true;
}

bool readFlag(const json& root, const char* key, bool& target) {
    const auto it = root.find(key);
    if (it == root.end()) return true;
    if (!it->is_boolean()) return false;
    target = it->get<bool>();
    return true;
}

bool readNotation(const json& root, NumberNotation& target) {
    const auto it = root.find(NUMBER_NOTATION);
    if (it == root.end()) return true;
    if (*it == NOTATION_FULL) {
        target = NumberNotation::FULL;
    } else if (*it == NOTATION_SHORT) {
        target = NumberNotation::SHORT;
    } else {
        return false;
    }
    return true;
}

bool readQuestTexts(const json& root, IslandSettings& target) {
    const auto it = root.find(QUEST_TEXTS);
    if (it == root.end()) return true;
    if (*it == QUEST_TEXTS_GAME_LANGUAGE) {
        target.originalQuestTexts = false;
    } else if (*it == QUEST_TEXTS_ORIGINAL) {
        target.originalQuestTexts = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

SettingsFile::SettingsFile(IFrontend& frontend, std::string persistentDataFolder, SaveFile::UtcClock clock)
    : folder(persistentDataFolder),
      file(frontend, std::move(persistentDataFolder), std::move(clock), "SettingsFile") {}

std::string SettingsFile::path() const {
    return folder + "/" + fileName;
}

std::string SettingsFile::toJsonText(const PlayerSettings& settings, const IslandSettings& island) {
    return toJson(settings, island).dump(2) + "\n";
}

void SettingsFile::keepAside(const std::optional<std::string>& bytes) {
    // The file's report lists every file it ever set aside; this read's is the one it adds.
    const std::size_t before = file.report().keptDamagedFiles.size();
    file.keepDamagedFile(fileName, bytes);
    const std::vector<std::string>& all = file.report().keptDamagedFiles;
    keptLastRead.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
}

SettingsFile::ReadResult SettingsFile::read() {
    ReadResult result;
    unknownMembers = "{}";
    keptLastRead.clear();
    island_ = IslandSettings{};
    std::optional<std::string> text;
    try {
        text = file.readOtherFile(fileName);
    } catch (const std::exception& e) {
        // Unreadable bytes are not ours to overwrite blindly; they go aside like damaged ones.
        file.logError(std::string("settings unreadable: ") + e.what());
        keepAside(std::nullopt);
        result.found = true;
        result.damaged = true;
        return result;
    }
    if (!text) return result;
    result.found = true;
    const json root = json::parse(*text, nullptr, false);
    bool clean = root.is_object();
    if (clean) {
        PlayerSettings& s = result.settings;
        // Every member is read, so what reads cleanly is kept even when another one is damaged.
        const bool read[] = {readVolume(root, MUSIC_VOLUME, s.musicVolume),
                             readVolume(root, EFFECT_VOLUME, s.effectVolume),
                             readFlag(root, INVERT_CAMERA_X, s.invertCameraX),
                             readFlag(root, INVERT_CAMERA_Y, s.invertCameraY),
                             readNotation(root, s.numberNotation),
                             readFlag(root, FULLSCREEN, s.fullscreen),
                             readFlag(root, OFFLINE_PROGRESS, s.offlineProgress),
                             readQuestTexts(root, result.island),
                             readKeys(root, result.island),
                             readTextSize(root, result.island),
                             readFlag(root, COLOUR_BLIND_SAFE, result.island.colourBlindSafe),
                             readFlag(root, REDUCED_MOTION, result.island.reducedMotion)};
        for (const bool one : read) clean = clean && one;
        json unknown = root;
        for (const char* key : KNOWN) unknown.erase(key);
        unknownMembers = unknown.dump();
    }
    island_ = result.island;
    if (!clean) {
        file.logError("settings damaged: " + path() + "; the defaults stand in for what could not be read");
        keepAside(*text);
        result.damaged = true;
    }
    return result;
}

bool SettingsFile::write(const PlayerSettings& settings) {
    json root = json::parse(unknownMembers, nullptr, false);
    if (!root.is_object()) root = json::object();
    root.update(toJson(settings, island_));
    return file.writeSideFile(fileName, root.dump(2) + "\n");
}
