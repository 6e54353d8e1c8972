#pragma once

// Readers for the generated files that do not share code with the generator, so that a fault in its
// writers cannot hide itself.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace assetfiles {

struct PngSize {
    int width = 0;
    int height = 0;
};

// Width and height from a PNG's signature and IHDR chunk; empty when the file is not a PNG.
std::optional<PngSize> readPngSize(const std::filesystem::path& path);

struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

// A RIFF WAVE file's format chunk and its data; empty when the file is not one.
std::optional<Wav> readWav(const std::filesystem::path& path);

// An OGG Vorbis file decoded as the game decodes it (SDL_mixer), its format read from the Vorbis
// header; empty when the file is not one or does not decode.
std::optional<Wav> readOgg(const std::filesystem::path& path);
// readOgg for ".ogg", readWav otherwise.
std::optional<Wav> readSound(const std::filesystem::path& path);

std::vector<unsigned char> readBytes(const std::filesystem::path& path);

}  // namespace assetfiles
