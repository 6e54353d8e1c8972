#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "gamelib/portable/RandomSource.h"

enum class PlayMode {
    NORMAL = 0,
    REVERSED = 1,
    LOOP = 2,
    LOOP_REVERSED = 3,
    LOOP_PINGPONG = 4,
    LOOP_RANDOM = 5
};

// Picks the key frame of an animation for a state time (seconds since the animation started).
// LOOP_RANDOM draws from an injectable random source; without one the animation seeds its own.
template <class T>
class FrameAnimation {
public:
    FrameAnimation(float frameDuration, std::vector<T> keyFrames) : frameDuration(frameDuration) {
        setKeyFrames(std::move(keyFrames));
    }
    FrameAnimation(float frameDuration, std::vector<T> keyFrames, PlayMode playMode)
        : FrameAnimation(frameDuration, std::move(keyFrames)) {
        setPlayMode(playMode);
    }

    // An animation without key frames has nothing to show: asking it for one is a programming error.
    const T& getKeyFrame(float stateTime) {
        int index = getKeyFrameIndex(stateTime);
        if (keyFrames.empty()) {
            throw std::logic_error("FrameAnimation has no key frames");
        }
        return keyFrames[static_cast<size_t>(index)];
    }

    const T& getKeyFrame(float stateTime, bool looping) {
        PlayMode oldPlayMode = playMode;
        if (looping && (playMode == PlayMode::NORMAL || playMode == PlayMode::REVERSED)) {
            playMode = playMode == PlayMode::NORMAL ? PlayMode::LOOP : PlayMode::LOOP_REVERSED;
        } else if (!looping && playMode != PlayMode::NORMAL && playMode != PlayMode::REVERSED) {
            playMode = playMode == PlayMode::LOOP_REVERSED ? PlayMode::REVERSED : PlayMode::NORMAL;
        }
        struct Restore {
            PlayMode& mode;
            PlayMode old;
            ~Restore() { mode = old; }
        } restore{playMode, oldPlayMode};
        return getKeyFrame(stateTime);
    }

    int getKeyFrameIndex(float stateTime) {
        const int c = static_cast<int>(keyFrames.size());
        // With one key frame (or none) there is nothing to choose; the modulo rules need c >= 2.
        if (c <= 1) {
            return 0;
        }
        const int n = frameNumber(stateTime);
        int index = 0;
        switch (playMode) {
            case PlayMode::NORMAL:
                index = std::min(c - 1, n);
                break;
            case PlayMode::REVERSED:
                index = std::max(c - n - 1, 0);
                break;
            case PlayMode::LOOP:
                index = n % c;
                break;
            case PlayMode::LOOP_REVERSED:
                index = c - (n % c) - 1;
                break;
            case PlayMode::LOOP_PINGPONG: {
                const int m = n % (2 * c - 2);
                index = m >= c ? 2 * c - 2 - m : m;
                break;
            }
            case PlayMode::LOOP_RANDOM:
                index = n == frameNumber(lastStateTime) ? lastFrameNumber : random().nextInt(c - 1);
                break;
        }
        lastFrameNumber = index;
        lastStateTime = stateTime;
        return index;
    }

    const std::vector<T>& getKeyFrames() const { return keyFrames; }
    PlayMode getPlayMode() const { return playMode; }
    void setPlayMode(PlayMode mode) { playMode = mode; }

    bool isAnimationFinished(float stateTime) const {
        return static_cast<int>(keyFrames.size()) - 1 < frameNumber(stateTime);
    }

    void setFrameDuration(float duration) {
        frameDuration = duration;
        animationDuration = static_cast<float>(keyFrames.size()) * frameDuration;
    }
    float getFrameDuration() const { return frameDuration; }
    float getAnimationDuration() const { return animationDuration; }

    // Not owned; must outlive the animation. nullptr returns to the animation's own source.
    void setRandomSource(RandomSource* source) { randomSource = source; }

protected:
    void setKeyFrames(std::vector<T> frames) {
        keyFrames = std::move(frames);
        animationDuration = frameDuration * static_cast<float>(keyFrames.size());
    }

private:
    // The truncated frame number, divided in single precision like the fields (a double quotient
    // puts frames such as 0.7 s / 0.1 s one frame early). Negative times, non-positive durations and
    // numbers beyond int are outside the animation's domain; they are clamped so the index rules never
    // see a negative number or an out-of-range conversion.
    int frameNumber(float stateTime) const {
        if (!(frameDuration > 0.0f) || !(stateTime > 0.0f)) {
            return 0;
        }
        const float n = std::trunc(stateTime / frameDuration);
        // 2^31 as a float: every float at or above it is beyond int.
        return n >= 2147483648.0f ? INT_MAX : static_cast<int>(n);
    }

    RandomSource& random() {
        if (randomSource != nullptr) {
            return *randomSource;
        }
        if (ownRandomSource == nullptr) {
            ownRandomSource = std::make_shared<RandomSource>(RandomSource::fromSystem());
        }
        return *ownRandomSource;
    }

    std::vector<T> keyFrames;
    float frameDuration;
    float animationDuration = 0.0f;
    int lastFrameNumber = 0;
    float lastStateTime = 0.0f;
    PlayMode playMode = PlayMode::NORMAL;
    RandomSource* randomSource = nullptr;
    std::shared_ptr<RandomSource> ownRandomSource;
};
