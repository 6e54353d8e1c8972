/*
 * Checks the row of area buttons: one node per area in the given order, with the long image for
 * the current area and the short one for the others. A press travels from the node's button
 * through the screen services' setArea, which this fixture replaces so that it changes the area
 * and reports back to the board, and the board then swaps the images. Sprites are compared with
 * those the test's own texture manager hands out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "enginecore/controls/GameAreaControlBoardVM.h"
#include "enginecore/controls/GameAreaControlNodeVM.h"

using boardstest::liveChildren;
using boardstest::solidSprite;

namespace {

// Long and short images for two of the three areas; the third falls back to the default icon.
class AreaTextures : public AbstractTextureManager {
public:
    explicit AreaTextures(engine::Resources& resources) : resources(&resources) {
        // In a constructor the virtual call reaches this class's own version, and the resources
        // pointer it uses is already set.
        lazyInitOnGameCreateStage2();
    }

    void lazyInitOnGameCreateStage2() override {
        // The red part is 20 for north and 60 for south, while green and blue tell the left and
        // right maps apart, so all four images differ in colour.
        uint8_t shade = 20;
        for (const char* area : {"north", "south"}) {
            addOnce(gameAreaLeftPartRegionMap, area, solidSprite(*resources, {shade, 200, 0, 255}));
            addOnce(gameAreaRightPartRegionMap, area, solidSprite(*resources, {shade, 0, 200, 255}));
            shade = static_cast<uint8_t>(shade + 40);
        }
        defaultIcon = solidSprite(*resources, {0, 0, 250, 255});
        defaultBoardNinePatchTexture = solidSprite(*resources, {250, 250, 0, 255});
    }
    engine::SpritePtr defaultIconSprite() const { return defaultIcon; }

private:
    engine::Resources* resources;
};

class GameAreaControlBoardTest : public controlstest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        areaTextures = std::make_unique<AreaTextures>(app().resources());
        // Replaces the manager set by the base fixture; this must happen before the host is handed
        // to the board below.
        host.textureManager = areaTextures.get();
        // The screen makes the pressed area current and tells its listeners, this board among them.
        services.setArea = [this](const std::string& next) {
            // Kept before the field is overwritten, since the board is told both the old and the
            // new area.
            const std::string last = area;
            area = next;
            chosenAreas.push_back(next);
            board->onGameAreaChange(last, next);
        };
        buildUi([this](engine::ObjectBuilder& canvas) {
            canvas.child("areas", [this](engine::ObjectBuilder& b) {
                b.inactive();
                buildGameAreaControlBoard(b, art());
            });
        });
        board = &component<GameAreaControlBoardVM>("areas");
        // No area is announced here, so every node starts with its short image.
        board->postTemplateInitialization(host, areas);
        // Boards are set up before their first frame, as a screen does while they are hidden.
        object("areas").setActive(true);
    }

    // findValue gives a pointer to the stored node pointer, hence the two dereferences; the id
    // must be one of the areas.
    GameAreaControlNodeVM& node(const std::string& id) const { return **board->areaNodes().findValue(id); }
    engine::SpritePtr shown(const std::string& id) const { return node(id).imageView().sprite(); }

    std::vector<std::string> areas{"north", "south", "west"};
    std::unique_ptr<AreaTextures> areaTextures;
    GameAreaControlBoardVM* board = nullptr;
};

TEST_F(GameAreaControlBoardTest, StartsWithOneShortButtonPerAreaInOrder) {
    ASSERT_EQ(board->areaNodes().size(), 3u);
    std::vector<std::string> ids;
    for (const auto& [id, each] : board->areaNodes()) {
        ids.push_back(id);
        EXPECT_EQ(each->getGameArea(), id);
    }
    EXPECT_EQ(ids, areas);
    const auto rows = liveChildren(object("areas/nodesRoot"));
    ASSERT_EQ(rows.size(), 3u);
    // The scene's rows and the board's map must lead to the same node, and south is second in
    // both.
    EXPECT_EQ(rows[1]->getComponent<GameAreaControlNodeVM>(), &node("south"));
    for (const auto& id : areas) {
        EXPECT_EQ(shown(id), areaTextures->getGameAreaTexture(id, false)) << id;
    }
    EXPECT_EQ(shown("west"), areaTextures->defaultIconSprite());
}

TEST_F(GameAreaControlBoardTest, PressingAnAreaMakesItCurrentAndOnlyItLong) {
    node("south").buttonView().click();
    EXPECT_EQ(chosenAreas, std::vector<std::string>{"south"});
    EXPECT_EQ(shown("south"), areaTextures->getGameAreaTexture("south", true));
    // Makes sure the two images really differ; otherwise the check above would hold without any
    // change.
    EXPECT_NE(shown("south"), areaTextures->getGameAreaTexture("south", false));
    EXPECT_EQ(shown("north"), areaTextures->getGameAreaTexture("north", false));
    EXPECT_EQ(shown("west"), areaTextures->defaultIconSprite());

    // A second press shows that the area left behind goes back to its short image.
    node("north").buttonView().click();
    EXPECT_EQ(shown("north"), areaTextures->getGameAreaTexture("north", true));
    EXPECT_EQ(shown("south"), areaTextures->getGameAreaTexture("south", false));
}

}  // namespace
