#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamelib/context/IFrontend.h"
#include "gamelib/save/SaveTimeRecord.h"
#include "gamelib/save/file/SaveFile.h"

// "save-time.json" beside "save.json": the UTC time of the last save with the digest of that
// save's bytes, so a time left behind by another save (a restored backup, a copied file) is known
// for what it is. Never part of "save.json" itself, whose format stays as it is.
class SaveTimeFile {
public:
    static constexpr const char* fileName = "save-time.json";
    // The times a working clock gives: from 2000-01-01 to 2200-01-01, UTC. A recorded time
    // outside them (a clock fault, a hand-edited file) is ignored as no time recorded.
    static constexpr int64_t EARLIEST_UTC_MILLIS = 946'684'800'000;
    static constexpr int64_t LATEST_UTC_MILLIS = 7'258'118'400'000;

    SaveTimeFile(IFrontend& frontend, std::string persistentDataFolder);

    // The digest of "save.json" as it is on disk now; nothing without a readable file.
    std::optional<std::string> currentSaveDigest() const;
    // Records `savedAt` for the save now on disk; false, with a log line, when nothing was written.
    bool record(std::chrono::system_clock::time_point savedAt);
    // Nothing when the file is absent, damaged or its time out of range (a log line says which).
    std::optional<SaveTimeRecord> read() const;

    // 64-bit FNV-1a of the bytes, as 16 lower-case hex digits.
    static std::string digestOf(std::string_view bytes);
    static int64_t toUtcMillis(std::chrono::system_clock::time_point time);

private:
    IFrontend* frontend;
    mutable SaveFile file;
};
