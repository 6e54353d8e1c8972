/*
 * Keeps the play position as arithmetic on the real-time clock: while playing it is a start
 * position plus the time since the segment began, otherwise a stored number. Calls such as play,
 * pause and setTime change these fields and leave the sound alone; syncAudio then sums them up in
 * one request, which the audio system applies to the channel. Code that changes the play state or
 * the loop rule must first fold the elapsed time into position_, or the position jumps.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

// A copy takes the settings but starts stopped at 0 and without a channel; it gets one of its own
// in attach().
AudioSource::AudioSource(const AudioSource& other)
    : Clonable<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      playOnCreate_(other.playOnCreate_) {}

AudioSource::~AudioSource() {
    if (system_ != nullptr) {
        system_->removeSource(*this);
        system_->releaseChannel(channel_);
    }
}

AudioSystem* AudioSource::audioSystem() const {
    return scene().services().audio;
}

void AudioSource::attach() {
    if (system_ == nullptr) {
        system_ = audioSystem();
        if (system_ != nullptr) {
            channel_ = system_->acquireChannel();
            system_->addSource(*this);
        }
    }
}

void AudioSource::onCreated() {
    attach();
    if (playOnCreate_) {
        play();
    }
}

double AudioSource::now() const {
    const Time* clock = scene().services().time;
    return clock != nullptr ? clock->realtimeSinceStartup() : 0.0;
}

double AudioSource::position(double at) const {
    if (!playing_) {
        return position_;
    }
    const double length = clip_ != nullptr ? clip_->length() : 0.0;
    // With position_ 1.5, 2 seconds into the segment and a 3 second clip, 3.5 is played: 0.5 when
    // looping, 0 when not.
    const double played = position_ + std::max(0.0, at - segmentStart_);
    if (length <= 0.0) {
        return 0.0;
    }
    if (loop_) {
        return std::fmod(played, length);
    }
    return played >= length ? 0.0 : played;
}

float AudioSource::time() const {
    return static_cast<float>(position(now()));
}

bool AudioSource::isPlaying() const {
    if (!playing_ || clip_ == nullptr || clip_->length() <= 0.0f) {
        return false;
    }
    return loop_ || position_ + std::max(0.0, now() - segmentStart_) < clip_->length();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    clip_ = std::move(clip);
    playing_ = false;
    position_ = 0.0;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) {
        return;
    }
    // Keep the position where it is under the new rule.
    const double at = now();
    // Taken before loop_ changes: a 2 second loop that has played 5 seconds is at 1, but the rule
    // without looping would see 5 and call the clip ended.
    const double current = position(at);
    const bool wasPlaying = isPlaying();
    loop_ = loop;
    position_ = current;
    segmentStart_ = at;
    playing_ = wasPlaying;
}

void AudioSource::setTime(float seconds) {
    double target = std::max(0.0, static_cast<double>(seconds));
    const double length = clip_ != nullptr ? clip_->length() : 0.0;
    if (length <= 0.0) {
        target = 0.0;
    } else if (target >= length) {
        target = loop_ ? std::fmod(target, length) : length;
    }
    position_ = target;
    segmentStart_ = now();
}

void AudioSource::play() {
    if (clip_ == nullptr || isPlaying()) {
        return;
    }
    const double at = now();
    position_ = position(at);
    // A position at the very end, as setTime can leave it, starts over; otherwise the clip would
    // end at once.
    if (!loop_ && position_ >= clip_->length()) {
        position_ = 0.0;
    }
    segmentStart_ = at;
    playing_ = true;
    pausedByDeactivation_ = false;
    attach();
}

void AudioSource::pause() {
    if (!playing_) {
        return;
    }
    position_ = position(now());
    playing_ = false;
    pausedByDeactivation_ = false;
}

void AudioSource::stop() {
    playing_ = false;
    position_ = 0.0;
    pausedByDeactivation_ = false;
}

void AudioSource::syncAudio(double at) {
    if (system_ == nullptr) {
        return;
    }
    const bool active = isActiveAndEnabled() && !sceneObject().isDestroyPending();
    if (!active && playing_) {
        pause();
        // Set after pause(), which clears it. The flag lets a later sync resume this source but
        // not one that was paused by a call to pause().
        pausedByDeactivation_ = true;
    } else if (active && pausedByDeactivation_) {
        play();
    }
    AudioSystem::ChannelRequest request;
    request.clip = clip_.get();
    request.playing = isPlaying();
    request.position = position(at);
    request.loop = loop_;
    request.volume = volume_;
    if (!request.playing && playing_) {
        // A clip that does not loop has ended.
        playing_ = false;
        position_ = 0.0;
    }
    system_->syncChannel(channel_, request, at);
}

}  // namespace engine
