#pragma once

#include <memory>

#include "enginecore/EngineFrontend.h"
#include "gamelib/save/AbstractSaveHandler.h"

// The one game object of a run: holds the frontend and the save handler and runs the three
// creation stages in order. Generic over the concrete game and its root save record.
template <class T_GAME, class T_SAVE>
class BaseKorvelGame {
public:
    virtual ~BaseKorvelGame() = default;
    BaseKorvelGame(const BaseKorvelGame&) = delete;
    BaseKorvelGame& operator=(const BaseKorvelGame&) = delete;

    // Stage 1, 2 and 3, once per process.
    void create() {
        createStage1();
        createStage2();
        createStage3();
    }
    virtual void dispose() {}
    // What the screens save before the application quits on a closed window or a signal: the game as
    // the exit button saves it. True when it was written.
    virtual bool saveBeforeQuit() { return saveHandler().gameSaveCurrent(); }

    int getWidth() const { return constMainViewportWidth; }
    int getHeight() const { return constMainViewportHeight; }

    AbstractSaveHandler<T_SAVE>& saveHandler() const { return *saveHandler_; }
    EngineFrontend& frontend() const { return *frontend_; }

protected:
    BaseKorvelGame(int viewportWidth, int viewportHeight, engine::Platform& platform)
        : constMainViewportWidth(viewportWidth),
          constMainViewportHeight(viewportHeight),
          frontend_(std::make_unique<EngineFrontend>(platform)) {}

    // Reads the save file and prepares the starter saves.
    virtual void createStage1() { saveHandler_->lazyInitOnGameCreate(); }
    virtual void createStage2() = 0;
    virtual void createStage3() = 0;

    void setSaveHandler(std::unique_ptr<AbstractSaveHandler<T_SAVE>> handler) {
        saveHandler_ = std::move(handler);
    }

    const int constMainViewportWidth;
    const int constMainViewportHeight;

private:
    std::unique_ptr<EngineFrontend> frontend_;
    std::unique_ptr<AbstractSaveHandler<T_SAVE>> saveHandler_;
};
