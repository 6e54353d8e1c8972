#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/save/file/SaveFile.h"

// Earlier states of the save, kept beside it so that a player can go back to one: each a whole save
// file of its own, "save.json.restore-<UTC time>.<kind>" (a second one within the same second gets
// "-2", "-3" ... after the time), written the same safe way as the save. The game names the kinds
// (why each was kept: every hour, before a new game ...). At most MAX_POINTS are kept, and at most the
// given number of a kind: the oldest go first. In the browser they live in the same storage as the save.
class RestorePoints {
public:
    static constexpr const char* PREFIX = "save.json.restore-";
    static constexpr std::size_t MAX_POINTS = 40;

    struct Point {
        std::string fileName;
        // When the point was kept.
        std::chrono::system_clock::time_point keptAt;
        std::string kind;
        // Of two kept within one second, the later has the higher number.
        int sequence = 1;
    };

    explicit RestorePoints(SaveFile& file) : file(&file) {}

    // Keeps `saveText` as a new point of `kind` (lower-case letters), first removing the oldest points
    // so that at most maxOfKind of the kind and MAX_POINTS in all are there with it. The point's file
    // name, or nothing (logged) when it could not be written.
    std::optional<std::string> keep(const std::string& saveText, const std::string& kind,
                                    std::size_t maxOfKind = MAX_POINTS);
    // The same with the save as it is on disk now; nothing when there is none.
    std::optional<std::string> keepSave(const std::string& kind, std::size_t maxOfKind = MAX_POINTS);
    // Newest first.
    std::vector<Point> list() const;
    // A point's bytes, or nothing (logged) when it cannot be read.
    std::optional<std::string> read(const Point& point) const;
    std::string pathOf(const Point& point) const { return file->folderPath() + "/" + point.fileName; }

    // The point a file name stands for, or nothing when it is no point's.
    static std::optional<Point> parse(const std::string& fileName);

private:
    void removeOldest(const std::string& kind, std::size_t maxOfKind);

    SaveFile* file;
};
