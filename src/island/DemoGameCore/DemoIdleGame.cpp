/*
 * Ties the island's gameplay, save files, settings and offline progress into one game object. The
 * constructor creates the file helpers and placeholder settings; createStage1 then builds the
 * gameplay and replaces the placeholders with what the settings file holds. Later edits go through
 * editIslandSettings or the settings store, which share that one file. Saving also keeps a time
 * record tied to the save by a digest, and beginCatchUp uses it to work out how long the player
 * was away.
 */
#include "DemoGameCore/DemoIdleGame.h"

#include "DemoGameCore/DemoTextureManager.h"
#include "DemoGameCore/IslandSaves.h"
#include "DemoGameCore/logic/AchievementTexts.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/DemoChildGameConfig.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "DemoGameCore/logic/DemoSaveHandler.h"
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"
#include "adapters/SettingsFile.h"
#include "engine/platform/Platform.h"
#include "gamelib/offline/AwayTime.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "panels/IslandKeys.h"

DemoIdleGame::DemoIdleGame(engine::Platform& platform, engine::Resources& resources,
                           const std::filesystem::path& saveFolder,
                           std::unique_ptr<RandomSource> randomSource,
                           std::unique_ptr<ChildGameConfig> config)
    : BaseIdleGame(1024, 768, platform), random(std::move(randomSource)), platform(&platform) {
    // The files kept beside the save are named by the same clock as the offline progress, which
    // tests set.
    auto fileSaveTool = std::make_unique<FileSaveTool<RootSaveData>>(frontend(), saveFolder.string(),
                                                                     RootSaveData::Factory::INSTANCE,
                                                                     [this] { return offline.utcNow(); });
    // Taken before the move because IslandSaves needs the concrete type, while the member holds
    // only the interface. Moving the pointer leaves the object where it is, so the reference stays
    // good.
    FileSaveTool<RootSaveData>& tool = *fileSaveTool;
    saveTool = std::move(fileSaveTool);
    setSaveHandler(std::make_unique<DemoSaveHandler>(frontend(), *saveTool, *random));
    // The clock is looked up in the offline options at the time of the call, so one set later
    // through setOfflineOptions is used here too.
    saves_ = std::make_unique<IslandSaves>(
        *this, tool, platform, [this] { return offline.utcNow(); },
        [] { return engine::Platform::documentsFolder(); });
    saveTimeFile = std::make_unique<SaveTimeFile>(frontend(), saveFolder.string());
    textureManager_ = std::make_unique<DemoTextureManager>(resources);
    audioPlayManager_ =
        std::make_unique<AudioPlayManager<DemoIdleGame, RootSaveData>>(frontend(), resources, "game/");
    childGameConfig_ = config ? std::move(config) : std::make_unique<DemoChildGameConfig>();
    settingsFile = std::make_unique<SettingsFile>(frontend(), saveFolder.string());
    // A stand-by store with default values and no writer, so that playerSettings() has something
    // to return before stage 1.
    settingsStore = std::make_unique<PlayerSettingsStore>(PlayerSettings{}, nullptr);
    keyMap = panels::IslandKeys::defaults();
}

// Defined here because the header only declares IslandSaves, and its unique_ptr needs the complete
// type to delete it.
DemoIdleGame::~DemoIdleGame() = default;

// The unchecked cast relies on the constructor having installed a DemoSaveHandler; a handler of
// another type would make it undefined behaviour.
DemoSaveHandler& DemoIdleGame::demoSaveHandler() const {
    return static_cast<DemoSaveHandler&>(saveHandler());
}

void DemoIdleGame::createStage1() {
    BaseIdleGame::createStage1();
    gameDictionary = std::make_unique<DemoGameDictionary>();
    idleGameplayExport_ = std::make_unique<IdleGameplayExport>(
        frontend(), *gameDictionary, std::make_unique<DemoBuiltinConstructionsLoader>(*random),
        std::make_unique<VerdaloAchievementLoader>(), LOGIC_FRAME_PER_SECOND, *childGameConfig_);
    // Registered before the system setting is loaded, so that the gameplay can receive the
    // language from that load.
    saveHandler().registerSubHandler(*idleGameplayExport_);
    saveHandler().systemSettingLoadOrStarter();
    const SettingsFile::ReadResult read = settingsFile->read();
    // The writer keeps a plain pointer to the settings file. That holds because settingsFile is
    // declared before settingsStore and so is destroyed after it.
    settingsStore = std::make_unique<PlayerSettingsStore>(
        read.settings, [file = settingsFile.get()](const PlayerSettings& s) { return file->write(s); },
        read.found, read.damaged);
    // Only a fullscreen choice changes the window: a windowed start stays as the platform opened it.
    if (read.settings.fullscreen) platform->setFullscreen(true);
    keyMap = panels::IslandKeys::withChanges(read.island.keys);
    access = {read.island.textSizePercent, read.island.colourBlindSafe, read.island.reducedMotion};
    platform->setFullscreenKey(keyMap.keyOf(panels::IslandKeys::FULLSCREEN));
    // The key toggles the window where the settings page's switch does: the choice is kept the same.
    platform->setFullscreenKeyListener([this](bool on) {
        settingsStore->edit([on](PlayerSettings& s) { s.fullscreen = on; });
        settingsStore->saveIfChanged();
    });
}

const IslandSettings& DemoIdleGame::islandSettings() const {
    return settingsFile->island();
}

// Works on a copy and compares it with the kept settings, so a change that alters nothing causes
// no write. The player's settings are passed to the write because both parts live in the same
// file.
void DemoIdleGame::editIslandSettings(const std::function<void(IslandSettings&)>& change) {
    IslandSettings island = settingsFile->island();
    change(island);
    if (island == settingsFile->island()) return;
    settingsFile->setIsland(island);
    settingsFile->write(settingsStore->current());
}

engine::KeyMap::RebindResult DemoIdleGame::rebindKey(std::string_view action, engine::Key key) {
    const engine::KeyMap::RebindResult result = keyMap.rebind(action, key);
    // Any other outcome leaves the file and the platform's fullscreen key as they were.
    if (result.outcome == engine::KeyMap::Outcome::Done) keysChanged();
    return result;
}

void DemoIdleGame::resetKeys() {
    keyMap.resetToDefaults();
    keysChanged();
}

void DemoIdleGame::setAccessChoices(const AccessChoices& chosen) {
    // Assigned in place, since panels may hold a pointer to this member.
    access = chosen;
    editIslandSettings([&chosen](IslandSettings& island) {
        island.textSizePercent = chosen.textSizePercent;
        island.colourBlindSafe = chosen.colourBlindSafe;
        island.reducedMotion = chosen.reducedMotion;
    });
}

// Stores the changes in the form that createStage1 later gives back to withChanges.
void DemoIdleGame::keysChanged() {
    platform->setFullscreenKey(keyMap.keyOf(panels::IslandKeys::FULLSCREEN));
    editIslandSettings(
        [this](IslandSettings& island) { island.keys = panels::IslandKeys::changesOf(keyMap); });
}

bool DemoIdleGame::originalQuestTexts() const {
    return settingsFile->island().originalQuestTexts;
}

void DemoIdleGame::setOriginalQuestTexts(bool original) {
    editIslandSettings([original](IslandSettings& island) { island.originalQuestTexts = original; });
}

// Falls back to English until the gameplay exists and has been given a language.
Language DemoIdleGame::questTextLanguage() const {
    const Language run =
        idleGameplayExport_ ? idleGameplayExport_->language.value_or(Language::EN) : Language::EN;
    return AchievementTexts::questTextLanguage(run, originalQuestTexts());
}

bool DemoIdleGame::offlineProgressEnabled() const {
    return offline.enabled || (settingsStore && settingsStore->current().offlineProgress);
}

bool DemoIdleGame::saveGame() {
    const bool written = saveHandler().gameSaveCurrent();
    // Recorded only after a successful write, because the record belongs to the save now on disk.
    // After a failed write the earlier save and its time still go together.
    if (written && offlineProgressEnabled()) saveTimeFile->record(offline.utcNow());
    return written;
}

bool DemoIdleGame::saveKeepingSaveTime() {
    std::optional<SaveTimeRecord> recorded = saveTimeFile->read();
    // Must be worked out before saving, since the write changes the digest. A record that does not
    // fit the old save is not carried over.
    const bool matched = recorded && recorded->saveDigest == saveTimeFile->currentSaveDigest();
    const bool written = saveHandler().gameSaveCurrent();
    if (written && matched) {
        // Records the old time again for the new file. A game saved at 10:00 and rewritten from
        // the menu at 12:00 still counts its time away from 10:00.
        saveTimeFile->record(
            std::chrono::system_clock::time_point(std::chrono::milliseconds(recorded->savedAtUtcMillis)));
    }
    return written;
}

std::unique_ptr<OfflineCatchUp> DemoIdleGame::beginCatchUp() {
    if (!offlineProgressEnabled()) return nullptr;
    const int64_t seconds = AwayTime::secondsAway(saveTimeFile->read(), saveTimeFile->currentSaveDigest(),
                                                  SaveTimeFile::toUtcMillis(offline.utcNow()), frontend());
    // Covers a clock that was set back as well as no time away.
    if (seconds <= 0) return nullptr;
    // The catch-up needs statistics to work on; those kept for a Continue are used as they are.
    if (!statistics_) startStatistics();
    return std::make_unique<OfflineCatchUp>(idleGameplayExport(), *statistics_, seconds, offline.steadyNow);
}

void DemoIdleGame::continueStatistics() {
    if (statisticsKeptForContinue && statistics_) {
        // The permission to keep them is used up here, so a further Continue starts empty unless
        // it is given again.
        statisticsKeptForContinue = false;
        return;
    }
    startStatistics();
}

void DemoIdleGame::startStatistics() {
    statisticsKeptForContinue = false;
    // Released before the new object is built, so that two statistics objects never share the
    // context, even for a moment.
    statistics_.reset();
    statistics_ = std::make_unique<IslandStatistics>(*idleGameplayExport().gameplayContext);
}

std::unique_ptr<ForecastService> DemoIdleGame::makeForecastService() const {
    if (forecastServiceMaker) return forecastServiceMaker();
    return std::make_unique<ForecastService>(ForecastService::platformMode());
}
