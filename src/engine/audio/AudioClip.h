#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// Decoded sound, ready to play: the resource path it was loaded by and its length. Made by
// Resources::audioClip; the audio system frees the samples when it shuts down (clips may outlive it in
// static tables), after which the clip is silent.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    // Seconds.
    float length() const { return length_; }

    // A clip without samples, for a machine whose audio could not start at all.
    static std::shared_ptr<AudioClip> silent(std::string path);

    // The samples in the device's format; nullptr when silent.
    Mix_Chunk* chunk() const { return chunk_; }
    // Bytes of one sample frame (all channels) and frames per second of the samples.
    int frameBytes() const { return frameBytes_; }
    int frequency() const { return frequency_; }
    // Unique for the process, unlike the address.
    std::uint64_t id() const { return id_; }

private:
    friend class AudioSystem;
    AudioClip(std::string path, Mix_Chunk* chunk, int frameBytes, int frequency);
    void release();

    std::string path_;
    std::uint64_t id_;
    Mix_Chunk* chunk_;
    int frameBytes_;
    int frequency_;
    float length_;
};

}  // namespace engine
