/*
 * Turns the player's settings into one JSON object and back, with SaveFile doing the disk work and
 * SettingsMembers the JSON. A read takes the settings member by member, sets a damaged file aside
 * and remembers the members it does not know; a write lays the current settings over those
 * remembered ones. So read() has to come before the first write(), or another version's members
 * vanish from the file. A game's own members join both ways through the optional `own`.
 */
#include "gamelib/save/file/PlayerSettingsFile.h"

#include <utility>

namespace {

constexpr const char* MUSIC_VOLUME = "musicVolume";
constexpr const char* EFFECT_VOLUME = "effectVolume";
constexpr const char* NUMBER_NOTATION = "numberNotation";
constexpr const char* LANGUAGE = "language";
constexpr const char* NOTATION_FULL = "full";
constexpr const char* NOTATION_SHORT = "short";

// The index follows the order of the list: 0 is "full", 1 is "short". The present value goes in as
// the starting index, and a failed read leaves `target` as it was.
bool readNotation(const SettingsMembers& file, NumberNotation& target) {
    std::size_t chosen = target == NumberNotation::SHORT ? 1 : 0;
    if (!file.readChoice(NUMBER_NOTATION, {NOTATION_FULL, NOTATION_SHORT}, chosen)) return false;
    target = chosen == 1 ? NumberNotation::SHORT : NumberNotation::FULL;
    return true;
}

}  // namespace

// `folder` is declared before `file`, so it has copied the path before the string is moved away.
PlayerSettingsFile::PlayerSettingsFile(IFrontend& frontend, std::string persistentDataFolder,
                                       SaveFile::UtcClock clock, IGameSettingsMembers* own,
                                       std::optional<GameLanguages> languages)
    : folder(persistentDataFolder),
      file(frontend, std::move(persistentDataFolder), std::move(clock), "SettingsFile"),
      own(own),
      languages(std::move(languages)) {}

std::string PlayerSettingsFile::path() const {
    return folder + "/" + fileName;
}

std::vector<std::string> PlayerSettingsFile::knownNames() const {
    std::vector<std::string> names = {MUSIC_VOLUME, EFFECT_VOLUME, NUMBER_NOTATION};
    // Without languages, "language" counts as unknown and is written back as found.
    if (languages) names.emplace_back(LANGUAGE);
    if (own != nullptr) {
        for (std::string& name : own->memberNames()) names.push_back(std::move(name));
    }
    return names;
}

void PlayerSettingsFile::writeFrameworkMembers(const PlayerSettings& settings, SettingsMembers& out,
                                               bool withLanguage) {
    out.setFraction(MUSIC_VOLUME, settings.musicVolume);
    out.setFraction(EFFECT_VOLUME, settings.effectVolume);
    out.setText(NUMBER_NOTATION,
                settings.numberNotation == NumberNotation::SHORT ? NOTATION_SHORT : NOTATION_FULL);
    // An empty code writes no member; readLanguage() accepts its absence.
    if (withLanguage && !settings.languageCode.empty()) out.setText(LANGUAGE, settings.languageCode);
}

SettingsMembers PlayerSettingsFile::members(const PlayerSettings& settings) const {
    SettingsMembers out;
    writeFrameworkMembers(settings, out, languages.has_value());
    if (own != nullptr) own->writeMembers(settings, out);
    return out;
}

std::string PlayerSettingsFile::jsonText(const PlayerSettings& settings) const {
    return members(settings).text();
}

bool PlayerSettingsFile::readLanguage(const SettingsMembers& from, PlayerSettings& settings) const {
    // Neither case is damage: the settings keep the code they have.
    if (!languages || !from.has(LANGUAGE)) return true;
    std::vector<std::string_view> codes;
    for (const LanguageEntry& entry : languages->entries()) codes.push_back(entry.code);
    std::size_t chosen = 0;
    if (!from.readChoice(LANGUAGE, codes, chosen)) return false;
    settings.languageCode = codes[chosen];
    return true;
}

void PlayerSettingsFile::keepAside(const std::optional<std::string>& bytes) {
    // The file's report lists every file it ever set aside; this read's is the one it adds.
    const std::size_t before = file.report().keptDamagedFiles.size();
    file.keepDamagedFile(fileName, bytes);
    const std::vector<std::string>& all = file.report().keptDamagedFiles;
    // With two names before and three after, just the third is copied; if none was added, the list
    // stays empty.
    keptLastRead.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
}

PlayerSettingsFile::ReadResult PlayerSettingsFile::read() {
    ReadResult result;
    // Cleared before anything can return early, so a missing or unreadable file leaves nothing of
    // an earlier read for write() to put back.
    unknownMembers = SettingsMembers();
    keptLastRead.clear();
    if (own != nullptr) own->resetMembers();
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
    const std::unique_ptr<SettingsMembers> root = SettingsMembers::parse(*text);
    bool clean = root != nullptr;
    if (clean) {
        // The braces below are evaluated left to right, so the game's own members are read last
        // and find the framework's already in `s`.
        PlayerSettings& s = result.settings;
        // Every member is read, so what reads cleanly is kept even when another one is damaged.
        const bool read[] = {root->readFraction(MUSIC_VOLUME, s.musicVolume),
                             root->readFraction(EFFECT_VOLUME, s.effectVolume),
                             readNotation(*root, s.numberNotation), readLanguage(*root, s),
                             own == nullptr || own->readMembers(*root, s)};
        // Joined after all the calls have run: && between the calls would skip those behind the
        // first damaged member.
        for (const bool one : read) clean = clean && one;
        unknownMembers = root->without(knownNames());
    }
    if (!clean) {
        file.logError("settings damaged: " + path() + "; the defaults stand in for what could not be read");
        keepAside(*text);
        result.damaged = true;
    }
    return result;
}

bool PlayerSettingsFile::write(const PlayerSettings& settings) {
    // Removing no names gives a copy, so unknownMembers stays whole for the next write.
    SettingsMembers root = unknownMembers.without({});
    root.update(members(settings));
    return file.writeSideFile(fileName, root.text());
}
