#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Map/MapInterfaces.h"
#include "NewUI/board/BoardController.h"
#include "NewUI/board/BoardForecast.h"
#include "NewUI/board/BoardKeys.h"
#include "NewUI/board/BoardTextSize.h"
#include "NewUI/board/BulkToggle.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "gamelib/resource/ResourcePack.h"

class BaseConstruction;
namespace engine {
class Button;
}  // namespace engine

namespace NewUI {
class DesertController;
class FactoryController;
class ForestController;
class IdleFieldController;
class LakeController;
class VerginController;
}  // namespace NewUI

// The construction board panel: decides which board is shown, glides it in and out, and keeps the
// shown board refreshed at every fixed engine step. Its boards are children of its object.
class BoardManager : public engine::Component, public Map::IMapBoardHost {
public:
    static constexpr std::size_t BOARD_COUNT = 7;
    static constexpr int FOREST_BOARD = 1;
    static constexpr int FACTORY_BOARD = 2;
    static constexpr int IDLE_FIELD_BOARD = 3;
    static constexpr int VERGIN_BOARD = 4;
    static constexpr int LAKE_BOARD = 5;
    static constexpr int DESERT_BOARD = 6;
    // The boards by board id; entry 0 is a placeholder the panel never shows or hides.
    static constexpr std::array<std::string_view, BOARD_COUNT> BOARD_NAMES = {
        "PlaceholderBoard", "ForestBoard", "FactoryBoard", "IdleFieldBoard",
        "VerginBoard",      "LakeBoard",   "DesertBoard"};
    // Routine names; stopping a name stops every routine of it.
    static constexpr std::string_view APPEAR_MOVE = "boardAppearMove";
    static constexpr std::string_view DISAPPEAR_MOVE = "boardDisappearMove";
    static constexpr std::string_view FORCE_UPDATE = "ForceBoardUpdate";
    // Glides: critically damped, no speed limit.
    static constexpr float SMOOTH_TIME_SECONDS = 0.05f;
    // Squared distance under which a glide has arrived.
    static constexpr float ARRIVAL_DISTANCE_SQUARED = 1e-10f;

    // The board id of a prototype id, or 0 when it has no board.
    static int boardIdOf(const std::string& prototypeId);
    // The amounts of the pack's modified values in order; empty for a missing pack or values.
    static std::vector<int64_t> buildOnePack(const std::optional<ResourcePack>& pack);
    static std::vector<int64_t> buildOnePack(const ResourcePack* pack);
    // The pack, or nullptr when there is none (without copying it).
    static const ResourcePack* packOf(const std::optional<ResourcePack>& pack) {
        return pack ? &*pack : nullptr;
    }

    // Wires the panel to its play screen: the game's gameplay export and the screen's current
    // area, then the six controllers, forest to desert. A template so that this target needs no
    // play screen header; the screen gives `game->idleGameplayExport()` and `area()`.
    template <class PlayScreen>
    requires requires(PlayScreen& screen) { screen.game->idleGameplayExport(); }
    void postTemplateInitialization(PlayScreen& playScreen) {
        NewUI::BoardParent link;
        link.gameplayExport = &playScreen.game->idleGameplayExport();
        link.area = [&playScreen]() -> const std::string& { return playScreen.area(); };
        if constexpr (requires { playScreen.game->playerSettings().current(); }) {
            link.settings = &playScreen.game->playerSettings().current();
        }
        if constexpr (requires { playScreen.logicFrameHelper->clockCount(); }) {
            link.logicClock = [&playScreen]() -> int64_t {
                return playScreen.logicFrameHelper ? playScreen.logicFrameHelper->clockCount() : 0;
            };
        }
        if constexpr (requires { playScreen.game->accessChoices(); }) {
            link.access = &playScreen.game->accessChoices();
        }
        if constexpr (requires { playScreen.game->makeForecastService(); }) {
            link.makeForecastService = [&playScreen] { return playScreen.game->makeForecastService(); };
        }
        postTemplateInitialization(link);
    }
    void postTemplateInitialization(const NewUI::BoardParent& link);

    void CallBoard(const std::shared_ptr<BaseConstruction>& construction, bool isupdating) override;
    void CloseBoard() override;
    void boardCheckRecall(const std::shared_ptr<BaseConstruction>& construction) override;

    int boardOfNow = 0;
    std::shared_ptr<BaseConstruction> boardData;
    // Scene values: where a board starts gliding in and glides out to, and where a shown board
    // rests (local positions of the boards, which are the UI anchored positions).
    engine::Vec3 boardBirthPos;
    engine::Vec3 boardPrintPos;
    engine::Vec3 moveVelocity;
    NewUI::BoardParent parent;

    // Found under the panel's object when it is created.
    std::array<engine::SceneObject*, BOARD_COUNT> cellDetailBoards{};
    NewUI::ForestController* forestController = nullptr;
    NewUI::FactoryController* factoryController = nullptr;
    NewUI::IdleFieldController* idleFieldController = nullptr;
    NewUI::VerginController* verginController = nullptr;
    NewUI::LakeController* lakeController = nullptr;
    NewUI::DesertController* desertController = nullptr;

    // The controller of a board id (1 to 6), or nullptr.
    NewUI::BoardController* controllerOf(int boardId) const;

    // The shown board's forecasts, and how many constructions the boards' actions take: both kept
    // as last set from board to board.
    NewUI::BoardForecast forecast;
    NewUI::BulkChoice bulkChoice = NewUI::BulkChoice::ONE;

    // The open board's button that `key` presses, or nullptr where it has none.
    engine::Button* buttonOfKey(NewUI::BoardKey key) const;
    // Presses it as a click would; false when there is none, or it is hidden or grey.
    bool pressKey(NewUI::BoardKey key);
    // The player's text size on the boards (1 as built).
    void setTextScale(float scale) { textSize.setScale(scale); }
    float textScale() const { return textSize.scale(); }
    // Lifts every board's forecast section this far above the board's bottom (0 to rest on it), so
    // that a larger quest panel below leaves it whole.
    void setForecastLift(float units);
    float forecastLift() const { return forecastLift_; }

protected:
    void onCreated() override;
    // Where there are no threads, the forecasts run here, a slice per display frame.
    void onFrame(double deltaSeconds) override;

private:
    void boardAppear(int boardId, const std::shared_ptr<BaseConstruction>& construction);
    void startAppearMove(int boardId);
    void startDisappearMove(int boardId);
    void startForceBoardUpdate(const std::shared_ptr<BaseConstruction>& construction);
    // One smoothing step of a board towards a target; true once it has arrived (before moving).
    bool glideStep(engine::SceneObject& board, engine::Vec3 target, double stepSeconds);

    NewUI::BoardTextSize textSize;
    float forecastLift_ = 0.0f;
    void placeForecastSections();
};
