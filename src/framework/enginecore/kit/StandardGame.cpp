/*
 * Assembles a game from its blueprint and runs its offline catch-up. The constructor prepares
 * saving, settings, pictures and audio; createStage1 then builds the gameplay and registers it and
 * the game's own fields with the save handler. Catch-up takes the time away from the recorded save
 * time, replays it as logic frames, and ends with a save that sets a new starting time.
 */
#include "enginecore/kit/StandardGame.h"

#include "engine/resource/Resources.h"
#include "gamelib/kit/TextTable.h"
#include "gamelib/offline/AwayTime.h"
#include "gamelib/save/file/FileSaveTool.h"

StandardGame::StandardGame(StandardGameBlueprint blueprint, engine::Platform& platform,
                           engine::Resources& resources, const std::filesystem::path& saveFolder)
    : BaseIdleGame(blueprint.width, blueprint.height, platform), blueprint_(std::move(blueprint)) {
    // From here on only blueprint_ may be read, since the parameter has been moved from. The base
    // class could still use its width and height because bases are initialised before members.
    auto tool = std::make_unique<FileSaveTool<StandardSave>>(frontend(), saveFolder.string(),
                                                             StandardSave::Extension::INSTANCE);
    tool->setLanguages(blueprint_.content.languages().languages());
    saveTool = std::move(tool);
    auto handler = std::make_unique<StandardSaveHandler>(
        frontend(), *saveTool, blueprint_.content.languages().first(), blueprint_.content.starters);
    saveTimes = std::make_unique<SaveTimeFile>(frontend(), saveFolder.string());
    // Every save written is the time away's start, whoever wrote it (autosave, exit, the window closed).
    if (blueprint_.offline.enabled)
        handler->afterWrite = [this] { saveTimes->record(blueprint_.offline.utcNow()); };
    setSaveHandler(std::move(handler));
    settingsFile =
        std::make_unique<PlayerSettingsFile>(frontend(), saveFolder.string(), blueprint_.offline.utcNow);
    const PlayerSettingsFile::ReadResult read = settingsFile->read();
    // The write callback holds a plain pointer to settingsFile. That member is declared before
    // settingsStore, so it is destroyed after the store that uses it.
    settingsStore = std::make_unique<PlayerSettingsStore>(
        read.settings, [file = settingsFile.get()](const PlayerSettings& s) { return file->write(s); },
        read.found, read.damaged);
    auto textures = std::make_unique<FolderTextureManager>(resources, blueprint_.art, blueprint_.content);
    // Taken before the move, which leaves the local pointer null. It keeps the concrete type for
    // pictures(), while textureManager_ holds the ownership.
    pictures_ = textures.get();
    textureManager_ = std::move(textures);
    audioPlayManager_ = std::make_unique<AudioPlayManager<StandardGame, StandardSave>>(frontend(), resources);
    childGameConfig_ = std::make_unique<StandardConfig>(blueprint_.content);
}

StandardGame::~StandardGame() = default;

void StandardGame::createStage1() {
    BaseIdleGame::createStage1();
    const IdleContent& content = blueprint_.content;
    // Created before the gameplay export, which is handed a reference to it.
    dictionary = std::make_unique<TableDictionary>(*content.texts);
    idleGameplayExport_ = std::make_unique<IdleGameplayExport>(
        frontend(), *dictionary, std::make_unique<KindTableLoader>(content.kinds, content.texts),
        std::make_unique<GoalTableLoader>(content.goals, content.texts), LOGIC_FRAME_PER_SECOND,
        *childGameConfig_);
    saveHandler().registerSubHandler(*idleGameplayExport_);
    saveHandler().registerSubHandler(fieldsHandler);
    saveHandler().systemSettingLoadOrStarter();
}

// Falls back to the content's first language while the gameplay export has none set. The export
// must exist, so createStage1 has to have run.
const GameTexts& StandardGame::texts() const {
    return blueprint_.content.texts->in(
        idleGameplayExport().language.value_or(blueprint_.content.languages().first()));
}

void StandardGame::beginCatchUp() {
    // Dropped before the early returns below, so that catchUp() gives null when there is nothing
    // to run.
    catchUp_.reset();
    if (!blueprint_.offline.enabled) return;
    const int64_t seconds =
        AwayTime::secondsAway(saveTimes->read(), saveTimes->currentSaveDigest(),
                              SaveTimeFile::toUtcMillis(blueprint_.offline.utcNow()), frontend());
    if (seconds <= 0) return;
    // Whole seconds become logic frames: 60 seconds away makes 60 times LOGIC_FRAME_PER_SECOND
    // frames.
    catchUp_ = std::make_unique<CatchUpRun>(catchUpFrame, seconds * LOGIC_FRAME_PER_SECOND,
                                            blueprint_.offline.steadyNow);
}

void StandardGame::endCatchUp() {
    catchUp_.reset();
    // This write also fires afterWrite, which records the present as the new save time, so the
    // stretch just replayed is not counted again.
    saveHandler().gameSaveCurrent();
}

void StandardGame::CatchUpFrame::onLogicFrame() {
    // The gameplay steps first, so the rule sees the state that this frame has produced.
    game->idleGameplayExport().onLogicFrame();
    game->rule.onLogicFrame();
}

void StandardGame::Rule::onLogicFrame() {
    const auto& rule = game->blueprint_.content.everyLogicFrame;
    // A game without a rule leaves it empty, and the frame then consists of the gameplay step
    // alone.
    if (rule) rule(*game->idleGameplayExport().gameplayContext, game->fields());
}
