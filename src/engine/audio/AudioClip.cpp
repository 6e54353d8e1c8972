/*
 * Owns one decoded mixer chunk and works out its length in seconds; a clip made without a chunk is
 * silent and has length 0.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {
namespace {
std::uint64_t nextClipId = 1;
}  // namespace

AudioClip::AudioClip(std::string path, Mix_Chunk* chunk, int frameBytes, int frequency)
    : path_(std::move(path)),
      id_(nextClipId++),
      chunk_(chunk),
      frameBytes_(frameBytes),
      frequency_(frequency),
      length_(0.0f) {
    if (chunk_ != nullptr && frameBytes_ > 0 && frequency_ > 0) {
        // Whole frames over the rate: 176400 bytes at 4 bytes a frame are 44100 frames, 1 second
        // at 44100 Hz.
        length_ = static_cast<float>(static_cast<double>(chunk_->alen / static_cast<Uint32>(frameBytes_)) /
                                     frequency_);
    }
}

AudioClip::~AudioClip() {
    release();
}

std::shared_ptr<AudioClip> AudioClip::silent(std::string path) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(path), nullptr, 0, 0));
}

void AudioClip::release() {
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
        // Cleared because the audio system may release the clip before its destructor does.
        chunk_ = nullptr;
    }
}

}  // namespace engine
