// Building the board from the gameplay core and keeping the cells in step with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "DemoGameCore/logic/Identifiers.h"
#include "IslandMapFixture.h"
#include "Map/CellDebugLabel.h"
#include "Map/SpriteLoader.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ExistenceComponent.h"

namespace maptest {
namespace {

using Id = ConstructionPrototypeId;
using testing::HasSubstr;
using testing::Not;

// What one stage must produce: the number of cells, the key of its island picture and the world
// position of that picture.
struct StageCase {
    int stageIndex;
    std::size_t cells;
    const char* stageId;
    float islandX, islandY;
};

class FirstBuild : public IslandMapTest, public testing::WithParamInterface<StageCase> {};

// Compares the map with the core from both sides. The counts must agree, each cell must sit where
// its construction's grid position says, and each expected construction must be shown.
TEST_P(FirstBuild, MakesOneCellPerIslandConstructionAndStartsTheCamera) {
    const StageCase& stage = GetParam();
    // This callback runs after the map object has been built, so the cell root can already be
    // found by its path.
    startMap(stage.stageIndex, [](engine::SceneBuilder& s) {
        // Whatever the scene leaves under the cell root is not part of the board.
        engine::ObjectBuilder(s.scene().require("IslandMap/CellRoot"))
            .child("placeholder")
            .with<engine::BoxCollider>(engine::Vec2{50.0f, 50.0f});
    });
    EXPECT_EQ(app().scene().find("IslandMap/CellRoot/placeholder"), nullptr);

    // Taken from the construction manager and not from the map, so the expectation does not depend
    // on the code under test.
    const auto expected = cellConstructions();
    ASSERT_EQ(expected.size(), stage.cells);
    EXPECT_EQ(map->cellCount(), stage.cells);
    const auto cells = map->cellRoot->getComponentsInChildren<Map::Cell>();
    ASSERT_EQ(cells.size(), stage.cells);
    // A set drops duplicates. With 80 cells and 80 expected constructions that are all found in
    // it, no construction can be shown twice.
    std::set<const BaseConstruction*> shown;
    for (const Map::Cell* cell : cells) {
        ASSERT_NE(cell->construction, nullptr);
        shown.insert(cell->construction.get());
        const GridPosition p = cell->construction->position();
        EXPECT_EQ(map->cellAt(p), cell);
        EXPECT_EQ(cell->sceneObject().worldPosition(), Map::MapController::CalculatePosition(p.x, p.y));
        EXPECT_EQ(cell->sceneObject().layer(), Map::MapController::CELL_LAYER);
    }
    for (const auto& c : expected) EXPECT_TRUE(shown.contains(c.get())) << c->position().toShowText();
    // The two actors belong to the area and have grid positions too, yet they must get no cell.
    for (const auto& actor : {firstOfKind(Id::GOVERNMENT), firstOfKind(Id::ORGANIZATION)}) {
        EXPECT_FALSE(shown.contains(actor.get()));
        EXPECT_EQ(map->cellAt(actor->position()), nullptr);
    }

    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_EQ(cameraPosition(), (engine::Vec3{0.0f, 0.0f, -10.0f}));
    EXPECT_TRUE(cameraController->isInitialized());
    const engine::SceneObject& island = *cameraController->island;
    EXPECT_EQ(island.worldPosition(), (engine::Vec3{stage.islandX, stage.islandY, 0.0f}));
    // The picture is chosen by stage id, so the pointer is compared with the entry stored under
    // that key.
    EXPECT_EQ(island.requireComponent<engine::SpriteRenderer>().sprite(),
              *map->islandPictures.findValue(stage.stageId));
    EXPECT_FALSE(map->focusCircle->activeSelf());
}

// Rebuilds the log line by hand: the names are joined by commas with none in front of the first,
// so three constructions a, b and c end the line with "a,b,c".
TEST_P(FirstBuild, LogsTheNamesOfTheCellConstructionsInOrder) {
    startMap(GetParam().stageIndex);
    std::string expected = "[MapController] MapController change to: ";
    bool first = true;
    for (const auto& c : cellConstructions()) {
        expected += (first ? "" : ",") + c->name;
        first = false;
    }
    // One build logs one line. Asserting the count also guards the access to the first line below.
    ASSERT_EQ(frontend.lines.size(), 1u);
    EXPECT_EQ(frontend.lines[0], expected);
    EXPECT_THAT(frontend.lines[0], Not(HasSubstr(firstOfKind(Id::GOVERNMENT)->name)));
    EXPECT_THAT(frontend.lines[0], Not(HasSubstr(firstOfKind(Id::ORGANIZATION)->name)));
}

// The last argument names each run after its stage id, so a failure shows STAGEID_2 instead of a
// bare index.
INSTANTIATE_TEST_SUITE_P(Stages, FirstBuild,
                         testing::Values(StageCase{0, 80, "STAGEID_1", 0.3f, -1.4f},
                                         StageCase{1, 60, "STAGEID_2", 0.0f, -0.85f},
                                         StageCase{2, 74, "STAGEID_3", 0.0f, -1.4f}),
                         [](const auto& info) { return std::string(info.param.stageId); });

class MapBuild : public IslandMapTest {};

TEST_F(MapBuild, GroundCellsShowTheirKindsPicture) {
    startMap(STAGE_1);
    const Map::SpriteLoader& sprites = map->sprites();
    // Covers the four kinds of ground that the first stage starts with. A further kind in the
    // starter map would fail the contains check below.
    const std::map<std::string, engine::SpritePtr> pictures = {{Id::DIRT, sprites.field[0]},
                                                               {Id::RUBBISH, sprites.field[1]},
                                                               {Id::DESERT, sprites.desert},
                                                               {Id::LAKE, sprites.lake}};
    for (const auto& c : cellConstructions()) {
        SCOPED_TRACE(c->prototypeId() + " at " + c->position().toShowText());
        // Checked first because at() throws on a missing key, which would hide the traced kind and
        // position.
        ASSERT_TRUE(pictures.contains(c->prototypeId()));
        EXPECT_EQ(cellOf(*c).upperRenderer->sprite(), pictures.at(c->prototypeId()));
    }
    // The four ground pictures and the four growth stages are all different.
    const std::set<engine::SpritePtr> distinct = {sprites.field[0],  sprites.field[1],  sprites.desert,
                                                  sprites.lake,      sprites.forest[0], sprites.forest[1],
                                                  sprites.forest[2], sprites.forest[3]};
    // Equal pointers collapse in a set, so a size of eight means that no two slots share a
    // picture. One of the eight could still be null, hence the second check.
    EXPECT_EQ(distinct.size(), 8u);
    EXPECT_EQ(distinct.count(nullptr), 0u);
}

// A purchase must change one cell in place: the same cell object takes over the new construction,
// and the others keep theirs.
TEST_F(MapBuild, ABoughtForestRepointsOnlyItsCellAndRecallsTheBoard) {
    startMap(STAGE_1);
    const auto land = firstOfKind(Id::DIRT);
    Map::Cell& cell = cellOf(*land);
    // Raw pointers are enough here, since the old constructions are compared by address and not
    // dereferenced.
    std::map<const Map::Cell*, const BaseConstruction*> before;
    for (const auto& [position, c] : map->constructionControlNodes) before[c] = c->construction.get();
    const std::size_t children = map->cellRoot->childCount();

    const auto forest = buyOn(Id::SMALL_TREE, *land);
    ASSERT_EQ(forest->prototypeId(), Id::SMALL_TREE);
    EXPECT_EQ(cell.construction, forest);
    EXPECT_TRUE(cell.isRoutineRunning(Map::Cell::TREE_GROW_ROUTINE));
    // The stage is worked out from the forest's own proficiency, so the test does not depend on
    // the value a new forest starts with.
    EXPECT_EQ(cell.upperRenderer->sprite(),
              map->sprites().forest[Map::Cell::forestStageOf(forest->saveData.proficiency)]);
    for (const auto& [position, c] : map->constructionControlNodes) {
        if (c != &cell) {
            EXPECT_EQ(c->construction.get(), before[c]) << position.toShowText();
        }
    }
    // An unchanged child count shows that the cell was reused, with none added beside it.
    EXPECT_EQ(map->cellRoot->childCount(), children);
    const auto recalls = boardCallsNamed("boardCheckRecall");
    ASSERT_EQ(recalls.size(), 1u);
    EXPECT_EQ(recalls[0].construction, forest);
    // A purchase asks an open board to check itself again; it must not open one.
    EXPECT_TRUE(boardCallsNamed("CallBoard").empty());
    // One line comes from the first build and one from the change that the purchase caused.
    EXPECT_EQ(frontend.lines.size(), 2u);
}

TEST_F(MapBuild, ForestShowsItsGrowthStageAtEveryFixedStep) {
    startMap(STAGE_1);
    const auto forest = buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
    const Map::Cell& cell = cellOf(*forest);
    // Values on both sides of the thresholds 20, 50 and 85: 19 still shows stage 0 and 20 shows
    // stage 1. The last case falls from 85 back to 19, so the picture must follow the value down
    // as well as up.
    const std::pair<int, int> cases[] = {{19, 0}, {20, 1}, {49, 1}, {50, 2}, {84, 2}, {85, 3}, {19, 0}};
    for (const auto& [proficiency, stage] : cases) {
        SCOPED_TRACE(proficiency);
        forest->saveData.proficiency = proficiency;
        // Advances by the length of one fixed step, because the growth picture is refreshed there
        // and not at the moment the proficiency changes.
        step(engine::clock::FIXED_STEP_SECONDS);
        EXPECT_EQ(cell.upperRenderer->sprite(), map->sprites().forest[stage]);
    }
}

// Covers the way back from forest to land: the picture changes, the growth routine ends and the
// board is told again.
TEST_F(MapBuild, CutForestTurnsBackIntoLandAndStopsGrowing) {
    startMap(STAGE_1);
    const auto forest = buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
    Map::Cell& cell = cellOf(*forest);
    // Raised so that the forest may be cut, which the next line confirms before the test goes on.
    forest->saveData.proficiency = 100;
    ASSERT_TRUE(forest->existenceComponent->canDestory());
    forest->existenceComponent->doDestory(Id::DIRT);
    runLogicFrame();

    ASSERT_EQ(cell.construction->prototypeId(), Id::DIRT);
    EXPECT_FALSE(cell.isRoutineRunning(Map::Cell::TREE_GROW_ROUTINE));
    EXPECT_EQ(cell.upperRenderer->sprite(), map->sprites().field[0]);
    // A growth routine that was still alive would put a forest picture back during these steps.
    steps(3);
    EXPECT_EQ(cell.upperRenderer->sprite(), map->sprites().field[0]);
    const auto recalls = boardCallsNamed("boardCheckRecall");
    // The calls were not cleared after the purchase, so index 0 is the planting and index 1 the
    // cutting.
    ASSERT_EQ(recalls.size(), 2u);
    EXPECT_EQ(recalls[1].construction, cell.construction);
}

TEST_F(MapBuild, FactoryCellsPlayTheirAnimationAndLandStopsIt) {
    startMap(STAGE_1);
    const auto factory = buyOn(Id::SMALL_FACTORY, *firstOfKind(Id::DIRT));
    ASSERT_EQ(factory->prototypeId(), Id::SMALL_FACTORY);
    Map::Cell& cell = cellOf(*factory);
    // Fetched while the factory stands and kept, because the same player is examined again after
    // the cell has turned back into land.
    auto* player = cell.upperRenderer->getComponent<engine::SpriteAnimationPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->controller(), map->factory1->controller());
    // No engine step has run since the purchase, so the animation must still be on its first
    // frame.
    EXPECT_EQ(cell.upperRenderer->sprite(), map->factory1->controller()->frame(0));
    steps(30);
    EXPECT_NE(cell.upperRenderer->sprite(), map->factory1->controller()->frame(0)) << "the smoke moves";

    // This factory has just been built, so the flag is set to let it be removed without building
    // up proficiency first.
    factory->existenceComponent->allowAnyProficiencyDestory = true;
    ASSERT_TRUE(factory->existenceComponent->canDestory());
    factory->existenceComponent->doDestory(Id::DIRT);
    runLogicFrame();
    ASSERT_EQ(cell.construction->prototypeId(), Id::DIRT);
    // The player component stays on the cell; it is the missing controller that stops the
    // animation.
    EXPECT_EQ(player->controller(), nullptr);
    // As many steps as were enough to move the smoke, so a player that still ran would have
    // replaced the land picture by now.
    steps(30);
    EXPECT_EQ(cell.upperRenderer->sprite(), map->sprites().field[0]);
}

// The cell holds copies of the level and the running state. A cell counts as running when the
// working level equals the level: from level 1, the test sets level 4 with working level 3, which
// is not running, and then working level 4, which is.
TEST_F(MapBuild, EveryLogicFrameMirrorsLevelAndRunningState) {
    startMap(STAGE_1);
    const auto land = firstOfKind(Id::DIRT);
    Map::Cell& cell = cellOf(*land);
    const int levelBefore = cell.level;
    land->saveData.level = levelBefore + 3;
    land->saveData.workingLevel = levelBefore + 2;
    EXPECT_EQ(cell.level, levelBefore) << "nothing is copied between logic frames";
    // Calls the map directly and not the core's frame, so the core gets no chance to change the
    // save data that was just set.
    map->onLogicFrame();
    EXPECT_EQ(cell.level, levelBefore + 3);
    EXPECT_FALSE(cell.isRunning);
    land->saveData.workingLevel = levelBefore + 3;
    map->onLogicFrame();
    EXPECT_TRUE(cell.isRunning);
}

// Announces the same area a second time. The rebuild logs its names again and reuses the cells,
// but unlike a purchase it must not disturb the board.
TEST_F(MapBuild, AnAreaChangeRebuildsWithoutMakingNewCells) {
    startMap(STAGE_1);
    const std::size_t children = map->cellRoot->childCount();
    map->onGameAreaChange(GameArea::AREA_SINGLE, GameArea::AREA_SINGLE);
    step();
    EXPECT_EQ(map->cellRoot->childCount(), children);
    EXPECT_TRUE(board.calls.empty());
    EXPECT_EQ(frontend.lines.size(), 2u);
    EXPECT_EQ(frontend.lines[1], frontend.lines[0]);
}

// The classes find their children by path text, so a renamed object would otherwise show up only
// as a failed lookup at run time.
TEST_F(MapBuild, EveryChildPathTheClassesLookUpExists) {
    startMap(STAGE_1);
    const engine::SceneObject& root = map->sceneObject();
    const std::string_view mapPaths[] = {
        Map::MapController::CAMERA_PATH,        Map::MapController::CELL_ROOT_PATH,
        Map::MapController::CELL_TEMPLATE_PATH, Map::MapController::FOCUS_CIRCLE_PATH,
        Map::MapController::FACTORY_PATHS[0],   Map::MapController::FACTORY_PATHS[1],
        Map::MapController::FACTORY_PATHS[2],   Map::CameraController::MAIN_CAMERA_PATH,
        Map::CameraController::ISLAND_PATH,
    };
    for (std::string_view path : mapPaths) EXPECT_NE(root.find(path), nullptr) << path;
    // The cell paths are relative to the cell template, not to the map object, so they are
    // searched from here.
    const engine::SceneObject& cellTemplate = map->cellTemplate->sceneObject();
    for (std::string_view path :
         {Map::Cell::UPPER_PATH, Map::Cell::CELL_CANVAS_PATH, Map::Cell::COORDINATE_TEXT_PATH}) {
        EXPECT_NE(cellTemplate.find(path), nullptr) << path;
    }
    EXPECT_FALSE(cellTemplate.activeSelf()) << "the template is never clicked nor counted as board";
    EXPECT_NE(cellTemplate.getComponent<engine::Collider>(), nullptr);
}

// Checks the label's exact form: a construction named Land at (4, 1) reads "Land(4, 1)". The
// canvas must also receive the camera passed in.
TEST_F(MapBuild, DebugLabelNamesTheConstructionAndItsGridPosition) {
    startMap(STAGE_1);
    const auto land = firstOfKind(Id::DIRT);
    Map::Cell& cell = cellOf(*land);
    cell.testDataPrint(camera);
    const GridPosition p = land->position();
    EXPECT_EQ(cell.coordinateText->requireComponent<Map::CellLabel>().text,
              land->name + "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    EXPECT_EQ(cell.cellCanvas->requireComponent<Map::CellCanvas>().worldCamera, camera);
    EXPECT_TRUE(cell.coordinateText->activeInHierarchy());
    EXPECT_EQ(cell.coordinateText->worldPosition(), cell.sceneObject().worldPosition());
}

class IslandScreenshot : public IslandMapTest, public testing::WithParamInterface<int> {};

TEST_P(IslandScreenshot, WholeIslandIsInView) {
    startMap(GetParam());
    if (GetParam() == STAGE_1) {
        buyOn(Id::SMALL_TREE, *firstOfKind(Id::DIRT));
        // The last land tile is used because the first one has just been taken by the tree.
        buyOn(Id::SMALL_FACTORY,
              *context().constructionManager->getConstructionsOfPrototype(Id::DIRT).back());
    }
    steps(3);
    const auto file = std::filesystem::path(VERDALO_TEST_OUTPUT_DIR) / "map" /
                      ("island_stage_" + std::to_string(GetParam() + 1) + "_stand_in_art.png");
    app().saveFramePng(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Every cell lies inside the picture: the camera at size 5 sees the whole island.
    for (const auto& [position, cell] : map->constructionControlNodes) {
        // This is the projected position of the cell's object, so the check covers that point and
        // not the full outline of the picture.
        const engine::Vec2 p = screenPointOf(*cell);
        // The limits are those of a 1024 by 768 picture, with points on the edge counted as
        // outside.
        EXPECT_TRUE(p.x > 0 && p.x < 1024 && p.y > 0 && p.y < 768) << position.toShowText();
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, IslandScreenshot, testing::Values(0, 1, 2));

}  // namespace
}  // namespace maptest
