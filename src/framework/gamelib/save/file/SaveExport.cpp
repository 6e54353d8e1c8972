/*
 * Writes save text to a time-stamped file under a free name in the given folder, making the folder
 * first and leaving the write itself to AtomicFile.
 */
#include "gamelib/save/file/SaveExport.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "gamelib/save/file/AtomicFile.h"
#include "gamelib/save/file/SaveFile.h"

namespace fs = std::filesystem;

namespace SaveExport {

std::string writeFile(const std::string& folder, const std::string& stem, std::string_view saveText,
                      std::chrono::system_clock::time_point now) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot create folder " + folder + ": " + error.message());
    const std::string base = (fs::path(folder) / (stem + "-" + SaveFile::utcStamp(now))).string();
    std::string path = base + ".json";
    // Links are not followed here, so even a dangling one counts as a taken name.
    for (int n = 2; fs::exists(fs::symlink_status(path, error)); ++n)
        path = base + "-" + std::to_string(n) + ".json";
    AtomicFile::write(path, saveText);
    return path;
}

}  // namespace SaveExport
