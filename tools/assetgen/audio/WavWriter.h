#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

// Writes mono 16-bit PCM WAV; samples are clamped to [-1, 1]. Throws std::runtime_error on failure.
void writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

}  // namespace assetgen
