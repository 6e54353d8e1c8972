/*
 * Turns the asset catalog into files on disk. A path is looked up among the image entries, then
 * the sound entries; the job registered for it is run, its result is checked against the catalog's
 * size or frame count, and the file is written. The constructor first compares the job maps with
 * the catalog, so the later at() lookups find their job. A full run reads the same maps from
 * several threads, keeps text pictures on the calling thread, and deletes stale files only once
 * everything has succeeded.
 */
#include "assetgen/Generator.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "assetgen/AssetCatalog.h"
#include "assetgen/audio/OggEncoder.h"
#include "assetgen/audio/WavWriter.h"
#include "assetgen/raster/TextRenderer.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Linear search over the catalog. The result points into the catalog's own array, so nobody frees
// it, and it is null for an unknown path.
const assets::ImageAsset* findImage(std::string_view path) {
    for (const auto& image : assets::ALL_IMAGES) {
        if (image.path == path) return &image;
    }
    return nullptr;
}

const assets::SoundAsset* findSound(std::string_view path) {
    for (const auto& sound : assets::ALL_SOUNDS) {
        if (sound.path == path) return &sound;
    }
    return nullptr;
}

fs::path prepare(const fs::path& outDir, std::string_view path) {
    const fs::path target = outDir / fs::path(std::string(path));
    fs::create_directories(target.parent_path());
    return target;
}

}  // namespace

// text_ is declared before images_ in the class, so it exists when imageJobs() takes its address,
// and it is destroyed after the jobs that hold that address.
AssetGenerator::AssetGenerator(const fs::path& fontFile)
    : text_(std::make_unique<TextRenderer>(fontFile)), images_(imageJobs(*text_)), sounds_(soundJobs()) {
    for (auto path : manifestPaths()) {
        if (!images_.contains(path) && !sounds_.contains(path)) {
            throw std::logic_error("no art is drawn for the manifest file " + std::string(path));
        }
    }
    // The loop has shown that no catalog path lacks a job, so differing totals mean a surplus job.
    // A path listed twice in the catalog also upsets the totals, because a map holds it once.
    if (images_.size() + sounds_.size() != manifestPaths().size()) {
        throw std::logic_error("art is drawn for a file the manifest does not list");
    }
}

// Defined here because unique_ptr needs the complete TextRenderer type to delete it, and the
// header only declares that class.
AssetGenerator::~AssetGenerator() = default;

std::vector<std::string_view> AssetGenerator::manifestPaths() {
    std::vector<std::string_view> paths;
    for (const auto& image : assets::ALL_IMAGES) paths.push_back(image.path);
    for (const auto& sound : assets::ALL_SOUNDS) paths.push_back(sound.path);
    return paths;
}

void AssetGenerator::generate(std::string_view path, const fs::path& outDir) const {
    if (const auto* image = findImage(path)) {
        const Canvas canvas = images_.at(image->path).draw();
        // Checked before prepare() and savePng(), so a picture of the wrong size leaves nothing on
        // disk.
        if (canvas.width() != image->width || canvas.height() != image->height) {
            throw std::runtime_error(std::string(path) + " was drawn " + std::to_string(canvas.width()) +
                                     " x " + std::to_string(canvas.height()) + ", the manifest says " +
                                     std::to_string(image->width) + " x " + std::to_string(image->height));
        }
        canvas.savePng(prepare(outDir, path));
        return;
    }
    if (const auto* sound = findSound(path)) {
        const std::vector<float> samples = sounds_.at(sound->path)();
        if (static_cast<int>(samples.size()) != sound->frames) {
            throw std::runtime_error(std::string(path) + " has " + std::to_string(samples.size()) +
                                     " samples, the manifest says " + std::to_string(sound->frames));
        }
        if (path.ends_with(".ogg")) {
            writeOgg(prepare(outDir, path), samples, sound->sampleRate);
        } else {
            writeWav(prepare(outDir, path), samples, sound->sampleRate);
        }
        return;
    }
    throw std::invalid_argument("not in the asset manifest: " + std::string(path));
}

void AssetGenerator::generateAll(const fs::path& outDir) const {
    const auto paths = manifestPaths();
    // Pictures with text are drawn on this thread, everything else by a few workers.
    std::vector<std::string_view> textPaths;
    std::vector<std::string_view> otherPaths;
    for (auto path : paths) {
        const auto image = images_.find(path);
        (image != images_.end() && image->second.usesText ? textPaths : otherPaths).push_back(path);
    }
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    // Keeps the first failure and drops later ones. The remaining files are still attempted.
    auto record = [&](std::exception_ptr e) {
        std::lock_guard lock(failureMutex);
        if (!failure) failure = e;
    };
    auto worker = [&] {
        // next++ is atomic, so no two workers get the same index. With 3 paths, a worker that
        // draws index 3 or higher stops at once.
        for (std::size_t i = next++; i < otherPaths.size(); i = next++) {
            try {
                generate(otherPaths[i], outDir);
            } catch (...) {
                record(std::current_exception());
            }
        }
    };
    // hardware_concurrency() may return 0 when the number is unknown; the clamp then still starts
    // one worker.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(worker);
    for (auto path : textPaths) {
        // An exception must not leave this loop: destroying the still joinable threads would end
        // the program.
        try {
            generate(path, outDir);
        } catch (...) {
            record(std::current_exception());
        }
    }
    for (auto& w : workers) w.join();
    // After the joins no other thread touches failure, so it is read without the lock. Throwing
    // here also skips removeStale(), so a failed run deletes nothing.
    if (failure) std::rethrow_exception(failure);
    removeStale(outDir);
}

void AssetGenerator::removeStale(const fs::path& outDir) {
    const auto paths = manifestPaths();
    const std::set<fs::path> wanted = [&] {
        std::set<fs::path> s;
        for (auto path : paths) s.insert((outDir / fs::path(std::string(path))).lexically_normal());
        return s;
    }();
    if (!fs::exists(outDir / "game")) return;
    // Paths are collected first and removed afterwards, so the directory is not changed while the
    // iterator walks it.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(outDir / "game")) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".png" || ext == ".wav" || ext == ".ogg") &&
            !wanted.contains(entry.path().lexically_normal())) {
            stale.push_back(entry.path());
        }
    }
    for (const auto& p : stale) fs::remove(p);
}

}  // namespace assetgen
