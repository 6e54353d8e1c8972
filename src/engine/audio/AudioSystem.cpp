/*
 * Opens the mixer and makes its channels follow the sources. A source acquires a channel number
 * and registers itself; update() then has each source send its wanted state to syncChannel, which
 * compares it with what the channel is estimated to be doing and leaves the sound alone when the
 * two agree. Otherwise it pauses, resumes, halts or starts the channel. The estimate comes from
 * the same clock as the sources' positions, so the time passed to update() must be on that clock.
 * Without an open mixer the channel bookkeeping still works and clips are silent.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"

namespace engine {

AudioSystem::AudioSystem(Platform& platform) {
    std::string problem;
    if (tryOpen(problem, MIXER_CHUNK_FRAMES)) {
        device_ = true;
    } else {
        platform.logWarning("No sound device, the game runs without sound: " + problem);
        // Clips still decode on the silent driver, so lengths and play positions behave the same.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string ignored;
        tryOpen(ignored, SILENT_CHUNK_FRAMES);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    // Sized even when nothing could be opened, so that sources still get channel numbers.
    channels_.resize(INITIAL_CHANNELS);
    if (open_) {
        Mix_AllocateChannels(INITIAL_CHANNELS);
    }
}

AudioSystem::~AudioSystem() {
    // The order matters: halting frees the tails, which point into clip samples, before those
    // samples go, and the samples go before the mixer closes. Clips still held elsewhere stay
    // valid but silent.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        halt(static_cast<int>(i));
    }
    for (auto& weak : clips_) {
        if (auto clip = weak.lock()) {
            clip->release();
        }
    }
    clips_.clear();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioSystem::tryOpen(std::string& problem, int chunkFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, CHANNEL_COUNT, chunkFrames, nullptr, 0) != 0) {
        problem = Mix_GetError();
        // Balances the initialisation above, so that a second attempt can start the subsystem
        // afresh with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    frequency_ = frequency;
    frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    subsystem_ = true;
    open_ = true;
    return true;
}

std::shared_ptr<AudioClip> AudioSystem::loadClip(const std::filesystem::path& file, const std::string& path) {
    if (!open_) {
        return AudioClip::silent(path);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        throw ResourceError("Resource \"" + path + "\" is not a readable sound: " + Mix_GetError());
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(path, chunk, frameBytes_, frequency_));
    // Expired entries are swept only when the vector is full, which spares most loads the scan.
    if (clips_.size() >= 64 && clips_.size() == clips_.capacity()) {
        std::erase_if(clips_, [](const auto& weak) { return weak.expired(); });
    }
    clips_.push_back(clip);
    return clip;
}

int AudioSystem::acquireChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!channels_[i].used) {
            channels_[i].used = true;
            return static_cast<int>(i);
        }
    }
    // When all are taken the number doubles, and the first new index is the old size: 16 channels
    // become 32 and the caller gets 16. The resize may move the entries, so no reference into
    // channels_ may be kept across this call.
    const std::size_t first = channels_.size();
    channels_.resize(first * 2);
    if (open_) {
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
    }
    channels_[first].used = true;
    return static_cast<int>(first);
}

void AudioSystem::releaseChannel(int channel) {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) {
        return;
    }
    halt(channel);
    channels_[static_cast<std::size_t>(channel)] = Channel{};
}

void AudioSystem::halt(int channel) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    if (open_ && c.state != State::Idle) {
        Mix_HaltChannel(channel);
    }
    // Freed after the halt, since the mixer may be reading it until then. The tail borrows the
    // clip's samples, so those stay.
    if (c.tail != nullptr) {
        Mix_FreeChunk(c.tail);
        c.tail = nullptr;
    }
    c.state = State::Idle;
    c.clip = nullptr;
    c.clipId = 0;
}

double AudioSystem::estimatedPosition(const Channel& c, double now) const {
    if (c.state == State::Paused) {
        return c.pausedPosition;
    }
    // Started at 1.5 seconds, 2 seconds ago, in a 3 second loop: 3.5 wraps to 0.5.
    double position = c.startPosition + (now - c.startTime);
    if (c.loop && c.clipLength > 0.0) {
        position = std::fmod(position, c.clipLength);
    }
    return position;
}

bool AudioSystem::samePosition(double a, double b, double length, bool loop, double tolerance) {
    const double gap = std::fabs(a - b);
    // Positions on either side of the loop point count as close: in a 2 second loop, 1.99 and 0.01
    // are 1.98 apart, just 0.02 short of the length.
    return gap <= tolerance || (loop && std::fabs(gap - length) <= tolerance);
}

void AudioSystem::start(int channel, const ChannelRequest& request, double now) {
    halt(channel);
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    Mix_Chunk* chunk = request.clip->chunk();
    if (!open_ || chunk == nullptr || request.clip->frameBytes() <= 0) {
        return;
    }
    const auto frameBytes = static_cast<Uint32>(request.clip->frameBytes());
    double position = std::max(0.0, request.position);
    // Just past the loop point (a tail that has ended): loop whole from the start, a moment late.
    if (request.loop && position < SAME_POSITION_SECONDS) {
        position = 0.0;
    }
    // Cut to whole frames before the step to bytes, so that the offset cannot split a frame: 1.5
    // seconds at 44100 Hz is 66150 frames, or 264600 bytes at 4 a frame.
    const auto frames = static_cast<Uint32>(position * request.clip->frequency());
    Uint32 offset = frames * frameBytes;
    if (offset >= chunk->alen) {
        if (!request.loop) {
            return;
        }
        offset = 0;
    }
    int started = -1;
    if (offset == 0) {
        started = Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0);
    } else {
        // Mix_PlayChannel starts a chunk at its beginning, so the rest of the clip is wrapped as a
        // chunk of its own, without copying. It plays once even for a loop; syncChannel notices
        // its end and starts the clip again.
        c.tail = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (c.tail != nullptr) {
            started = Mix_PlayChannel(channel, c.tail, 0);
        }
    }
    if (started < 0) {
        if (c.tail != nullptr) {
            Mix_FreeChunk(c.tail);
            c.tail = nullptr;
        }
        return;
    }
    ++starts_;
    c.state = State::Playing;
    c.clip = request.clip;
    c.clipId = request.clip->id();
    c.clipLength = request.clip->length();
    c.loop = request.loop;
    c.startPosition = offset == 0 ? 0.0 : position;
    c.startTime = now;
}

void AudioSystem::syncChannel(int channel, const ChannelRequest& request, double now) {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) {
        return;
    }
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    const int volume = static_cast<int>(std::lround(std::clamp(request.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (open_ && volume != c.volume) {
        Mix_Volume(channel, volume);
        c.volume = volume;
    }
    // Ids are compared because a new clip may get the address of a freed one.
    const bool sameClip = request.clip != nullptr && c.state != State::Idle && c.clipId == request.clip->id();
    if (!request.playing || request.clip == nullptr || request.clip->chunk() == nullptr) {
        if (c.state == State::Playing && sameClip &&
            samePosition(estimatedPosition(c, now), request.position, c.clipLength, c.loop,
                         PAUSE_IN_PLACE_SECONDS)) {
            // Paused where the sound is: a later resume at the same place continues it.
            Mix_Pause(channel);
            c.pausedPosition = request.position;
            // A channel already paused on the same clip stays so even if the requested position
            // has moved; the check before resuming finds the mismatch and starts afresh.
            c.state = State::Paused;
        } else if (c.state != State::Idle && !(c.state == State::Paused && sameClip)) {
            halt(channel);
        }
        return;
    }
    if (sameClip && c.loop == request.loop) {
        if (c.state == State::Playing) {
            // The estimate of a looping clip wraps and would still match after its tail has run
            // out, so the mixer itself is asked.
            const bool tailEnded = c.tail != nullptr && Mix_Playing(channel) == 0;
            if (!tailEnded &&
                samePosition(estimatedPosition(c, now), request.position, c.clipLength, c.loop)) {
                return;
            }
        } else if (samePosition(c.pausedPosition, request.position, c.clipLength, c.loop)) {
            Mix_Resume(channel);
            c.state = State::Playing;
            c.startPosition = request.position;
            c.startTime = now;
            return;
        }
    }
    // Reached for another clip, a changed loop setting, a seek or an ended tail.
    start(channel, request, now);
}

void AudioSystem::addSource(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void AudioSystem::removeSource(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioSystem::update(double now) {
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        sources_[i]->syncAudio(now);
    }
}

const AudioClip* AudioSystem::channelClip(int channel) const {
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) {
        return nullptr;
    }
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    return c.state == State::Idle ? nullptr : c.clip;
}

bool AudioSystem::isChannelPaused(int channel) const {
    return channel >= 0 && static_cast<std::size_t>(channel) < channels_.size() &&
           channels_[static_cast<std::size_t>(channel)].state == State::Paused;
}

int AudioSystem::mixerBusyChannels() const {
    // Paused channels count as busy too, since Mix_Playing does not look at pausing.
    return open_ ? Mix_Playing(-1) : 0;
}

}  // namespace engine
