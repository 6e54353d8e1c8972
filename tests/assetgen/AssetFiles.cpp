/*
 * Reads just enough of PNG and WAV files for checks on them: the size of a picture, and the format
 * and samples of a sound. Both readers load the whole file through readBytes and pick fields at
 * byte offsets, big-endian for PNG and little-endian for WAV. A file without the expected
 * structure gives nullopt, not an exception.
 */
#include "assetgen/AssetFiles.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace assetfiles {

// A file that cannot be opened gives an empty vector, which the length checks of both readers turn
// into nullopt.
std::vector<unsigned char> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t little32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::uint16_t little16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::optional<PngSize> readPngSize(const std::filesystem::path& path) {
    const auto bytes = readBytes(path);
    static constexpr unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is tested first, so the later reads stay inside the buffer. The 24 bytes are the
    // signature (8), the chunk length and type (4 each), the width and the height (4 each).
    if (bytes.size() < 24 || std::memcmp(bytes.data(), SIGNATURE, 8) != 0 ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return PngSize{static_cast<int>(bigEndian32(&bytes[16])), static_cast<int>(bigEndian32(&bytes[20]))};
}

std::optional<Wav> readWav(const std::filesystem::path& path) {
    const auto bytes = readBytes(path);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        return std::nullopt;
    }
    Wav wav;
    bool haveFormat = false;
    bool haveData = false;
    // Goes from chunk to chunk after the 12-byte RIFF header. Each starts with a 4-byte name and a
    // 4-byte size; fewer than 8 bytes left end the loop.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = little32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file has makes the whole file unreadable, even
        // if format and data were already found.
        if (body + size > bytes.size()) return std::nullopt;
        // The last field read lies at offsets 14 and 15, hence at least 16 bytes. A shorter chunk
        // is passed over like an unknown one.
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            wav.format = little16(&bytes[body]);
            wav.channels = little16(&bytes[body + 2]);
            wav.sampleRate = static_cast<int>(little32(&bytes[body + 4]));
            wav.bitsPerSample = little16(&bytes[body + 14]);
            haveFormat = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // Samples are taken as 16-bit values whatever bitsPerSample says, with the channels
            // left interleaved. An odd last byte is dropped: 5 bytes give 2 samples.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(little16(&bytes[body + i * 2]));
            }
            haveData = true;
        }
        // Chunks are padded to an even length and the size does not count the padding: after a
        // body of 5 bytes the next chunk starts 6 bytes on.
        at = body + size + (size % 2);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}

}  // namespace assetfiles
