#include "beegarden/BeeGardenGame.h"

#include "beegarden/BeeGardenContent.h"
#include "beegarden/BeeGardenIds.h"
#include "engine/resource/Resources.h"
#include "gamelib/save/file/FileSaveTool.h"

BeeGardenGame::BeeGardenGame(engine::Platform& platform, engine::Resources& resources,
                             const std::filesystem::path& saveFolder)
    : BaseIdleGame(1024, 768, platform) {
    saveTool = std::make_unique<FileSaveTool<BeeGardenSave>>(frontend(), saveFolder.string(),
                                                             BeeGardenSave::Factory::INSTANCE);
    setSaveHandler(std::make_unique<BeeGardenSaveHandler>(frontend(), *saveTool));
    textureManager_ = std::make_unique<BeeGardenTextures>(resources);
    audioPlayManager_ =
        std::make_unique<AudioPlayManager<BeeGardenGame, BeeGardenSave>>(frontend(), resources);
    childGameConfig_ = std::make_unique<BeeGardenConfig>();
}

BeeGardenGame::~BeeGardenGame() = default;

void BeeGardenGame::createStage1() {
    BaseIdleGame::createStage1();
    dictionary = std::make_unique<BeeGardenDictionary>();
    idleGameplayExport_ = std::make_unique<IdleGameplayExport>(
        frontend(), *dictionary, std::make_unique<BeeGardenConstructionsLoader>(),
        std::make_unique<BeeGardenAchievementsLoader>(), LOGIC_FRAME_PER_SECOND, *childGameConfig_);
    saveHandler().registerSubHandler(*idleGameplayExport_);
    saveHandler().systemSettingLoadOrStarter();
}

void BeeGardenTextures::lazyInitOnGameCreateStage2() {
    const auto art = [this](const std::string& name) { return resources->sprite(garden::ART + name); };
    achievementMaskBoardTexture = art("letter");
    menuTexture = art("meadow");
    defaultBoardNinePatchTexture = art("panel");
    defaultIcon = art("honey");
    defaultAreaBack = art("meadow");
    addOnce(resourceIconMap, garden::HONEY, art("honey"));
    addOnce(resourceIconMap, garden::WAX, art("wax"));
    addOnce(gameAreaLeftPartRegionMap, garden::MEADOW, art("area"));
    addOnce(gameAreaRightPartRegionMap, garden::MEADOW, art("area"));
    addOnce(gameAreaBackMap, garden::MEADOW, art("meadow"));
}
