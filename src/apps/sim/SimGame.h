#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "DemoGameCore/logic/DemoChildGameConfig.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "gamelib/context/ClockConstants.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/portable/RandomSource.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "sim/ConsoleFrontend.h"

// The island assembled as the game assembles it (frontend, save tool and handler, dictionary,
// configuration, gameplay export), with the save file read and the language applied, but no
// game started yet.
class SimGame {
public:
    // As the game runs.
    static constexpr int32_t LOGIC_FRAME_PER_SECOND = idleclock::LOGIC_FRAME_PER_SECOND;

    SimGame(uint64_t seed, std::ostream& out, std::ostream& err, bool printLog,
            const std::optional<std::string>& saveDir, std::optional<Language> language);
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    IdleGameplayContext& context() { return *gameplay->gameplayContext; }

    RandomSource random;
    ConsoleFrontend frontend;
    std::unique_ptr<ISaveTool<RootSaveData>> saveTool;
    // The same tool when the save is a file (--save-dir); nothing otherwise.
    FileSaveTool<RootSaveData>* fileSaveTool = nullptr;
    std::unique_ptr<DemoSaveHandler> saveHandler;
    DemoGameDictionary dictionary;
    DemoChildGameConfig config;
    std::unique_ptr<IdleGameplayExport> gameplay;
};
