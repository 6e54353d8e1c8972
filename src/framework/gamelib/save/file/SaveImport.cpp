/*
 * Accepts a save given as text or as a file and hands back either its parts or a problem with a
 * reason, so refusals come back as values rather than exceptions. A file is read whole and then
 * takes the same path as text. Text that begins with a brace is read as a save record; other text
 * has to pass as a save code, whose decoded record then goes through that same reader. The save
 * time is filled in last and only for a usable result: from the code, else the file's name, else
 * its modification time.
 */
#include "gamelib/save/file/SaveImport.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "gamelib/save/file/SaveCode.h"
#include "gamelib/save/file/SaveFile.h"

namespace {

SaveImport::Result refused(SaveImportProblem problem, std::string reason) {
    SaveImport::Result result;
    result.problem = problem;
    result.reason = std::move(reason);
    return result;
}

std::string_view trimmed(std::string_view text) {
    // A byte order mark before a file saved by an editor.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Only the front is trimmed, so that fromText can judge the first character. Text of nothing
    // but blanks gives an empty view, which is reported as Empty.
    const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

SaveImport::Result fromRecordText(std::string_view text, const std::vector<Language>& languages) {
    // Checked before parsing, so the size limit also bounds the parser's work; the record text out
    // of a save code passes here too.
    if (text.size() > static_cast<std::size_t>(SaveFile::MAX_FILE_BYTES)) {
        return refused(
            SaveImportProblem::TooLarge,
            "more than the " + std::to_string(SaveFile::MAX_FILE_BYTES) + " bytes a save may hold");
    }
    PairRootSaveParts parts;
    try {
        parts = SaveRecordJson::fromJsonText(text, SaveRecordJson::MAX_CONSTRUCTIONS, languages);
    } catch (const SaveFormatError& e) {
        return refused(SaveImportProblem::Damaged, std::string("not a save record: ") + e.what());
    }
    if (!parts.gameplaySave) return refused(SaveImportProblem::NoGame, "the save holds no game");
    SaveImport::Result result;
    result.parts = std::move(parts);
    return result;
}

// A stamp of the form the game names its files with, anywhere in the file's name.
std::optional<int64_t> stampInName(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    // Adding to `at` instead of subtracting from the size keeps a name under 16 characters from
    // wrapping the unsigned bound; such a name is simply not searched.
    for (std::size_t at = 0; at + 16 <= name.size(); ++at) {
        if (name[at + 8] != 'T') continue;
        if (const auto time = SaveFile::parseUtcStamp(std::string_view(name).substr(at, 16))) {
            return std::chrono::duration_cast<std::chrono::seconds>(time->time_since_epoch()).count();
        }
    }
    return std::nullopt;
}

}  // namespace

SaveImport::Result SaveImport::fromText(std::string_view game, std::string_view text,
                                        const std::vector<Language>& languages) {
    const std::string_view start = trimmed(text);
    if (start.empty()) return refused(SaveImportProblem::Empty, "nothing was given");
    if (start.front() == '{') return fromRecordText(start, languages);
    if (!SaveCode::looksLikeCode(start)) {
        // A cut code may have lost everything after its name; the decoder tells that apart.
        try {
            // Called only for the reason it may throw. If it does decode, the result is dropped
            // and the text is refused as NotASave.
            SaveCode::decode(game, start, static_cast<std::size_t>(SaveFile::MAX_FILE_BYTES));
        } catch (const SaveCode::Refused& e) {
            return refused(e.problem, e.what());
        }
        return refused(SaveImportProblem::NotASave, "this is not a save code");
    }
    SaveCode::Decoded decoded;
    try {
        decoded = SaveCode::decode(game, start, static_cast<std::size_t>(SaveFile::MAX_FILE_BYTES));
    } catch (const SaveCode::Refused& e) {
        return refused(e.problem, e.what());
    }
    Result result = fromRecordText(decoded.recordText, languages);
    result.fromCode = true;
    if (result.usable()) result.savedAtUnixSeconds = decoded.savedAtUnixSeconds;
    return result;
}

SaveImport::Result SaveImport::fromFile(std::string_view game, const std::string& path,
                                        const std::vector<Language>& languages) {
    std::string text;
    try {
        text = SaveFile::readWholeFile(path);
    } catch (const SaveFile::TooLarge& e) {
        return refused(SaveImportProblem::TooLarge, e.what());
    } catch (const std::exception& e) {
        return refused(SaveImportProblem::Unreadable, e.what());
    }
    Result result = fromText(game, text, languages);
    if (!result.usable() || result.savedAtUnixSeconds) return result;
    // Tried before the modification time, which copying the file can change.
    result.savedAtUnixSeconds = stampInName(path);
    if (!result.savedAtUnixSeconds) {
        struct stat info {};
        // If stat fails, the time stays empty and the save is still usable.
        if (::stat(path.c_str(), &info) == 0) result.savedAtUnixSeconds = static_cast<int64_t>(info.st_mtime);
    }
    return result;
}
