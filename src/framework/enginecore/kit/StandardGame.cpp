#include "enginecore/kit/StandardGame.h"

#include "engine/resource/Resources.h"
#include "gamelib/kit/TextTable.h"
#include "gamelib/save/file/FileSaveTool.h"

StandardGame::StandardGame(StandardGameSpec spec, engine::Platform& platform, engine::Resources& resources,
                           const std::filesystem::path& saveFolder)
    : BaseIdleGame(spec.width, spec.height, platform), spec_(std::move(spec)) {
    auto tool = std::make_unique<FileSaveTool<StandardSave>>(frontend(), saveFolder.string(),
                                                             StandardSave::Extension::INSTANCE);
    tool->setLanguages(spec_.content.languages().languages());
    saveTool = std::move(tool);
    setSaveHandler(std::make_unique<StandardSaveHandler>(
        frontend(), *saveTool, spec_.content.languages().first(), spec_.content.starters));
    auto textures = std::make_unique<FolderTextureManager>(resources, spec_.art, spec_.content);
    pictures_ = textures.get();
    textureManager_ = std::move(textures);
    audioPlayManager_ = std::make_unique<AudioPlayManager<StandardGame, StandardSave>>(frontend(), resources);
    childGameConfig_ = std::make_unique<StandardConfig>(spec_.content);
}

StandardGame::~StandardGame() = default;

void StandardGame::createStage1() {
    BaseIdleGame::createStage1();
    const IdleContent& content = spec_.content;
    dictionary = std::make_unique<TableDictionary>(*content.texts);
    idleGameplayExport_ = std::make_unique<IdleGameplayExport>(
        frontend(), *dictionary, std::make_unique<KindTableLoader>(content.kinds, content.texts),
        std::make_unique<GoalTableLoader>(content.goals, content.texts), LOGIC_FRAME_PER_SECOND,
        *childGameConfig_);
    saveHandler().registerSubHandler(*idleGameplayExport_);
    saveHandler().registerSubHandler(fieldsHandler);
    saveHandler().systemSettingLoadOrStarter();
}

const GameTexts& StandardGame::texts() const {
    return spec_.content.texts->in(idleGameplayExport().language.value_or(spec_.content.languages().first()));
}

void StandardGame::Rule::onLogicFrame() {
    const auto& rule = game->spec_.content.everyLogicFrame;
    if (rule) rule(*game->idleGameplayExport().gameplayContext, game->fields());
}
