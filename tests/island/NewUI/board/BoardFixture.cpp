/*
 * Brings up the scene the board tests share and implements their helpers. Starting creates the
 * simulated game first, then the scene with map and boards, and last joins the two through fake
 * host objects that point at members of the fixture. The helpers then reach the core through the
 * game's context and the boards through the manager found in the scene, so none of them may run
 * before the start. Display frames and logic frames are advanced separately, which lets a test
 * look at the state between a request and its effect.
 */
#include "BoardFixture.h"

#include <filesystem>
#include <stdexcept>

#include "DemoGameCore/logic/Identifiers.h"
#include "Map/IslandMapArt.h"
#include "Map/IslandMapScene.h"
#include "NewUI/board/ConstructionBoardPanel.h"
#include "engine/UiTestSupport.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/resource/StorageManager.h"

namespace boardtest {

void BoardTest::start(Language language) {
    game = std::make_unique<SimGame>(11, sink, sink, false, std::nullopt, language);
    game->saveHandler->gameplayLoadOrStarter(0);

    engine::Resources& resources = app().resources();
    // The default font is set before the scene is described and started, so the text elements
    // built later can find it.
    resources.setDefaultFont(resources.font({"fonts/wqy-microhei.ttc", enginetest::SYSTEM_FONT}));
    scene("GamePlayScene", [](engine::SceneBuilder& s) {
        const Map::IslandMapArt mapArt = Map::loadIslandMapArt(s.resources());
        s.object("IslandMap", [&](engine::ObjectBuilder& root) { Map::buildIslandMap(root, mapArt); });
        const NewUI::BoardArt boardArt = NewUI::loadBoardArt(s.resources());
        s.object("Canvas", [&](engine::ObjectBuilder& canvas) {
            canvas.with<engine::Canvas>();
            NewUI::buildConstructionBoards(canvas, boardArt);
        });
    });
    app().start();
    // The components are looked up only after the application has started, and the path must match
    // the object names given to the builder above.
    manager = &app()
                   .scene()
                   .require("Canvas/" + std::string(NewUI::CONSTRUCTION_BOARDS_NAME))
                   .requireComponent<BoardManager>();
    map = &app().scene().require("IslandMap").requireComponent<Map::MapController>();

    // The fakes hold raw pointers to the game, the manager and each other. They are assigned to
    // fixture members rather than locals, so those addresses stay valid for the whole test.
    fakeGame = FakeGame{game->gameplay.get(), &game->frontend};
    screen = FakePlayScreen{&fakeGame, GameArea::AREA_SINGLE, manager, &effects};
    manager->postTemplateInitialization(screen);
    map->postTemplateInitialization(screen);
    // The map is hooked up to the core's events by hand, then told of its first area with no
    // previous one. The closing step gives the scene one display frame before a test looks at it.
    context().eventManager->registerListener(map);
    map->onGameAreaChange(std::nullopt, GameArea::AREA_SINGLE);
    step();
}

// Throws instead of returning null, so a missing kind ends the test with a readable message and
// callers may dereference the result directly.
std::shared_ptr<BaseConstruction> BoardTest::firstOfKind(const std::string& prototypeId) {
    const auto ofKind = context().constructionManager->getConstructionsOfPrototype(prototypeId);
    if (ofKind.empty()) throw std::logic_error("no construction of kind " + prototypeId);
    return ofKind.front();
}

std::shared_ptr<BaseConstruction> BoardTest::buyOn(const std::string& prototypeId,
                                                   const BaseConstruction& place) {
    // The position is copied before the purchase, because the construction standing there is
    // replaced. The frame after the purchase is what lands the new one, so the final lookup
    // returns it and not `place`.
    const GridPosition position = place.position();
    ConstructionManager& constructions = *context().constructionManager;
    if (!constructions.canBuyInstanceOfPrototype(prototypeId, position)) {
        throw std::logic_error("cannot buy " + prototypeId + " at " + position.toShowText());
    }
    constructions.buyInstanceOfPrototype(prototypeId, position);
    runLogicFrame();
    return constructions.getConstructionAt(position);
}

int64_t BoardTest::resource(const std::string& type) {
    return context().storageManager->getResourceNumOrZero(type);
}

void BoardTest::setResource(const std::string& type, int64_t amount) {
    StorageManager& storage = *context().storageManager;
    // The storage is changed by differences, so the present amount is taken out first and the
    // wanted one added after: from 250 to 1000 it goes 250, 0, 1000.
    storage.modifyAllResourceNum(ResourcePairs{{type, storage.getResourceNumOrZero(type)}}, false);
    storage.modifyAllResourceNum(ResourcePairs{{type, amount}}, true);
}

bool BoardTest::stepUntilRested(int boardId) {
    for (int i = 0; i < 120; ++i) {
        step();
        // Both conditions are needed: a board that was never called has no running glide either,
        // and a gliding board may already be close to its goal. At least one frame passes before
        // the first check.
        if (!manager->isRoutineRunning(BoardManager::APPEAR_MOVE) &&
            (board(boardId).localPosition() - manager->boardPrintPos).lengthSquared() <
                BoardManager::ARRIVAL_DISTANCE_SQUARED) {
            return true;
        }
    }
    return false;
}

void BoardTest::clickOnScreen(engine::Button& button) {
    const engine::ScreenRect rect = button.requireComponent<engine::UiRect>().screenRect();
    // The click goes in as screen input at the button's centre instead of calling the button, so a
    // press on a disabled button can be tested too. The step lets the input be handled.
    inject().click({rect.x + rect.width / 2, rect.y + rect.height / 2});
    step();
}

std::string BoardTest::screenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(VERDALO_TEST_OUTPUT_DIR) / "boards";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    app().captureFrame().savePng(file);
    return file.string();
}

const std::string& textOf(engine::Text* text) {
    // A null pointer becomes an exception, which fails one test instead of crashing the whole run.
    if (text == nullptr) throw std::logic_error("no text element");
    return text->text();
}

}  // namespace boardtest
