#pragma once

#include <cstdint>
#include <memory>

#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/construction/BaseConstructionFactory.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IGameDictionary.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/resource/BuffManager.h"
#include "gamelib/resource/StorageManager.h"

// The root of the gameplay core. Owns the managers; the frontend and the dictionary belong to
// the game shell. Every field is set by the constructor and never replaced.
class IdleGameplayContext {
public:
    IdleGameplayContext(IFrontend& frontEnd, IGameDictionary& gameDictionary, int32_t LOGIC_FRAME_PER_SECOND);
    IdleGameplayContext(const IdleGameplayContext&) = delete;
    IdleGameplayContext& operator=(const IdleGameplayContext&) = delete;

    // Once per run, when the language is known; gameplay saves are applied only after this.
    void allLazyInit(Language language, const ChildGameConfig& childGameConfig,
                     ConstructionPrototypeMap providerMap, AchievementMap achievementProviderMap);
    // One logic frame of the core: the construction step, then the storage step.
    void onLogicFrame();

    // Declaration order is construction order: the achievement manager registers itself with
    // the event manager while it is built, so it is the first listener of every list it joins.
    const int32_t LOGIC_FRAME_PER_SECOND;
    IFrontend* const frontend;
    const std::unique_ptr<EventManager> eventManager;
    const std::unique_ptr<StorageManager> storageManager;
    const std::unique_ptr<BuffManager> buffManager;
    const std::unique_ptr<AchievementManager> achievementManager;
    const std::unique_ptr<BaseConstructionFactory> constructionFactory;
    const std::unique_ptr<ConstructionManager> constructionManager;
    IGameDictionary* const gameDictionary;
    // Not owned; the host may set it (and clear it before the listener goes). One pointer test
    // per output when unset.
    IConstructionOutputListener* outputListener = nullptr;
};
