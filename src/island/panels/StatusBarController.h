#pragma once

#include "panels/AccessChoices.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/context/Language.h"
#include "gamelib/save/PlayerSettings.h"
#include "panels/BarReadout.h"
#include "panels/IMusicPlayer.h"

class BaseConstruction;
class ConstructionManager;
class StorageManager;

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The carbon bar (one fill per carbon stage, a stage icon, the music by stage) and the rate bars of
// the government and the environmental organization.
class StatusBarController : public engine::Component,
                            public ILogicFrameListener,
                            public IGameAreaChangeListener {
public:
    // Children of the panel's object, looked up when it is created unless the scene set them.
    static constexpr std::array<std::string_view, 3> CARBON_BAR_PATHS = {
        "CarbonBar/Fill/Bar0", "CarbonBar/Fill/Bar1", "CarbonBar/Fill/Bar2"};
    static constexpr std::string_view CARBON_STATE_ICON_PATH = "CarbonBar/StateIcon";
    static constexpr std::string_view GOVERNMENT_BAR_PATH = "GovernmentBar";
    static constexpr std::string_view ENVIRONMENTAL_BAR_PATH = "EnvironmentalBar";
    static constexpr std::string_view LINE_NAME = "Line";
    // On the carbon bar and each rate bar: the stage or the share in words, in the colour-blind-safe
    // look (the carbon stage's icon also differs in shape: leaf, cloud, smog).
    static constexpr std::string_view STATE_WORD_NAME = "StateWord";
    // The word's light face over its dark shadow (the word object's own text).
    static constexpr std::string_view STATE_WORD_FACE_NAME = "Face";
    // The plate beside the panel that a hovered or tapped bar fills with its number.
    static constexpr std::string_view READOUT_PATH = "Readout";
    static constexpr std::string_view READOUT_TEXT_NAME = "Text";
    enum class Readout : int { NONE, CARBON, GOVERNMENT, ORGANIZATION };
    // Local heights of the readout beside the carbon bar's row and beside the rate bars' row.
    static constexpr float READOUT_CARBON_Y = -4.0f;
    static constexpr float READOUT_RATES_Y = -46.0f;
    // The readout's plate fits its text: at most this wide, wrapping longer texts.
    static constexpr float READOUT_MAX_WIDTH = 360.0f;
    static constexpr float READOUT_PADDING_X = 10.0f;
    static constexpr float READOUT_PADDING_Y = 6.0f;

    // Carbon stocks where the three stages begin and end.
    static constexpr std::array<float, 4> SCENE_DIVIDING_LINES = {0.0f, 20000.0f, 60000.0f, 100000.0f};

    // Reads the game's storage and construction manager, the screen's area and its audio panel
    // (which must implement panels::IMusicPlayer).
    template <class PlayScreen>
    void postTemplateInitialization(PlayScreen& playScreen) {
        auto& context = *playScreen.game->idleGameplayExport().gameplayContext;
        storageManager = context.storageManager.get();
        constructionManager = context.constructionManager.get();
        currentArea = [&playScreen]() -> std::string { return playScreen.area(); };
        audioManager = playScreen.audioManager;
        language = playScreen.game->idleGameplayExport().language.value_or(Language::EN);
        if constexpr (requires { playScreen.game->playerSettings().current(); }) {
            settings = &playScreen.game->playerSettings().current();
        }
    }

    void SetCarbonBarValue(float value);
    void SetGovernmentBarValue(float rate);
    void SetEnvironmentalBarValue(float rate);

    // Shows or hides the number of a bar; hiding another bar's readout than the one shown does nothing.
    void showReadout(Readout which, bool shown);
    Readout shownReadout() const { return readout.shown; }
    // The readout's line for a bar, from the running game.
    std::string readoutLine(Readout which) const;

    void onLogicFrame() override;
    void onGameAreaChange(const std::optional<std::string>& last, const std::string& current) override;

    // What the panel reads of its play screen.
    StorageManager* storageManager = nullptr;
    ConstructionManager* constructionManager = nullptr;
    std::function<std::string()> currentArea;
    panels::IMusicPlayer* audioManager = nullptr;
    Language language = Language::EN;
    // The number display; full digits without settings.
    const PlayerSettings* settings = nullptr;
    // The player's access choices; none: colour alone.
    const AccessChoices* access = nullptr;
    // The carbon stage's word (also in the readout).
    static std::string_view stageWord(int64_t carbon, Language language);

    // Scene values.
    std::array<engine::SceneObject*, 3> carbonBars{};
    engine::SceneObject* carbonStateIcons = nullptr;
    std::array<engine::SpritePtr, 3> carbonStateIconsSprite;
    std::array<float, 4> carbonBarDividingLines = SCENE_DIVIDING_LINES;
    engine::SceneObject* GovernmentBar = nullptr;
    engine::SceneObject* EnvironmentalBar = nullptr;
    // Optional in the scene: without it the bars tell nothing.
    ReadoutPlate<Readout> readout;

    std::array<float, 3> barsWidth{0.0f, 0.0f, 0.0f};
    float carbonBarMaxValue = 0.0f;
    float carbonBarMinValue = 0.0f;
    int carbonNowState = 0;
    // Weak: a replaced actor leaves its bar unchanged instead of being read after it is gone.
    std::weak_ptr<BaseConstruction> governmentConstruction;
    std::weak_ptr<BaseConstruction> organizationConstruction;

protected:
    void onCreated() override;
    void onFirstFrame() override;

private:
    void carbonBarInit();
    void showStateWords();
    static void setLineFill(engine::SceneObject* bar, float rate);
    engine::Image* barImage(int stage) const;
    void refreshReadout();
};

// Sets the bars every fixed step from its own values, for trying the bars by hand in a scene.
class StatusBarTest : public engine::Component {
public:
    float value = 0.0f;
    float rate1 = 0.0f;
    float rate2 = 0.0f;
    StatusBarController* statusBarController = nullptr;

protected:
    void onFixedStep(double stepSeconds) override;
};
