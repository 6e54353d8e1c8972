#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

// Writes mono OGG Vorbis through Debian's oggenc (vorbis-tools): the music, which as WAV would be
// most of what a browser downloads. Throws std::runtime_error on failure, oggenc missing included.
void writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

}  // namespace assetgen
