#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "enginecore/BaseIdleGame.h"
#include "enginecore/IdleGameContainer.h"
#include "enginecore/kit/FolderTextureManager.h"
#include "enginecore/kit/StandardLayout.h"
#include "gamelib/context/ClockConstants.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/kit/IdleContent.h"
#include "gamelib/kit/StandardSave.h"
#include "gamelib/offline/CatchUpRun.h"
#include "gamelib/save/ISaveTool.h"
#include "gamelib/save/PlayerSettings.h"
#include "gamelib/save/file/PlayerSettingsFile.h"
#include "gamelib/save/file/SaveFile.h"
#include "gamelib/save/file/SaveTimeFile.h"

namespace engine {
class Platform;
class Resources;
}  // namespace engine
class TableDictionary;

// Everything a game on the kit is: its names, window, content, pictures, font and layout.
struct StandardGameBlueprint {
    // The program's name in messages and the window's title.
    std::string programName;
    std::string windowTitle;
    // The save folder is the platform's for these two (both needed, neither a default).
    std::string organisation;
    std::string applicationName;
    // The logical screen the scenes are laid out for.
    int width = 1024;
    int height = 768;
    IdleContent content;
    FolderArt art;
    // The font under the assets folder that every text is drawn with.
    std::string font;
    StandardLayout layout;
    // The text of the play screen's status line, every logic frame, from the game's own fields; none when
    // empty.
    std::function<std::string(const GameFields&, const GameTexts&)> statusText;

    // Offline catch-up: a continued game first runs the time since its last save (at most a day) as
    // logic frames, in slices of at most `budgetPerFrame` a display frame. Off unless turned on.
    struct Offline {
        bool enabled = false;
        // Where the time comes from (tests give clocks of their own).
        SaveFile::UtcClock utcNow = SaveFile::systemClock();
        CatchUpRun::SteadyNow steadyNow = CatchUpRun::systemNow();
        std::chrono::milliseconds budgetPerFrame{12};
    } offline;
};

// The game object of a game on the kit: its save is "save.json" in the folder given, in the framework's
// format with the game's own fields in its gameplay part (GameFields.h); New Game starts the first
// starter game, Continue the saved one.
class StandardGame : public BaseIdleGame<StandardGame, StandardSave> {
public:
    static constexpr int32_t LOGIC_FRAME_PER_SECOND = idleclock::LOGIC_FRAME_PER_SECOND;

    StandardGame(StandardGameBlueprint blueprint, engine::Platform& platform, engine::Resources& resources,
                 const std::filesystem::path& saveFolder);
    ~StandardGame() override;

    const StandardGameBlueprint& blueprint() const { return blueprint_; }
    const FolderTextureManager& pictures() const { return *pictures_; }
    // The game's own fields of the game applied now; what a save writes of them.
    GameFields& fields() { return fieldsHandler.fields; }
    // The texts in the run's language.
    const GameTexts& texts() const;
    // The content's rule after each logic frame (IdleContent::everyLogicFrame); the play screen runs it
    // after the gameplay's step.
    ILogicFrameListener& gameRule() { return rule; }

    // The player's settings ("settings.json" beside the save): read when the game is created, written
    // by the settings page.
    PlayerSettingsStore& settings() { return *settingsStore; }
    // Starts the catch-up of a continued game when offline catch-up is on and time has passed since
    // its save; the play screen runs it (catchUp()) before the game goes on.
    void beginCatchUp();
    CatchUpRun* catchUp() { return catchUp_.get(); }
    // Saves the caught-up game, with a new save time, and ends the catch-up.
    void endCatchUp();
    // Not while catching up: the save on disk keeps its time, and the next start catches up again.
    bool saveBeforeQuit() override { return catchUp_ ? true : BaseIdleGame::saveBeforeQuit(); }

protected:
    void createStage1() override;

private:
    class Rule : public ILogicFrameListener {
    public:
        explicit Rule(StandardGame& game) : game(&game) {}
        void onLogicFrame() override;

    private:
        StandardGame* game;
    };

    // One logic frame of the gameplay and the game's rule, as the play screen runs them.
    class CatchUpFrame : public ILogicFrameListener {
    public:
        explicit CatchUpFrame(StandardGame& game) : game(&game) {}
        void onLogicFrame() override;

    private:
        StandardGame* game;
    };

    StandardGameBlueprint blueprint_;
    std::unique_ptr<ISaveTool<StandardSave>> saveTool;
    std::unique_ptr<PlayerSettingsFile> settingsFile;
    std::unique_ptr<PlayerSettingsStore> settingsStore;
    std::unique_ptr<SaveTimeFile> saveTimes;
    CatchUpFrame catchUpFrame{*this};
    std::unique_ptr<CatchUpRun> catchUp_;
    std::unique_ptr<TableDictionary> dictionary;
    FolderTextureManager* pictures_ = nullptr;
    GameFieldsHandler fieldsHandler;
    Rule rule{*this};
};

using StandardGameContainer = IdleGameContainer<StandardGame>;
// How a screen reaches the game of its run (a container's Game(), usually).
using StandardGameSource = std::function<StandardGame&()>;
