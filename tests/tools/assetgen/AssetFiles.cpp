/*
 * Reads picture sizes and sound samples back from files on disk. PNG and WAV fields are picked out
 * of the loaded bytes by hand, with lengths checked before the fields are read. For OGG only the
 * header is read that way, and SDL_mixer decodes the samples. A file without the expected layout
 * gives an empty result, not an exception.
 */
#include "assetgen/AssetFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace assetfiles {

// A file that cannot be opened gives an empty vector, which then fails the readers' length checks.
std::vector<unsigned char> readBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

namespace {

// PNG stores its numbers with the high byte first: 00 00 01 00 is 256. Widening before the shift
// keeps a high top byte out of an int's sign bit.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t little32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

// RIFF stores the low byte first: 44 AC (hex) is 0xAC44, or 44100.
std::uint16_t little16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::optional<PngSize> readPngSize(const std::filesystem::path& path) {
    const auto bytes = readBytes(path);
    static constexpr unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach to the end of the height: signature 0-7, chunk length 8-11, type 12-15, width
    // 16-19, height 20-23.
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
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = little32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file has left makes the whole file unreadable.
        if (body + size > bytes.size()) return std::nullopt;
        // The last field read ends at byte 16 of the body. A shorter chunk is passed over, which
        // leaves `haveFormat` false.
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            wav.format = little16(&bytes[body]);
            wav.channels = little16(&bytes[body + 2]);
            wav.sampleRate = static_cast<int>(little32(&bytes[body + 4]));
            wav.bitsPerSample = little16(&bytes[body + 14]);
            haveFormat = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // Taken as 16-bit samples whatever `bitsPerSample` says, channels interleaved: 8 bytes
            // of stereo are 4 samples, two for each side.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(little16(&bytes[body + i * 2]));
            }
            haveData = true;
        }
        // RIFF pads chunks to an even length. A body at 20 with size 5 is followed by the next
        // chunk at 26, not 25.
        at = body + size + (size % 2);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}

}  // namespace assetfiles

namespace assetfiles {

std::optional<Wav> readOgg(const std::filesystem::path& path) {
    // The Vorbis identification header, in the first page: "\x01vorbis", version, channels, rate.
    const auto bytes = readBytes(path);
    static constexpr unsigned char ID[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    // The first page's header takes 28 bytes and the identification header 30, hence 58. Channels
    // follow at 28 + 7 + 4 = 39 and the rate at 40.
    if (bytes.size() < 58 || std::memcmp(bytes.data(), "OggS", 4) != 0 ||
        std::memcmp(&bytes[28], ID, 7) != 0) {
        return std::nullopt;
    }
    Wav ogg;
    ogg.channels = bytes[39];
    ogg.sampleRate = static_cast<int>(little32(&bytes[40]));
    // Decoded as the game decodes it: SDL_mixer into a sound of the file's own format, unconverted.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::nullopt;
    std::optional<Wav> result;
    if (Mix_OpenAudio(ogg.sampleRate, AUDIO_S16SYS, ogg.channels, 1024) == 0) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The device may open with another format than asked for, and Mix_LoadWAV converts to the
        // device's. Comparing the two makes sure the samples are the file's own.
        Mix_QuerySpec(&frequency, &format, &channels);
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        if (chunk != nullptr && frequency == ogg.sampleRate && channels == ogg.channels &&
            format == AUDIO_S16SYS) {
            ogg.format = 1;
            ogg.bitsPerSample = 16;
            // `alen` counts bytes, two for each sample.
            ogg.samples.resize(chunk->alen / 2);
            std::memcpy(ogg.samples.data(), chunk->abuf, ogg.samples.size() * 2);
            result = std::move(ogg);
        }
        // The chunk is freed while the mixer is still open, and the audio subsystem is closed
        // last, also when decoding failed.
        if (chunk != nullptr) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return result;
}

std::optional<Wav> readSound(const std::filesystem::path& path) {
    return path.extension() == ".ogg" ? readOgg(path) : readWav(path);
}

}  // namespace assetfiles
