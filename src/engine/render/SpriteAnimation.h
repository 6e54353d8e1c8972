#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// A sprite animation: frames shown one after the other at a fixed rate. Shared, never changed.
class SpriteAnimationController {
public:
    // At least one frame and a rate above 0; otherwise an error.
    SpriteAnimationController(std::vector<SpritePtr> frames, float framesPerSecond, bool loop = true);

    std::size_t frameCount() const { return frames_.size(); }
    const SpritePtr& frame(std::size_t index) const { return frames_.at(index); }
    float framesPerSecond() const { return framesPerSecond_; }
    bool loops() const { return loop_; }
    // The frame shown after playing for that long; a non-looping animation holds its last frame.
    std::size_t frameIndexAt(double seconds) const;

private:
    std::vector<SpritePtr> frames_;
    float framesPerSecond_;
    bool loop_;
};

using SpriteAnimationControllerPtr = std::shared_ptr<const SpriteAnimationController>;

// Plays an animation controller on the SpriteRenderer of its own object, advancing every display
// frame. The controller can be given and taken away at run time.
class SpriteAnimationPlayer : public Clonable<SpriteAnimationPlayer> {
public:
    SpriteAnimationPlayer() = default;
    explicit SpriteAnimationPlayer(SpriteAnimationControllerPtr controller)
        : controller_(std::move(controller)) {}

    const SpriteAnimationControllerPtr& controller() const { return controller_; }
    // Starts the controller from its first frame, which shows at once.
    void setController(SpriteAnimationControllerPtr controller);
    // Stops playing; the renderer keeps the sprite it shows.
    void clearController();
    double playedSeconds() const { return played_; }

protected:
    void onCreated() override;
    void onFrame(double deltaSeconds) override;

private:
    void showCurrentFrame();

    SpriteAnimationControllerPtr controller_;
    double played_ = 0.0;
    std::size_t shownFrame_ = 0;
};

}  // namespace engine
