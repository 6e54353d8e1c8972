/*
 * Sets up an island map over a running gameplay core, then lets tests buy, look up cells and read
 * the camera. startMap must come first, because it fills the game, map and camera members that the
 * helpers dereference. Changes made through the core reach the map on a logic frame, while input
 * and animation need an engine step, so the helpers keep the two apart.
 */
#include "IslandMapFixture.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "Map/IslandMapScene.h"
#include "MapStandInArt.h"
#include "engine/render/Camera.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/event/EventManager.h"

namespace maptest {

void IslandMapTest::startMap(int stageIndex, const std::function<void(engine::SceneBuilder&)>& extra) {
    if (useStandInArt) writeMapStandInArt(assetsFolder());
    game = std::make_unique<SimGame>(7, sink, sink, false, std::nullopt, Language::EN);
    game->saveHandler->gameplayLoadOrStarter(stageIndex);

    scene(PLAY_SCENE, [extra](engine::SceneBuilder& s) {
        const Map::IslandMapArt art = Map::loadIslandMapArt(s.resources());
        s.object(MAP_OBJECT, [&](engine::ObjectBuilder& root) { Map::buildIslandMap(root, art); });
        if (extra) extra(s);
    });
    // The lookups below need the objects that the scene callback builds, so the application has to
    // start first.
    app().start();
    engine::SceneObject& mapObject = app().scene().require(MAP_OBJECT);
    map = &mapObject.requireComponent<Map::MapController>();
    cameraController = &mapObject.requireComponent<Map::CameraController>();
    camera = cameraController->mainCamera;

    // The fakes hold raw pointers to fixture members, so filling them in place keeps the map's
    // view of the game, board and effects valid for the whole test.
    fakeGame = FakeGame{game->gameplay.get(), &frontend};
    screen = FakePlayScreen{&fakeGame, GameArea::AREA_SINGLE, &board, &effects};
    map->postTemplateInitialization(screen);
    // Registered before the first area change, so that construction events raised by later logic
    // frames also reach the map.
    context().eventManager->registerListener(map);
    map->onGameAreaChange(std::nullopt, GameArea::AREA_SINGLE);
    step();
}

// Keeps the manager's order, which the test of the logged names relies on.
std::vector<std::shared_ptr<BaseConstruction>> IslandMapTest::cellConstructions() {
    std::vector<std::shared_ptr<BaseConstruction>> kept;
    for (const auto& c :
         context().constructionManager->getAreaControlableConstructionsOrEmpty(GameArea::AREA_SINGLE)) {
        if (c->prototypeId() != ConstructionPrototypeId::GOVERNMENT &&
            c->prototypeId() != ConstructionPrototypeId::ORGANIZATION) {
            kept.push_back(c);
        }
    }
    return kept;
}

// Throws on an empty result, so callers may dereference the pointer without a check.
std::shared_ptr<BaseConstruction> IslandMapTest::firstOfKind(const std::string& prototypeId) {
    const auto ofKind = context().constructionManager->getConstructionsOfPrototype(prototypeId);
    if (ofKind.empty()) throw std::logic_error("no construction of kind " + prototypeId);
    return ofKind.front();
}

Map::Cell& IslandMapTest::cellOf(const BaseConstruction& construction) {
    Map::Cell* cell = map->cellAt(construction.position());
    if (cell == nullptr) throw std::logic_error("no cell at " + construction.position().toShowText());
    return *cell;
}

// Holds for the current camera position only; ask again after the camera has moved.
engine::Vec2 IslandMapTest::screenPointOf(const Map::Cell& cell) {
    return camera->worldToScreen(cell.sceneObject().worldPosition().xy());
}

engine::Vec3 IslandMapTest::cameraPosition() const {
    return camera->sceneObject().worldPosition();
}

// The camera stands off its target by pointSkew, so the skew is taken away again.
engine::Vec2 IslandMapTest::lookedAt() const {
    return cameraPosition().xy() - cameraController->pointSkew;
}

bool IslandMapTest::onBoard(engine::Vec2 worldPoint) {
    return app().scene().physics().overlapPoint(worldPoint) != nullptr;
}

std::shared_ptr<BaseConstruction> IslandMapTest::buyOn(const std::string& prototypeId,
                                                       const BaseConstruction& place) {
    const GridPosition position = place.position();
    ConstructionManager& manager = *context().constructionManager;
    if (!manager.canBuyInstanceOfPrototype(prototypeId, position)) {
        throw std::logic_error("cannot buy " + prototypeId + " at " + position.toShowText());
    }
    manager.buyInstanceOfPrototype(prototypeId, position);
    // The new construction is looked up after this frame, since the purchase takes effect there.
    runLogicFrame();
    return manager.getConstructionAt(position);
}

std::vector<RecordingBoardHost::Call> IslandMapTest::boardCallsNamed(const std::string& operation) const {
    std::vector<RecordingBoardHost::Call> found;
    for (const auto& call : board.calls) {
        if (call.operation == operation) found.push_back(call);
    }
    return found;
}

// The hook ignores the point, so the whole screen counts as UI until it is set again.
void IslandMapTest::setPointerOverUi(bool over) {
    app().input().setPointerOverUiHook([over](engine::Vec2) { return over; });
}

}  // namespace maptest
