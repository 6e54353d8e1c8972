/*
 * Keeps a small JSON file beside the save that ties a save time to the exact bytes of that save.
 * Recording hashes the save now on disk and writes the time with the digest, so the save has to be
 * written first. Reading returns the pair unchecked; a caller learns whether it belongs to the
 * present save by comparing its digest with currentSaveDigest.
 */
#include "adapters/SaveTimeFile.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* SAVED_AT = "savedAtUtcMillis";
constexpr const char* DIGEST = "saveDigest";
constexpr const char* LOG_TAG = "SaveTimeFile";
}  // namespace

SaveTimeFile::SaveTimeFile(IFrontend& frontend, std::string persistentDataFolder)
    : frontend(&frontend),
      file(frontend, std::move(persistentDataFolder), SaveFile::systemClock(), LOG_TAG) {}

std::string SaveTimeFile::digestOf(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    // The byte is taken as unsigned: a negative char would be sign-extended and change the upper
    // bits of the hash as well.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static const char* const HEX = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the last digit backwards, lowest four bits first, so leading zeros stay: a hash
    // of 0x2f gives fourteen zeros and then "2f".
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = HEX[hash & 0xF];
        hash >>= 4;
    }
    return text;
}

int64_t SaveTimeFile::toUtcMillis(std::chrono::system_clock::time_point time) {
    // The cast drops the fraction of a millisecond: 1.9 ms after the epoch gives 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::optional<std::string> SaveTimeFile::currentSaveDigest() const {
    std::optional<std::string> bytes = file.readSideFile(SaveFile::fileName);
    if (!bytes) return std::nullopt;
    return digestOf(*bytes);
}

bool SaveTimeFile::record(std::chrono::system_clock::time_point savedAt) {
    std::optional<std::string> digest = currentSaveDigest();
    if (!digest) {
        frontend->log(LOG_TAG, "save time not recorded: no save on disk");
        return false;
    }
    // The ordered variant keeps the members in the order they are set, so the time comes before
    // the digest in the file.
    nlohmann::ordered_json json;
    json[SAVED_AT] = toUtcMillis(savedAt);
    json[DIGEST] = *digest;
    return file.writeSideFile(fileName, json.dump(2) + "\n");
}

std::optional<SaveTimeRecord> SaveTimeFile::read() const {
    std::optional<std::string> text = file.readSideFile(fileName);
    if (!text) return std::nullopt;
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        SaveTimeRecord record;
        // A missing member or one of the wrong type throws just as broken JSON does, so the one
        // handler below covers them all and no half-filled record gets out.
        record.savedAtUtcMillis = json.at(SAVED_AT).get<int64_t>();
        record.saveDigest = json.at(DIGEST).get<std::string>();
        return record;
    } catch (const nlohmann::json::exception& e) {
        frontend->log(LOG_TAG, std::string("save time unreadable, ignored: ") + e.what());
        return std::nullopt;
    }
}
