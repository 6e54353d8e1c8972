#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "assetgen/raster/Canvas.h"

namespace assetgen {

class TextRenderer;

struct ImageJob {
    std::function<Canvas()> draw;
    // Drawn with the shared font renderer, which must not be used from two threads at once.
    bool usesText = false;
};
// Mono samples in [-1, 1] at the catalog's sample rate.
using SoundJob = std::function<std::vector<float>()>;

// The art of one asset path, for every image of the manifest.
std::map<std::string_view, ImageJob> imageJobs(const TextRenderer& text);
std::map<std::string_view, SoundJob> soundJobs();

// Draws and synthesizes the files of the asset catalog (assetgen/AssetCatalog.h).
class AssetGenerator {
public:
    // Throws std::runtime_error when the font cannot be opened.
    explicit AssetGenerator(const std::filesystem::path& fontFile);
    ~AssetGenerator();
    AssetGenerator(const AssetGenerator&) = delete;
    AssetGenerator& operator=(const AssetGenerator&) = delete;

    // Every file of the manifest: the images, then the sounds.
    static std::vector<std::string_view> manifestPaths();

    // Makes one manifest file under outDir, creating folders as needed. A path outside the manifest is a
    // std::invalid_argument; a result that does not match its manifest entry, or a file that cannot be
    // written, is a std::runtime_error naming the path.
    void generate(std::string_view path, const std::filesystem::path& outDir) const;
    // Every manifest file, then removeStale().
    void generateAll(const std::filesystem::path& outDir) const;
    // Removes PNG and WAV files under outDir/game that the manifest does not name (left by an older
    // generator), so that folder listings (the map reads "game/CellIcons" by position) hold exactly the
    // manifest's files. Other files are left alone.
    static void removeStale(const std::filesystem::path& outDir);

private:
    std::unique_ptr<TextRenderer> text_;
    std::map<std::string_view, ImageJob> images_;
    std::map<std::string_view, SoundJob> sounds_;
};

}  // namespace assetgen
