#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "gamelib/context/LogicFrameHelper.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

// The base of every screen: the scene component that drives one scene. It shows on its first
// frame, and every display frame advances its logic clock (when it has one, at most one logic
// frame per display frame) and then draws. When the application quits it disposes the game.
//
// Closing the window, and SIGTERM, SIGINT or SIGHUP, save first as the exit button does: a screen
// that runs a game (it has a logic clock) saves it, then lets the application quit. A save that
// fails on a closed window keeps the window open, once (onQuitSaveFailed says so); the next close
// quits whether its save is written or not. On a signal a failed save is logged and the application
// quits all the same. A browser page hidden or left saves the same way (onHidden).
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
    // The save before quitting; true when it was written.
    virtual bool saveForQuit() { return game->saveBeforeQuit(); }
    // A closed window stays open after a failed save: the place to tell the player.
    virtual void onQuitSaveFailed() {}

    bool onQuitRequested(engine::QuitRequest request) override {
        if (game == nullptr || !logicFrameHelper) return true;
        const bool closedAgain = request == engine::QuitRequest::WindowClosed && quitSaveFailed;
        if (saveForQuit()) return true;
        if (request == engine::QuitRequest::Signal || closedAgain) {
            game->frontend().log(CollectionFeatureExtension::getClass(*this).getSimpleName(),
                                 "error: the save before quitting failed; quitting without it");
            return true;
        }
        quitSaveFailed = true;
        onQuitSaveFailed();
        return false;
    }
    // A browser page hidden may be closed without another word: the running game is saved.
    void onHidden() override {
        if (game == nullptr || !logicFrameHelper) return;
        if (!saveForQuit()) {
            game->frontend().log(CollectionFeatureExtension::getClass(*this).getSimpleName(),
                                 "error: the save as the page was hidden failed");
        }
    }
    void onFirstFrame() override { show(); }
    void onFrame(double deltaSeconds) override { render(static_cast<float>(deltaSeconds)); }
    void onQuit() override {
        if (game != nullptr) game->dispose();
    }

private:
    // A close whose save failed kept the window open.
    bool quitSaveFailed = false;
};
