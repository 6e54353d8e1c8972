/*
 * Checks the storage board, which shows one node with icon and amount for each unlocked resource
 * that has a place in the display order. The tests edit the game's own StorageManager and then
 * call onLogicFrame(), the point at which the board picks up changes. shownNodes() gives the nodes
 * in display order, and comparing those pointers before and after a frame tells a rebuild from a
 * mere refresh of amounts. The last test leaves the board's list aside and drives a single node by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "BoardTestSupport.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/boards/StorageInfoBoardVM.h"
#include "enginecore/boards/UiTableFeatureExtension.h"
#include "gamelib/resource/StorageManager.h"
#include "sim/SimGame.h"

using boardstest::liveChildren;

namespace {

class StorageBoardTest : public boardstest::IslandBoardTest {
protected:
    void SetUp() override {
        IslandBoardTest::SetUp();
        buildUi([this](engine::ObjectBuilder& canvas) {
            canvas.child("storage", [this](engine::ObjectBuilder& b) {
                b.inactive();
                buildStorageInfoBoard(b, art());
            });
        });
        board = &component<StorageInfoBoardVM>("storage");
        board->postTemplateInitialization(context(), ResourceType::VALUES_FOR_SHOW_ORDER);
        // Boards are set up before their first frame, as a screen does while they are hidden.
        object("storage").setActive(true);
    }

    // This is the manager the running game uses, not a copy, so edits through it reach the board
    // on its next logic frame.
    StorageManager& storage() { return *game->context().storageManager; }
    // Replaces the whole unlocked set, so a test does not depend on what the game unlocks at the
    // start.
    void unlockOnly(std::initializer_list<std::string> ids) {
        storage().unlockedResourceTypes.clear();
        for (const auto& id : ids) {
            storage().unlockedResourceTypes.insert(id);
        }
    }
    std::vector<std::string> shownIds() const {
        std::vector<std::string> ids;
        for (auto* node : board->shownNodes()) {
            ids.push_back(node->getResourceType());
        }
        return ids;
    }

    StorageInfoBoardVM* board = nullptr;
};

TEST_F(StorageBoardTest, ShowsUnlockedResourcesInDisplayOrderWithTheirIconsAndAmounts) {
    EXPECT_EQ(component<engine::Image>("storage/background").sprite(),
              textures->defaultBoardNinePatchTexture);
    // Wood is named first on purpose: the expected order below has coin first, so it must come
    // from the display order and not from this list.
    unlockOnly({ResourceType::WOOD, ResourceType::COIN});
    board->onLogicFrame();

    EXPECT_EQ(shownIds(), (std::vector<std::string>{ResourceType::COIN, ResourceType::WOOD}));
    const auto rows = liveChildren(object("storage/_nodesRoot"));
    ASSERT_EQ(rows.size(), 2u);
    // Ties the board's own list to the scene: the first live child carries the first listed node.
    EXPECT_EQ(rows[0]->getComponent<ResourceAmountPairNode>(), board->shownNodes()[0]);
    for (auto* node : board->shownNodes()) {
        EXPECT_EQ(node->imageView().sprite(), textures->getResourceIcon(node->getResourceType()));
        EXPECT_EQ(node->labelView().text(),
                  std::to_string(storage().getResourceNumOrZero(node->getResourceType())));
    }
    // Rules out that both resources merely got the same fallback icon, which the lookup above
    // would not notice.
    EXPECT_NE(board->shownNodes()[0]->imageView().sprite(), board->shownNodes()[1]->imageView().sprite());
}

TEST_F(StorageBoardTest, RebuildsOnlyWhenTheUnlockedSetChanges) {
    unlockOnly({ResourceType::WOOD, ResourceType::COIN});
    board->onLogicFrame();
    // A copy of the pointer list. Equal pointers later mean that the same nodes are still in use.
    const auto before = board->shownNodes();

    // Amounts refresh without a rebuild.
    storage().modifyAllResourceNum(ResourcePairs{{ResourceType::COIN, 1234}}, true);
    board->onLogicFrame();
    EXPECT_EQ(board->shownNodes(), before);
    // The expected text is read back from the storage, so the starting amount of coins does not
    // matter.
    EXPECT_EQ(before[0]->labelView().text(),
              std::to_string(storage().getResourceNumOrZero(ResourceType::COIN)));

    // A newly unlocked resource takes its place in the display order on the next frame.
    storage().unlockedResourceTypes.insert(ResourceType::CARBON);
    // Unlocking alone changes nothing on the board; the rebuild waits for onLogicFrame().
    EXPECT_EQ(board->shownNodes(), before);
    board->onLogicFrame();
    EXPECT_EQ(shownIds(),
              (std::vector<std::string>{ResourceType::COIN, ResourceType::WOOD, ResourceType::CARBON}));
    EXPECT_EQ(liveChildren(object("storage/_nodesRoot")).size(), 3u);
    // The two nodes from before the rebuild are still attached until the frame ends. Without this
    // step the raw child count could include them.
    step();
    EXPECT_EQ(object("storage/_nodesRoot").childCount(), 3u);

    // Same content in another order is no change.
    const auto rebuilt = board->shownNodes();
    unlockOnly({ResourceType::CARBON, ResourceType::COIN, ResourceType::WOOD});
    board->onLogicFrame();
    EXPECT_EQ(board->shownNodes(), rebuilt);
}

TEST_F(StorageBoardTest, UnlockedIdsOutsideTheOrderGetNoNode) {
    // The first id has no place in the display order, so it gets no node although it is unlocked.
    unlockOnly({"ENUM_RESC@UNKNOWN", ResourceType::CARBON});
    board->onLogicFrame();
    EXPECT_EQ(shownIds(), (std::vector<std::string>{ResourceType::CARBON}));
}

TEST_F(StorageBoardTest, NodeShowsNegativeAmountsAndFallsBackToTheDefaultIcon) {
    // Added straight under the board's root from its template, so the node is tested without the
    // unlocked set playing a part.
    auto& node = UiTableFeatureExtension::AsTableAdd<ResourceAmountPairNode>(
        object("storage/_nodesRoot"), object("storage/_templates/nodePrefab"));
    node.postTemplateInitialization(*textures, "ENUM_RESC@NO_ICON");
    // Initialisation sets the icon but no amount. The label stays empty until the first update(),
    // which is different from showing 0.
    EXPECT_EQ(node.labelView().text(), "");
    EXPECT_EQ(node.imageView().sprite(), textures->defaultIconSprite());
    node.update(-250);
    EXPECT_EQ(node.labelView().text(), "-250");
    node.update(0);
    EXPECT_EQ(node.labelView().text(), "0");
}

}  // namespace
