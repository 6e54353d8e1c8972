/*
 * Fills in creation stages 2 and 3 and owns the four parts they and the accessors work with. The
 * constructor leaves these pointers empty, so a subclass must set the texture manager before stage
 * 2, and the audio manager and the configuration before stage 3.
 */
#pragma once

#include <memory>

#include "enginecore/AbstractTextureManager.h"
#include "enginecore/AudioPlayManager.h"
#include "enginecore/BaseKorvelGame.h"
#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/context/IdleGameplayExport.h"

// The idle framework's game object: adds the texture manager (stage 2), the background music of
// each screen (stage 3), the gameplay core and the game configuration.
template <class T_GAME, class T_SAVE>
class BaseIdleGame : public BaseKorvelGame<T_GAME, T_SAVE> {
public:
    // Like the three accessors below, this dereferences its pointer, so call it only once the
    // subclass has set the part.
    AudioPlayManager<T_GAME, T_SAVE>& audioPlayManager() const { return *audioPlayManager_; }
    AbstractTextureManager& textureManager() const { return *textureManager_; }
    IdleGameplayExport& idleGameplayExport() const { return *idleGameplayExport_; }
    const ChildGameConfig& childGameConfig() const { return *childGameConfig_; }

protected:
    BaseIdleGame(int viewportWidth, int viewportHeight, engine::Platform& platform)
        : BaseKorvelGame<T_GAME, T_SAVE>(viewportWidth, viewportHeight, platform) {}

    void createStage2() override { textureManager_->lazyInitOnGameCreateStage2(); }
    void createStage3() override {
        // Only paths are taken over here; clips load on screen entry.
        audioPlayManager_->lazyInitOnGameCreate(&childGameConfig_->screenIdToFilePathMap);
    }

    std::unique_ptr<AudioPlayManager<T_GAME, T_SAVE>> audioPlayManager_;
    std::unique_ptr<AbstractTextureManager> textureManager_;
    std::unique_ptr<IdleGameplayExport> idleGameplayExport_;
    std::unique_ptr<ChildGameConfig> childGameConfig_;
};
