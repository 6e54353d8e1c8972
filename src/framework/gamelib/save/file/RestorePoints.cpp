/*
 * Keeps, lists and thins out whole copies of the save, with the file name as the record of when
 * and why each was kept. keep() makes room first, then names the new point from the clock and
 * writes it through SaveFile; list() finds the points again by passing the folder's file names
 * through parse(). Nothing is cached, so each call sees the folder as it is. The names keep()
 * builds and the pattern parse() accepts must change together, or earlier points drop out of the
 * list and are no longer cleared away.
 */
#include "gamelib/save/file/RestorePoints.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Letters alone keep '.', '-' and path separators out of the file name that is built from the
// kind.
bool isKind(std::string_view kind) {
    return !kind.empty() && kind.size() <= 32 &&
           std::all_of(kind.begin(), kind.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Oldest first.
bool earlier(const RestorePoints::Point& a, const RestorePoints::Point& b) {
    if (a.keptAt != b.keptAt) return a.keptAt < b.keptAt;
    return a.sequence < b.sequence;
}

}  // namespace

std::optional<RestorePoints::Point> RestorePoints::parse(const std::string& fileName) {
    const std::string prefix = PREFIX;
    if (fileName.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string_view rest = std::string_view(fileName).substr(prefix.size());
    // The shortest rest is a stamp of 16 characters, a dot and one letter: 18. This also makes the
    // front() after the stamp valid.
    if (rest.size() < 18) return std::nullopt;
    const std::optional<std::chrono::system_clock::time_point> at =
        SaveFile::parseUtcStamp(rest.substr(0, 16));
    if (!at) return std::nullopt;
    rest.remove_prefix(16);
    Point point;
    point.keptAt = *at;
    if (rest.front() == '-') {
        rest.remove_prefix(1);
        int sequence = 0;
        std::size_t digits = 0;
        // Six digits cannot overflow an int; a seventh stays in `rest` and fails the test for the
        // dot.
        while (digits < rest.size() && digits < 6 && rest[digits] >= '0' && rest[digits] <= '9')
            sequence = sequence * 10 + (rest[digits++] - '0');
        // The first point of a second carries no number and keeps the default 1, so written
        // numbers start at 2.
        if (digits == 0 || sequence < 2) return std::nullopt;
        point.sequence = sequence;
        rest.remove_prefix(digits);
    }
    if (rest.empty() || rest.front() != '.' || !isKind(rest.substr(1))) return std::nullopt;
    point.kind = std::string(rest.substr(1));
    point.fileName = fileName;
    return point;
}

std::vector<RestorePoints::Point> RestorePoints::list() const {
    std::vector<Point> points;
    // A folder that cannot be opened gives an empty list; an error midway ends the list with what
    // was found so far.
    std::error_code error;
    for (fs::directory_iterator it(file->folderPath(), error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from `error`, so one entry whose type cannot be read is skipped without
        // ending the loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (std::optional<Point> point = parse(it->path().filename().string()))
            points.push_back(std::move(*point));
    }
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return earlier(b, a); });
    return points;
}

void RestorePoints::removeOldest(const std::string& kind, std::size_t maxOfKind) {
    // First the kind's own oldest, then the oldest of all: a point removed for its kind also makes
    // room among all of them.
    std::vector<Point> points = list();
    std::reverse(points.begin(), points.end());
    std::size_t ofKind = static_cast<std::size_t>(
        std::count_if(points.begin(), points.end(), [&](const Point& p) { return p.kind == kind; }));
    std::vector<Point> kept;
    for (const Point& point : points) {
        // The 1 stands for the point about to be written: with a limit of 3 and three there, one
        // goes. The removal is tried last, and a point that could not be removed still counts as
        // kept.
        if (point.kind == kind && ofKind + 1 > maxOfKind && file->removeSideFile(point.fileName)) {
            --ofKind;
            continue;
        }
        kept.push_back(point);
    }
    std::size_t all = kept.size();
    for (const Point& point : kept) {
        if (all + 1 <= MAX_POINTS) break;
        if (file->removeSideFile(point.fileName)) --all;
    }
}

std::optional<std::string> RestorePoints::keep(const std::string& saveText, const std::string& kind,
                                               std::size_t maxOfKind) {
    if (!isKind(kind))
        throw std::invalid_argument("RestorePoints: a kind of lower-case letters, not " + kind);
    // Returns before removeOldest(), so a limit of zero leaves the existing points alone.
    if (maxOfKind == 0) return std::nullopt;
    // Removed before the new one is written, so that the write's copy to a browser's storage takes
    // the removals with it.
    removeOldest(kind, std::min(maxOfKind, MAX_POINTS));
    // The clock's second; a later point within the same second, of any kind, numbered after it.
    const std::string stamp = SaveFile::utcStamp(file->utcClock()());
    // Reading the stamp back drops the fraction of a second, so the comparison with the times in
    // list() can be exact.
    const std::chrono::system_clock::time_point second = *SaveFile::parseUtcStamp(stamp);
    // Zero means no point in this second yet. One without a number counts as 1, so the next is
    // "-2"; with 1 and 3 there, the next is "-4".
    int sequence = 0;
    for (const Point& point : list())
        if (point.keptAt == second) sequence = std::max(sequence, point.sequence);
    const std::string name =
        std::string(PREFIX) + stamp + (sequence == 0 ? "" : "-" + std::to_string(sequence + 1)) + "." + kind;
    if (!file->writeSideFile(name, saveText)) return std::nullopt;
    return name;
}

std::optional<std::string> RestorePoints::keepSave(const std::string& kind, std::size_t maxOfKind) {
    const std::optional<std::string> text = file->readSideFile(SaveFile::fileName);
    if (!text) return std::nullopt;
    return keep(*text, kind, maxOfKind);
}

std::optional<std::string> RestorePoints::read(const Point& point) const {
    return file->readSideFile(point.fileName);
}
