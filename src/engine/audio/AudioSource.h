#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays one clip at a time on a mixer channel of its own. The play position is kept here, on the
// engine's real-time clock (injected in tests), and read back exactly: the channel is brought in line
// once per display frame. So a sequence such as pause, setClip, setTime(old position), play, all in one
// frame, switches the clip while keeping the position, and switching to the clip already playing at the
// position it is at leaves the sound untouched. Playing another clip cuts off the previous one.
//
// A source that is disabled, or whose object is inactive, is paused, and plays on when it is back.
class AudioSource : public Clonable<AudioSource> {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {}
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops the source and rewinds it to 0; the same clip changes nothing.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // Starts playing when the source is created (the scene's set-up); off by default.
    bool playOnCreate() const { return playOnCreate_; }
    void setPlayOnCreate(bool play) { playOnCreate_ = play; }

    // Play position in seconds, while playing, paused or stopped; 0 after a clip that does not loop has
    // ended, and after stop().
    float time() const;
    // Clamped to the clip (a looping clip wraps around); works while playing (a seek) or paused.
    void setTime(float seconds);

    // Plays from the current position; a source that already plays goes on. Nothing without a clip.
    void play();
    // Stops where it is; play() continues from there.
    void pause();
    // Stops and rewinds to 0.
    void stop();
    // Playing and not yet at the end of a clip that does not loop.
    bool isPlaying() const;

    // The mixer channel of this source (-1 before it first needs one), for tests and diagnostics.
    int channel() const { return channel_; }
    // Brings the channel in line with this source; called by the audio system once per display frame.
    void syncAudio(double now);

protected:
    void onCreated() override;

private:
    double now() const;
    double position(double now) const;
    AudioSystem* audioSystem() const;
    void attach();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnCreate_ = false;
    bool playing_ = false;
    // While playing: the position at segmentStart_ seconds of the clock; otherwise the position itself.
    double position_ = 0.0;
    double segmentStart_ = 0.0;
    bool pausedByDeactivation_ = false;
    AudioSystem* system_ = nullptr;
    int channel_ = -1;
};

}  // namespace engine
