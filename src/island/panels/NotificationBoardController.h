#pragma once

#include "panels/AccessChoices.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "Map/MapInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/save/PlayerSettings.h"

class StorageManager;

namespace engine {
class SceneObject;
}

// The government's and the environmental organization's notices: shown at full colour when they
// act, then faded out over fadeTime, each notice by its own fade.
class NotificationBoardController : public engine::Component, public INotificationBoardCallerAndCallback {
public:
    static constexpr std::string_view GOVERNMENT_NOTIFICATION_PATH = "GovernmentNotification";
    static constexpr std::string_view ORGANIZATION_NOTIFICATION_PATH = "OrganizationNotification";
    static constexpr int GOVERNMENT_EFFECT = 11;
    static constexpr int ORGANIZATION_EFFECT = 10;
    static constexpr const char* FADE_ROUTINE = "Fade";

    // Reads the game's storage and the screen's audio panel (an IEffectPlayer).
    template <class PlayScreen>
    void postTemplateInitialization(PlayScreen& playScreen) {
        storageManager = playScreen.game->idleGameplayExport().gameplayContext->storageManager.get();
        effectPlayer = playScreen.audioManager;
        language = playScreen.game->idleGameplayExport().language.value_or(Language::EN);
        if constexpr (requires { playScreen.game->playerSettings().current(); }) {
            settings = &playScreen.game->playerSettings().current();
        }
    }

    void showNotificationMaskBoard(const std::string& data) override;
    void hideNotificationMaskBoard() override {}

    // The government notice's text for a carbon stock, its coins in the player's notation.
    static std::string governmentText(const std::string& data, int64_t carbonAmount,
                                      NumberNotation notation = NumberNotation::FULL);

    StorageManager* storageManager = nullptr;
    Map::IEffectPlayer* effectPlayer = nullptr;
    // The notices' language: the government's text is shown in it.
    Language language = Language::EN;
    // The number display of the coins; full digits without settings.
    const PlayerSettings* settings = nullptr;
    // The player's access choices (reduced motion: no fade); none: fades.
    const AccessChoices* access = nullptr;

    // Scene values.
    float fadeTime = 2.0f;
    engine::Colour TextColor{0.29f, 0.21f, 0.15f, 1.0f};
    engine::SceneObject* governmentNotification = nullptr;
    engine::SceneObject* organizationNotification = nullptr;

protected:
    void onCreated() override;
    void onFirstFrame() override;

private:
    engine::SceneObject* notice(int which) const;
    void showAtFullColour(engine::SceneObject& notification) const;
    void setAlpha(engine::SceneObject& notification, float alpha) const;
    void Fade(int which);
};
