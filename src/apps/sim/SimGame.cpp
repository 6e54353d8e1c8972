/*
 * Builds the save tool, save handler and gameplay, each from the parts made before it, then loads
 * the settings. The gameplay is registered with the save handler before anything saved is looked
 * at.
 */
#include "sim/SimGame.h"

#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "sim/MemorySaveTool.h"

SimGame::SimGame(uint64_t seed, std::ostream& out, std::ostream& err, bool printLog,
                 const std::optional<std::string>& saveDir, std::optional<Language> language)
    : random(seed), frontend(out, err, printLog) {
    if (saveDir) {
        auto tool =
            std::make_unique<FileSaveTool<RootSaveData>>(frontend, *saveDir, RootSaveData::Factory::INSTANCE);
        // Taken before the move empties tool. It points at the object saveTool owns and must not
        // be deleted.
        fileSaveTool = tool.get();
        saveTool = std::move(tool);
    } else {
        saveTool = std::make_unique<MemorySaveTool<RootSaveData>>();
    }
    saveHandler = std::make_unique<DemoSaveHandler>(frontend, *saveTool, random);
    gameplay = std::make_unique<IdleGameplayExport>(
        frontend, dictionary, std::make_unique<DemoBuiltinConstructionsLoader>(random),
        std::make_unique<VerdaloAchievementLoader>(), LOGIC_FRAME_PER_SECOND, config);
    saveHandler->lazyInitOnGameCreate();
    saveHandler->registerSubHandler(*gameplay);
    // A given language is applied directly; otherwise the save handler loads the settings or
    // starts with its defaults.
    if (language) {
        gameplay->applySystemSetting(SystemSettingSaveData(*language));
        saveHandler->checkSavedGameOnce();
    } else {
        saveHandler->systemSettingLoadOrStarter();
    }
}
