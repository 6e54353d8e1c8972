#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;
class Platform;

// The sound device and its mixer channels, owned by the application. Audio sources keep their play
// state themselves, on the engine's clock; once per display frame update() makes each channel sound as
// its source says, touching the mixer only where the two differ (so pausing, switching to the same clip
// and seeking to where it already is, all within one frame, leave the sound running untouched).
//
// Without a sound device the engine runs silently on SDL's silent driver, where clips still decode and
// keep their lengths, after one warning line in the platform log.
class AudioSystem {
public:
    // Loaded clips are kept in the mixer's format, so mixing at the rate and channel count of the
    // game's own sounds (22.05 kHz mono) keeps each decoded clip at its file's size; at 44.1 kHz
    // stereo every clip would take four times the memory.
    static constexpr int FREQUENCY = 22050;         // sample frames per second
    static constexpr int CHANNEL_COUNT = 1;         // mono
    static constexpr int MIXER_CHUNK_FRAMES = 512;  // about 23 ms at 22.05 kHz
    // On the silent driver nobody hears the latency, and its thread wakes once a chunk: 8192 frames,
    // about 0.37 s, wake it under three times a second instead of 43.
    static constexpr int SILENT_CHUNK_FRAMES = 8192;
    static constexpr int INITIAL_CHANNELS = 16;
    // A playing channel this close (seconds) to where its source says goes on untouched: a jump this
    // short is not worth a restart. Also how late a looped clip may restart whole after its first tail.
    static constexpr double SAME_POSITION_SECONDS = 0.05;
    // A pause this close to where the sound is pauses the channel in place (so a later resume continues
    // it); farther away (a stop, a seek) it is silenced. Covers a pause asked between two frames.
    static constexpr double PAUSE_IN_PLACE_SECONDS = 0.25;

    explicit AudioSystem(Platform& platform);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // A real device plays the sound (false on the silent fallback).
    bool hasSoundDevice() const { return device_; }
    // The mixer runs, on a device or on the silent driver.
    bool isOpen() const { return open_; }

    // Decodes a WAV or OGG file; a file that cannot be decoded is a ResourceError naming the path.
    std::shared_ptr<AudioClip> loadClip(const std::filesystem::path& file, const std::string& path);

    // What a source wants of its channel at one moment.
    struct ChannelRequest {
        const AudioClip* clip = nullptr;
        bool playing = false;
        double position = 0.0;  // seconds into the clip
        bool loop = false;
        float volume = 1.0f;  // 0 to 1
    };

    int acquireChannel();
    // Silences the channel and hands it back.
    void releaseChannel(int channel);
    // Makes the channel sound as requested at time now (seconds of the engine's real-time clock).
    void syncChannel(int channel, const ChannelRequest& request, double now);

    void addSource(AudioSource& source);
    void removeSource(AudioSource& source);
    // Every registered source syncs its channel; called by the application once per display frame.
    void update(double now);

    // What the channel sounds (or holds paused), by this system's account; nullptr when it is silent.
    const AudioClip* channelClip(int channel) const;
    bool isChannelPaused(int channel) const;
    // Channels that the mixer itself reports busy (paused ones included).
    int mixerBusyChannels() const;
    // Times a channel was (re)started on the mixer since start.
    std::uint64_t mixerStarts() const { return starts_; }

private:
    enum class State { Idle, Playing, Paused };
    struct Channel {
        bool used = false;
        State state = State::Idle;
        const AudioClip* clip = nullptr;
        std::uint64_t clipId = 0;
        double clipLength = 0.0;
        bool loop = false;
        // A looped clip started part-way plays its tail first; when the tail has ended the next update
        // starts it whole, looping.
        Mix_Chunk* tail = nullptr;
        double startPosition = 0.0;
        double startTime = 0.0;
        double pausedPosition = 0.0;
        int volume = -1;
    };

    bool tryOpen(std::string& problem, int chunkFrames);
    void halt(int channel);
    void start(int channel, const ChannelRequest& request, double now);
    double estimatedPosition(const Channel& channel, double now) const;
    static bool samePosition(double a, double b, double length, bool loop,
                             double tolerance = SAME_POSITION_SECONDS);

    bool open_ = false;
    bool device_ = false;
    bool subsystem_ = false;
    int frequency_ = 0;
    int frameBytes_ = 0;
    std::uint64_t starts_ = 0;
    std::vector<Channel> channels_;
    std::vector<AudioSource*> sources_;
    std::vector<std::weak_ptr<AudioClip>> clips_;
};

}  // namespace engine
