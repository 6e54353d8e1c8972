#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Map/CameraController.h"
#include "Map/Cell.h"
#include "Map/MapController.h"
#include "Map/MapHostFakes.h"
#include "Map/MapInterfaces.h"
#include "engine/EngineTestFixture.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IFrontend.h"
#include "sim/SimGame.h"

namespace maptest {

// Stands in for the construction board panel: records what the map asks of it.
class RecordingBoardHost : public Map::IMapBoardHost {
public:
    struct Call {
        std::string operation;
        std::shared_ptr<BaseConstruction> construction;
        bool isupdating = false;
    };
    void CallBoard(const std::shared_ptr<BaseConstruction>& construction, bool isupdating) override {
        calls.push_back({"CallBoard", construction, isupdating});
    }
    void CloseBoard() override { calls.push_back({"CloseBoard", nullptr, false}); }
    void boardCheckRecall(const std::shared_ptr<BaseConstruction>& construction) override {
        calls.push_back({"boardCheckRecall", construction, false});
    }
    std::vector<Call> calls;
};

class RecordingFrontend : public IFrontend {
public:
    std::vector<std::string> fileGetChilePathNames(const std::string&) override { return {}; }
    std::string fileGetContent(const std::string&) override { return {}; }
    void log(const std::string& logTag, const std::string& message) override {
        lines.push_back("[" + logTag + "] " + message);
    }
    std::vector<std::string> lines;
};

// A play scene holding only the island map, over a real gameplay core loaded with a stage's starter
// map, wired as the play screen wires it, on the engine's headless test harness.
class IslandMapTest : public enginetest::EngineTest {
protected:
    static constexpr int STAGE_1 = 0;
    static constexpr int STAGE_2 = 1;
    static constexpr int STAGE_3 = 2;
    static constexpr const char* PLAY_SCENE = "GamePlayScene";
    static constexpr const char* MAP_OBJECT = "IslandMap";

    void configure(engine::ApplicationConfig& config) override { config.runsOnAndroid = android; }

    // Loads the stage (0 to 2), builds the scene (extra adds more objects), wires the map and announces
    // the area, then runs one frame so that the placeholders the first build destroyed are gone.
    void startMap(int stageIndex, const std::function<void(engine::SceneBuilder&)>& extra = {});

    IdleGameplayContext& context() { return game->context(); }
    // Running constructions of the island area that are not the two actors.
    std::vector<std::shared_ptr<BaseConstruction>> cellConstructions();
    std::shared_ptr<BaseConstruction> firstOfKind(const std::string& prototypeId);
    Map::Cell& cellOf(const BaseConstruction& construction);
    engine::Vec2 screenPointOf(const Map::Cell& cell);
    engine::Vec3 cameraPosition() const;
    // The point the camera looks at.
    engine::Vec2 lookedAt() const;
    bool onBoard(engine::Vec2 worldPoint);
    // Buys a construction on the cell of `place` and runs a logic frame so that it lands.
    std::shared_ptr<BaseConstruction> buyOn(const std::string& prototypeId, const BaseConstruction& place);
    void runLogicFrame() { game->gameplay->onLogicFrame(); }
    void click(engine::Vec2 screenPoint) {
        inject().click(screenPoint);
        step();
    }
    std::vector<RecordingBoardHost::Call> boardCallsNamed(const std::string& operation) const;
    void setPointerOverUi(bool over);

    bool android = false;
    // Off: the assets root already holds the map's pictures.
    bool useStandInArt = true;
    std::ostringstream sink;
    std::unique_ptr<SimGame> game;
    RecordingBoardHost board;
    RecordingEffects effects;
    RecordingFrontend frontend;
    FakeGame fakeGame;
    FakePlayScreen screen;
    Map::MapController* map = nullptr;
    Map::CameraController* cameraController = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace maptest
