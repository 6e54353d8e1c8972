#pragma once

#include <string>

#include "gamelib/context/Language.h"

class AbstractTextureManager;
class BaseConstruction;
class IGameDictionary;
class IdleGameplayContext;
class IdleGameplayExport;

// What a framework board may ask of the screen it sits on. The framework's play screen offers all of
// it; a test or another screen may offer its own.
class IBoardScreenServices {
public:
    virtual ~IBoardScreenServices() = default;
    virtual std::string currentArea() const = 0;
    virtual void setAreaAndNotifyChildren(const std::string& gameArea) = 0;
    virtual void showAndUpdateGuideInfo(const BaseConstruction& model) = 0;
    virtual void hideAndCleanGuideInfo() = 0;
    // Both resume the logic clock once no modal board is left.
    virtual void hideAchievementMaskBoard() = 0;
    virtual void hideNotificationMaskBoard() = 0;
    virtual bool isLogicFramePaused() const = 0;
    virtual void setLogicFramePause(bool paused) = 0;
};

// Everything a framework board is set up with, filled once by its screen and copied by each board.
// The accessors name what is missing instead of handing out a null.
struct BoardContext {
    const AbstractTextureManager* textureManager = nullptr;
    IdleGameplayExport* gameplayExport = nullptr;
    IGameDictionary* dictionary = nullptr;
    Language language = Language::EN;
    IBoardScreenServices* screen = nullptr;

    const AbstractTextureManager& textures() const;
    IdleGameplayExport& gameplay() const;
    IdleGameplayContext& core() const;
    IGameDictionary& gameDictionary() const;
    IBoardScreenServices& services() const;
    // Through the gameplay's frontend; nowhere without one.
    void log(const std::string& tag, const std::string& message) const;
};

// The set-up guard every framework board and node shares: the owner's postTemplateInitialization
// stores the context, and the first frame (or any use) before that fails with a message naming the
// board and the call it is missing.
class BoardSetUp {
public:
    bool isSetUp() const { return setUp; }

protected:
    void storeContext(const BoardContext& context) {
        boardContext = context;
        setUp = true;
    }
    // Throws std::logic_error "<board>: <call> was not called before its first frame" when not set up.
    void requireSetUp(const std::string& board, const char* call = "postTemplateInitialization") const;
    const BoardContext& context() const { return boardContext; }

private:
    bool setUp = false;
    BoardContext boardContext;
};
