#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "gamelib/context/LogicFrameHelper.h"

// The base of every screen: the scene component that drives one scene. It shows on its first
// frame, and every display frame advances its logic clock (when it has one, at most one logic
// frame per display frame) and then draws. When the application quits it disposes the game.
template <class T_GAME, class T_SAVE>
class BaseKorvelScreen : public engine::Component {
public:
    // The game object; none until postComponentInitialization.
    T_GAME* game = nullptr;
    // The logic clock; none on screens without logic frames (a menu).
    std::unique_ptr<LogicFrameHelper> logicFrameHelper;

    virtual void postComponentInitialization(T_GAME& theGame) { game = &theGame; }
    virtual void show() = 0;

    virtual void render(float delta) {
        if (logicFrameHelper && logicFrameHelper->logicFrameCheck(delta)) onLogicFrame();
        gameObjectDraw(delta);
        renderPopupAnimations(delta);
    }
    virtual void onLogicFrame() {}
    virtual void renderPopupAnimations(float) {}
    virtual void gameObjectDraw(float) {}

protected:
    void onFirstFrame() override { show(); }
    void onFrame(double deltaSeconds) override { render(static_cast<float>(deltaSeconds)); }
    void onQuit() override {
        if (game != nullptr) game->dispose();
    }
};
