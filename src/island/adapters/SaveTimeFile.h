#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamelib/save/file/SaveFile.h"
#include "gamelib/context/IFrontend.h"

// When the save on disk was written, and which save that was.
struct SaveTimeRecord {
    int64_t savedAtUtcMillis = 0;
    std::string saveDigest;
};

// "save-time.json" beside "save.json": the UTC time of the last save with the digest of that
// save's bytes, so a time left behind by another save (a restored backup, a copied file) is known
// for what it is. Never part of "save.json" itself, whose format stays as it is.
class SaveTimeFile {
public:
    static constexpr const char* fileName = "save-time.json";

    SaveTimeFile(IFrontend& frontend, std::string persistentDataFolder);

    // The digest of "save.json" as it is on disk now; nothing without a readable file.
    std::optional<std::string> currentSaveDigest() const;
    // Records `savedAt` for the save now on disk; false, with a log line, when nothing was written.
    bool record(std::chrono::system_clock::time_point savedAt);
    // Nothing when the file is absent or damaged (a log line says which).
    std::optional<SaveTimeRecord> read() const;

    // 64-bit FNV-1a of the bytes, as 16 lower-case hex digits.
    static std::string digestOf(std::string_view bytes);
    static int64_t toUtcMillis(std::chrono::system_clock::time_point time);

private:
    IFrontend* frontend;
    mutable SaveFile file;
};
