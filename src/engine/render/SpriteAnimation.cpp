/*
 * Turns time played into a frame index and hands that frame's sprite to the SpriteRenderer on the
 * same object. The controller does the arithmetic and holds no playback state, so several players
 * can share one; each player keeps its own clock and the index it last chose. The renderer is
 * given a sprite when that index changes, when a controller is set and when the component is
 * created.
 */
#include "engine/render/SpriteAnimation.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SpriteAnimationController::SpriteAnimationController(std::vector<SpritePtr> frames, float framesPerSecond,
                                                     bool loop)
    : frames_(std::move(frames)), framesPerSecond_(framesPerSecond), loop_(loop) {
    if (frames_.empty()) {
        throw std::invalid_argument("A sprite animation needs at least one frame");
    }
    for (const auto& f : frames_) {
        if (f == nullptr) {
            throw std::invalid_argument("A sprite animation frame is empty");
        }
    }
    // Written as a negation so that NaN is refused as well.
    if (!(framesPerSecond > 0.0f)) {
        throw std::invalid_argument("A sprite animation needs a rate above 0 frames per second");
    }
}

std::size_t SpriteAnimationController::frameIndexAt(double seconds) const {
    if (!(seconds > 0.0)) {
        return 0;
    }
    // At 10 frames per second, 0.37 s gives floor(3.7) = 3 steps. With three frames a loop is back
    // at index 0, while a non-looping animation holds index 2.
    const auto steps = static_cast<std::uint64_t>(std::floor(seconds * framesPerSecond_));
    if (loop_) {
        return static_cast<std::size_t>(steps % frames_.size());
    }
    return static_cast<std::size_t>(std::min<std::uint64_t>(steps, frames_.size() - 1));
}

void SpriteAnimationPlayer::setController(SpriteAnimationControllerPtr controller) {
    controller_ = std::move(controller);
    played_ = 0.0;
    shownFrame_ = 0;
    showCurrentFrame();
}

void SpriteAnimationPlayer::clearController() {
    controller_.reset();
    played_ = 0.0;
    shownFrame_ = 0;
}

void SpriteAnimationPlayer::onCreated() {
    showCurrentFrame();
}

void SpriteAnimationPlayer::onFrame(double deltaSeconds) {
    if (controller_ == nullptr) {
        return;
    }
    played_ += deltaSeconds;
    const std::size_t index = controller_->frameIndexAt(played_);
    if (index != shownFrame_) {
        shownFrame_ = index;
        showCurrentFrame();
    }
}

void SpriteAnimationPlayer::showCurrentFrame() {
    // A controller given before creation shows nothing yet; onCreated makes this call again.
    if (controller_ == nullptr || !isCreated()) {
        return;
    }
    if (auto* renderer = getComponent<SpriteRenderer>()) {
        renderer->setSprite(controller_->frame(shownFrame_));
    }
}

}  // namespace engine
