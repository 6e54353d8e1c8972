#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/context/Language.h"
#include "gamelib/event/EventListeners.h"
#include "gamelib/portable/NumberNotation.h"
#include "gamelib/portable/OrderedMap.h"
#include "gamelib/save/PlayerSettings.h"
#include "panels/BarReadout.h"

class ConstructionManager;
class IGameDictionary;
class StorageManager;

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The coin and wood rows: each amount with its change over the last second, coloured by sign, a debt
// drawn in the loss colour. A hover or a tap on a row tells its income per second by kind.
class StockManager : public engine::Component, public IOneFrameResourceChangeListener {
public:
    static constexpr std::string_view MONEY_TEXT_PATH = "Money/Amount";
    static constexpr std::string_view MONEY_CHANGE_TEXT_PATH = "Money/Change";
    static constexpr std::string_view WOOD_TEXT_PATH = "Wood/Amount";
    static constexpr std::string_view WOOD_CHANGE_TEXT_PATH = "Wood/Change";
    // The rows that tell more on a hover or a tap, and the plate beside the panel that tells it.
    static constexpr std::string_view MONEY_ROW_PATH = "Money";
    static constexpr std::string_view WOOD_ROW_PATH = "Wood";
    static constexpr std::string_view READOUT_PATH = "Readout";
    static constexpr std::string_view READOUT_TEXT_NAME = "Text";
    static constexpr float READOUT_MAX_WIDTH = 360.0f;
    enum class Readout : int { NONE, COINS, WOOD };
    // Logic frames summed for the change: one second at 30 logic frames per second.
    static constexpr std::size_t CHANGE_WINDOW_FRAMES = 30;
    // Canvas units between an amount and its change, at the scene's font size.
    static constexpr float CHANGE_GAP = 6.0f;

    template <class PlayScreen>
    void postTemplateInitialization(PlayScreen& parent) {
        wire(*playScreenStorage(parent));
        IdleGameplayExport& gameplay = parent.game->idleGameplayExport();
        constructionManager = gameplay.gameplayContext->constructionManager.get();
        dictionary = gameplay.gameDictionary;
        language = gameplay.language.value_or(Language::EN);
        if constexpr (requires { parent.game->playerSettings().current(); }) {
            settings = &parent.game->playerSettings().current();
        }
    }
    // Stores the storage and builds the rows' lists and map.
    void wire(StorageManager& storage);

    void onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                          const ResourceHistoryMap& deltaHistoryMap) override;
    void updateStock(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                     const ResourceHistoryMap& deltaHistoryMap);

    // The change text of a delta: "(+12)", "(-7)", or empty for 0; "(+1.23K)" in short notation.
    static std::string changeText(int64_t delta, NumberNotation notation = NumberNotation::FULL);

    // Shows or hides a row's readout; hiding another row's readout than the one shown does nothing.
    void showReadout(Readout which, bool shown);
    Readout shownReadout() const { return readout.shown; }
    // What a row tells: the income per second by kind, and for a debt where it came from.
    std::string readoutText(Readout which) const;

    // Scene values.
    engine::Text* moneyText = nullptr;
    engine::Text* woodText = nullptr;
    engine::Text* moneyChangeText = nullptr;
    engine::Text* woodChangeText = nullptr;
    engine::Colour addColor{0.31f, 0.62f, 0.25f, 1.0f};
    engine::Colour minusColor{0.78f, 0.27f, 0.23f, 1.0f};

    std::vector<engine::Text*> moneyTexts;
    std::vector<engine::Text*> woodTexts;
    OrderedMap<std::string, std::vector<engine::Text*>> nodeMap;
    StorageManager* storageManager = nullptr;
    // For the readouts: who makes what, and the kinds' names in the run's language.
    const ConstructionManager* constructionManager = nullptr;
    IGameDictionary* dictionary = nullptr;
    Language language = Language::EN;
    // Optional in the scene: without it the rows tell nothing more.
    ReadoutPlate<Readout> readout;
    // The scene's font sizes of the amounts and the changes, taken when wired: a row shrinks from them.
    float amountFontSize = 0.0f;
    float changeFontSize = 0.0f;
    // The amounts' own colour, taken when wired: a debt is drawn in minusColor instead.
    engine::Colour amountColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The number display; full digits without settings.
    const PlayerSettings* settings = nullptr;

protected:
    void onCreated() override;

private:
    template <class PlayScreen>
    static StorageManager* playScreenStorage(PlayScreen& parent) {
        return parent.game->idleGameplayExport().gameplayContext->storageManager.get();
    }
    void nodeUpdate(engine::Text& thiz, engine::Text& sub, int64_t delta, int64_t amout) const;
    // Puts the change right after the amount's drawn width, both shrunk together when the two do not
    // fit in the row beside the icon.
    void layoutRow(engine::Text& amount, engine::Text& change);
    void refreshReadout();
    std::string incomeLines(const std::string& resource, bool english) const;

    // What a row was last laid out for: the same texts in the same room lay out the same, and
    // measuring them (shaping their glyphs) each logic frame was most of a resting frame's cost.
    struct RowLayout {
        std::string amount;
        std::string change;
        float room = -1.0f;
    };
    std::map<const engine::Text*, RowLayout> laidOut_;
};
