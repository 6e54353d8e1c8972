/*
 * Assembles the island game in two steps. The constructor wires the parts that need no gameplay:
 * save tool, save handler, textures, audio, configuration and settings file. createStage1 then
 * builds the gameplay on top of them, hooks it into the save handler and replaces the placeholder
 * settings with those read from disk.
 */
#include "DemoGameCore/DemoIdleGame.h"

#include "DemoGameCore/DemoTextureManager.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/DemoChildGameConfig.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"
#include "adapters/FileSaveTool.h"
#include "adapters/SettingsFile.h"
#include "engine/platform/Platform.h"

DemoIdleGame::DemoIdleGame(engine::Platform& platform, engine::Resources& resources,
                           const std::filesystem::path& saveFolder,
                           std::unique_ptr<RandomSource> randomSource,
                           std::unique_ptr<ChildGameConfig> config)
    : BaseIdleGame(1024, 768, platform), random(std::move(randomSource)), platform(&platform) {
    saveTool = std::make_unique<FileSaveTool<RootSaveData>>(frontend(), saveFolder.string(),
                                                            RootSaveData::Factory::INSTANCE);
    // Takes the save tool and the random source by reference, so both members have to be set
    // before this line.
    setSaveHandler(std::make_unique<DemoSaveHandler>(frontend(), *saveTool, *random));
    textureManager_ = std::make_unique<DemoTextureManager>(resources);
    audioPlayManager_ = std::make_unique<AudioPlayManager<DemoIdleGame, RootSaveData>>(frontend(), resources);
    childGameConfig_ = config ? std::move(config) : std::make_unique<DemoChildGameConfig>();
    settingsFile = std::make_unique<SettingsFile>(frontend(), saveFolder.string());
    // Default settings and no writer until createStage1 swaps in the store that is backed by the
    // file.
    settingsStore = std::make_unique<PlayerSettingsStore>(PlayerSettings{}, nullptr);
}

DemoIdleGame::~DemoIdleGame() = default;

DemoSaveHandler& DemoIdleGame::demoSaveHandler() const {
    // The unchecked cast holds because the constructor installs a DemoSaveHandler; installing
    // another kind of handler would break it.
    return static_cast<DemoSaveHandler&>(saveHandler());
}

void DemoIdleGame::createStage1() {
    BaseIdleGame::createStage1();
    // Has to exist before the export below, which is handed a reference to it.
    gameDictionary = std::make_unique<DemoGameDictionary>();
    idleGameplayExport_ = std::make_unique<IdleGameplayExport>(
        frontend(), *gameDictionary, std::make_unique<DemoBuiltinConstructionsLoader>(*random),
        std::make_unique<VerdaloAchievementLoader>(), LOGIC_FRAME_PER_SECOND, *childGameConfig_);
    saveHandler().registerSubHandler(*idleGameplayExport_);
    saveHandler().systemSettingLoadOrStarter();
    const SettingsFile::ReadResult read = settingsFile->read();
    // The writer keeps a raw pointer to settingsFile, so that file must stay in place as long as
    // this store can still write.
    settingsStore = std::make_unique<PlayerSettingsStore>(
        read.settings, [file = settingsFile.get()](const PlayerSettings& s) { return file->write(s); },
        read.found, read.damaged);
    // Only a fullscreen choice changes the window: a windowed start stays as the platform opened it.
    if (read.settings.fullscreen) platform->setFullscreen(true);
}
