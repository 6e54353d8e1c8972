/*
 * Builds the managers of one running game, fills them with the game's configuration and drives
 * them one logic frame at a time. The managers are created with a reference to this context while
 * it is still under construction, so their constructors must not rely on members initialized
 * later. The frontend and dictionary are kept by address and must outlive the context.
 */
#include "gamelib/context/IdleGameplayContext.h"

IdleGameplayContext::IdleGameplayContext(IFrontend& frontEnd, IGameDictionary& dictionary,
                                         int32_t logicFramePerSecond)
    : LOGIC_FRAME_PER_SECOND(logicFramePerSecond),
      frontend(&frontEnd),
      eventManager(std::make_unique<EventManager>(*this)),
      storageManager(std::make_unique<StorageManager>(*this)),
      buffManager(std::make_unique<BuffManager>(*this)),
      achievementManager(std::make_unique<AchievementManager>(*this)),
      constructionFactory(std::make_unique<BaseConstructionFactory>()),
      constructionManager(std::make_unique<ConstructionManager>(*this)),
      gameDictionary(&dictionary) {}

void IdleGameplayContext::allLazyInit(Language language, const ChildGameConfig& config,
                                      ConstructionPrototypeMap providerMap,
                                      AchievementMap achievementProviderMap) {
    // The provider maps are moved on to their new holders, while config is only read.
    constructionFactory->lazyInit(*this, language, std::move(providerMap));
    constructionManager->lazyInit(config.areaControlableConstructionVMPrototypeIds,
                                  config.areaControlableConstructionPrototypeVMPrototypeIds);
    achievementManager->lazyInit(std::move(achievementProviderMap), config.achievementPrototypeIds);
}

void IdleGameplayContext::onLogicFrame() {
    // Constructions step first, so the storage step follows whatever they did in the same frame.
    constructionManager->onSubLogicFrame();
    storageManager->onSubLogicFrame();
}
