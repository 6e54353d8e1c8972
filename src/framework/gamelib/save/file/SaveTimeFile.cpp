/*
 * Keeps the time of the last save in a small JSON file beside the save, tied to that save by a
 * hash of its bytes. Recording reads the save back from disk, hashes what it finds and writes hash
 * and time together, so it has to run after the save itself is written. Reading returns both
 * values without comparing the hash with the save now on disk; a caller does that by setting the
 * record's digest against currentSaveDigest().
 */
#include "gamelib/save/file/SaveTimeFile.h"

#include <cmath>
#include <limits>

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
    // The bytes are taken as unsigned char because a signed one would be sign-extended for values
    // from 0x80 up and flip the upper bits of the hash. The multiplication is meant to wrap modulo
    // 2^64.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static const char* const HEX = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the last digit backwards, four bits at a time, so leading zeros stay and the
    // length is fixed: a hash of 0x1F gives fourteen zeros and then "1f".
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = HEX[hash & 0xF];
        hash >>= 4;
    }
    return text;
}

int64_t SaveTimeFile::toUtcMillis(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::optional<std::string> SaveTimeFile::currentSaveDigest() const {
    std::optional<std::string> bytes = file.readSideFile(SaveFile::fileName);
    if (!bytes) return std::nullopt;
    return digestOf(*bytes);
}

bool SaveTimeFile::record(std::chrono::system_clock::time_point savedAt) {
    std::optional<std::string> digest = currentSaveDigest();
    // Leaves an earlier side file untouched; its digest still tells which save it belonged to.
    if (!digest) {
        frontend->log(LOG_TAG, "save time not recorded: no save on disk");
        return false;
    }
    nlohmann::ordered_json json;
    json[SAVED_AT] = toUtcMillis(savedAt);
    json[DIGEST] = *digest;
    return file.writeSideFile(fileName, json.dump(2) + "\n");
}

namespace {
// The saved time as a whole number of milliseconds within what a clock can give, or nothing.
std::optional<int64_t> savedAtInRange(const nlohmann::json& value) {
    int64_t millis = 0;
    if (value.is_number_unsigned()) {
        // The parser stores integers without a minus sign as unsigned, so ordinary times come this
        // way. The bound is checked before the cast, which would otherwise turn a huge value
        // negative.
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return std::nullopt;
        millis = static_cast<int64_t>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        millis = value.get<int64_t>();
    } else if (value.is_number_float()) {
        // Compared as a double first: converting one beyond 64 bits is undefined.
        const double d = value.get<double>();
        // A time written as 1.7e12 is accepted, one with a fraction of a millisecond is not. The
        // negated comparison also refuses NaN.
        if (!(d >= static_cast<double>(SaveTimeFile::EARLIEST_UTC_MILLIS) &&
              d <= static_cast<double>(SaveTimeFile::LATEST_UTC_MILLIS)) ||
            std::trunc(d) != d)
            return std::nullopt;
        millis = static_cast<int64_t>(d);
    } else {
        millis = value.get<int64_t>();  // not a number: throws
    }
    if (millis < SaveTimeFile::EARLIEST_UTC_MILLIS || millis > SaveTimeFile::LATEST_UTC_MILLIS)
        return std::nullopt;
    return millis;
}
}  // namespace

std::optional<SaveTimeRecord> SaveTimeFile::read() const {
    std::optional<std::string> text = file.readSideFile(fileName);
    if (!text) return std::nullopt;
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        // A missing member or one of the wrong type throws an exception derived from
        // json::exception, as damaged text does in parse, so the one handler below covers them
        // all.
        const nlohmann::json& savedAt = json.at(SAVED_AT);
        SaveTimeRecord record;
        record.saveDigest = json.at(DIGEST).get<std::string>();
        const std::optional<int64_t> millis = savedAtInRange(savedAt);
        if (!millis) {
            frontend->log(LOG_TAG, "save time out of range, ignored: " + savedAt.dump());
            return std::nullopt;
        }
        record.savedAtUtcMillis = *millis;
        return record;
    } catch (const nlohmann::json::exception& e) {
        frontend->log(LOG_TAG, std::string("save time unreadable, ignored: ") + e.what());
        return std::nullopt;
    }
}
