#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "Map/MapController.h"
#include "Map/MapHostFakes.h"
#include "Map/MapInterfaces.h"
#include "NewUI/board/BoardManager.h"
#include "engine/EngineTestFixture.h"
#include "gamelib/construction/BaseConstruction.h"
#include "sim/SimGame.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace boardtest {

using maptest::FakeGame;
using maptest::FakePlayScreen;
using maptest::RecordingEffects;

// A play scene with the island map and the construction boards on the generated art, over a real
// game on stage 1, wired as the play screen wires them. Logic frames run only when a test asks.
class BoardTest : public enginetest::EngineTest {
protected:
    void configure(engine::ApplicationConfig& config) override { config.assetsRoot = VERDALO_ASSETS_DIR; }
    void start(Language language = Language::EN);

    IdleGameplayContext& context() { return game->context(); }
    BoardManager& boards() { return *manager; }
    engine::SceneObject& board(int boardId) { return *manager->cellDetailBoards.at(boardId); }
    std::shared_ptr<BaseConstruction> firstOfKind(const std::string& prototypeId);
    // Buys a construction on the cell of `place` straight through the core and lands it.
    std::shared_ptr<BaseConstruction> buyOn(const std::string& prototypeId, const BaseConstruction& place);
    void runLogicFrame() { game->gameplay->onLogicFrame(); }
    int64_t resource(const std::string& type);
    void setResource(const std::string& type, int64_t amount);
    // Display frames until the shown board rests (at most two seconds); false if it never did.
    bool stepUntilRested(int boardId);
    // Clicks a button where it is on screen, as the player would.
    void clickOnScreen(engine::Button& button);
    // Writes the current frame under the test output folder and returns its path.
    std::string screenshot(const std::string& name);

    std::ostringstream sink;
    std::unique_ptr<SimGame> game;
    RecordingEffects effects;
    FakeGame fakeGame;
    FakePlayScreen screen;
    BoardManager* manager = nullptr;
    Map::MapController* map = nullptr;
};

const std::string& textOf(engine::Text* text);

}  // namespace boardtest
