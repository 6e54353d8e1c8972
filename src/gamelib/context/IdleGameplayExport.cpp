#include "gamelib/context/IdleGameplayExport.h"

#include <stdexcept>

#include "gamelib/grid/TileNodeUtils.h"

IdleGameplayExport::IdleGameplayExport(IFrontend& frontEnd, IGameDictionary& dictionary,
                                       std::unique_ptr<IBuiltinConstructionsLoader> constructionsLoader,
                                       std::unique_ptr<IBuiltinAchievementsLoader> achievementsLoader,
                                       int32_t logicFramePerSecond, const ChildGameConfig& config)
    : gameplayContext(std::make_unique<IdleGameplayContext>(frontEnd, dictionary, logicFramePerSecond)),
      gameDictionary(&dictionary),
      builtinConstructionsLoader(std::move(constructionsLoader)),
      builtinAchievementsLoader(std::move(achievementsLoader)),
      childGameConfig_(&config) {}

void IdleGameplayExport::onLogicFrame() {
    gameplayContext->constructionManager->onSubLogicFrame();
    gameplayContext->storageManager->onSubLogicFrame();
}

void IdleGameplayExport::applyLanguage(Language lang) {
    language = lang;
    gameplayContext->allLazyInit(lang, *childGameConfig_, builtinConstructionsLoader->getProviderMap(lang),
                                 builtinAchievementsLoader->getProviderMap(lang));
}

GridPosition IdleGameplayExport::getConnectedRandonPosition() const {
    const ConstructionManager& manager = *gameplayContext->constructionManager;
    if (manager.runningConstructionModelMap.empty())
        return GridPosition(0, 0);
    for (const auto& [id, construction] : manager.runningConstructionModelMap) {
        for (const auto& [direction, neighbor] : construction->neighbors()) {
            if (neighbor.expired()) {
                return *TileNodeUtils::tileNeighborPosition(*construction, manager, direction);
            }
        }
    }
    throw std::runtime_error("getConnectedRandonPosition fail");
}
