/*
 * Checks the info popup by driving it with real constructions from the game's factory and reading
 * the finished UI back. SetUp builds the popup hidden, gives it its context and only then
 * activates it. Each test changes a construction's packs first and calls update() afterwards,
 * because the rows are made from the packs during that call. shown() turns the live rows into
 * plain values, and rowOf() derives the same values from a pack, so both sides compare directly. A
 * step() is needed where a test looks at layout or at the raw child count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "BoardTestSupport.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/boards/PopupInfoBoardVM.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/BaseConstructionFactory.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/OutputComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "sim/SimGame.h"

using boardstest::liveChildren;

namespace {

// One pack row as plain values, so that what the UI shows and what a pack holds can be compared.
// Amounts are kept as text because the label's text is what gets checked.
struct ShownRow {
    std::string caption;
    std::vector<std::pair<std::string, std::string>> nodes;  // resource id, shown amount
};

class PopupBoardTest : public boardstest::IslandBoardTest {
protected:
    void SetUp() override {
        IslandBoardTest::SetUp();
        buildUi([this](engine::ObjectBuilder& canvas) {
            canvas.child("popup", [this](engine::ObjectBuilder& b) {
                // The popup must start inactive: buildUi already runs a first frame for active
                // objects, and a board that reaches it without postTemplateInitialization throws.
                b.inactive();
                buildPopupInfoBoard(b, art());
            });
        });
        board = &component<PopupInfoBoardVM>("popup");
        board->postTemplateInitialization(context());
        // Boards are set up before their first frame, as a screen does while they are hidden.
        object("popup").setActive(true);
    }

    // All constructions sit at y = 40, and the tests pass different x values so that each one gets
    // a cell of its own.
    std::shared_ptr<BaseConstruction> make(const std::string& prototypeId, int x) {
        return game->context().constructionFactory->getInstanceOfPrototype(prototypeId, GridPosition(x, 40));
    }

    // The description row, then each pack row's caption and nodes.
    std::pair<std::string, std::vector<ShownRow>> shown() {
        const auto rows = liveChildren(board->rowsRoot());
        // An ASSERT cannot be used in a function that returns a value. With no rows the at(0)
        // below throws, so the test still ends there.
        EXPECT_FALSE(rows.empty());
        std::pair<std::string, std::vector<ShownRow>> out;
        out.first = rows.at(0)->requireComponent<engine::Text>().text();
        // Row 0 is the description and has no label or nodes children, so the pack rows start at
        // 1.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            ShownRow row;
            row.caption = rows[i]->require("label").requireComponent<engine::Text>().text();
            for (auto* node : liveChildren(rows[i]->require("nodes"))) {
                auto& pair = node->requireComponent<ResourceAmountPairNode>();
                // The icon check sits here so that every test calling shown() also covers the
                // icons.
                EXPECT_EQ(pair.imageView().sprite(), textures->getResourceIcon(pair.getResourceType()));
                row.nodes.emplace_back(pair.getResourceType(), pair.labelView().text());
            }
            out.second.push_back(row);
        }
        return out;
    }

    // The pack and its modifiedValues must both be present, since they are dereferenced unchecked.
    // Only a missing caption is allowed for, and it becomes an empty string.
    static ShownRow rowOf(const std::optional<ResourcePack>& pack) {
        ShownRow row{pack->descriptionStart.value_or(""), {}};
        for (const auto& pair : *pack->modifiedValues) {
            row.nodes.emplace_back(pair.type, std::to_string(pair.amount));
        }
        return row;
    }

    PopupInfoBoardVM* board = nullptr;
};

// EXPECT_EQ on vectors of ShownRow needs this comparison. Node order counts, as the node lists are
// compared element by element.
bool operator==(const ShownRow& a, const ShownRow& b) {
    return a.caption == b.caption && a.nodes == b.nodes;
}

TEST_F(PopupBoardTest, FactoryWithANextUpgradeShowsFiveRowsWithTheUpgradeCost) {
    EXPECT_EQ(component<engine::Image>("popup/background").sprite(), textures->defaultBoardNinePatchTexture);
    auto factory = make(ConstructionPrototypeId::SMALL_FACTORY, 40);
    ASSERT_EQ(factory->upgradeComponent->upgradeState(), UpgradeState::HAS_NEXT_UPGRADE);
    board->update(*factory);

    EXPECT_EQ(liveChildren(board->rowsRoot()).size(), 5u);
    const auto [description, rows] = shown();
    EXPECT_EQ(description, factory->detailDescroptionConstPart);
    EXPECT_FALSE(description.empty());
    // No output cost: the factory has none; then gain, upgrade cost, destroy cost and gain.
    ASSERT_FALSE(factory->outputComponent->outputCostPack.has_value());
    const std::vector<ShownRow> expected = {rowOf(factory->outputComponent->outputGainPack),
                                            rowOf(factory->upgradeComponent->upgradeCostPack),
                                            rowOf(factory->existenceComponent->destoryCostPack),
                                            rowOf(factory->existenceComponent->destoryGainPack)};
    EXPECT_EQ(rows, expected);
    // Row 1 is the upgrade cost. Two empty lists would also have compared equal above, so this
    // makes sure that amounts were really shown.
    EXPECT_FALSE(rows[1].nodes.empty());
}

TEST_F(PopupBoardTest, FactoryWithoutANextUpgradeShowsFourRowsAndNoUpgradeCost) {
    auto factory = make(ConstructionPrototypeId::SMALL_FACTORY, 41);
    // The limit of 50 ends the loop for a construction that never runs out of upgrades; the
    // assertion after it then reports that case.
    for (int i = 0; i < 50 && factory->upgradeComponent->upgradeState() == UpgradeState::HAS_NEXT_UPGRADE;
         ++i) {
        factory->upgradeComponent->doUpgrade();
    }
    ASSERT_NE(factory->upgradeComponent->upgradeState(), UpgradeState::HAS_NEXT_UPGRADE);
    // Even an upgrade cost with amounts stays hidden while there is no next upgrade.
    factory->upgradeComponent->upgradeCostPack->setModifiedValues(ResourcePairs{{ResourceType::COIN, 99}});
    board->update(*factory);

    // The description plus three pack rows: output gain, destroy cost and destroy gain.
    EXPECT_EQ(liveChildren(board->rowsRoot()).size(), 4u);
    const auto rows = shown().second;
    const std::vector<ShownRow> expected = {rowOf(factory->outputComponent->outputGainPack),
                                            rowOf(factory->existenceComponent->destoryCostPack),
                                            rowOf(factory->existenceComponent->destoryGainPack)};
    EXPECT_EQ(rows, expected);
}

TEST_F(PopupBoardTest, EveryUpdateReplacesTheRowsAndMissingPacksAddNone) {
    auto tree = make(ConstructionPrototypeId::SMALL_TREE, 42);
    board->update(*tree);
    // The description plus output cost, output gain, destroy cost and destroy gain; the tree shows
    // no upgrade cost.
    EXPECT_EQ(liveChildren(board->rowsRoot()).size(), 5u);
    EXPECT_EQ(shown().second.at(0), rowOf(tree->outputComponent->outputCostPack));

    // A pack without amounts adds no row; an empty amount list keeps its caption.
    tree->outputComponent->outputCostPack->setModifiedValues(std::nullopt);
    tree->existenceComponent->destoryGainPack->setModifiedValues(ResourcePairs{});
    board->update(*tree);
    const auto rows = shown().second;
    // Of the four packs only the output cost is gone. The emptied destroy gain still counts and is
    // now at index 2.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], rowOf(tree->outputComponent->outputGainPack));
    EXPECT_EQ(rows[2].caption, tree->existenceComponent->destoryGainPack->descriptionStart.value_or(""));
    EXPECT_TRUE(rows[2].nodes.empty());
    // Replaced rows stay attached until the frame ends, so childCount() is only exact after a
    // step: one description and three packs make 4.
    step();
    EXPECT_EQ(board->rowsRoot().childCount(), 4u);
}

// The board takes its rows' height below its authored top, so the last row ("Refund" of a factory) lies
// on it, whether there are five rows or three.
TEST_F(PopupBoardTest, TheBoardFitsItsRowsBelowItsTopEdge) {
    // Taken before the first update, while the popup still has its authored size.
    const engine::ScreenRect authored = component<engine::UiRect>("popup").screenRect();
    // Here the number counts all rows including the description. Going from 5 to 3 on the same
    // board also shows that it shrinks again after having been fitted to more rows.
    for (const int packs : {5, 3}) {
        SCOPED_TRACE(packs);
        auto tree = make(ConstructionPrototypeId::SMALL_TREE, 43 + packs);
        if (packs == 3) {
            tree->outputComponent->outputCostPack->setModifiedValues(std::nullopt);
            tree->existenceComponent->destoryCostPack->setModifiedValues(std::nullopt);
        }
        board->update(*tree);
        step();
        const engine::ScreenRect fitted = component<engine::UiRect>("popup").screenRect();
        // Screen y grows upwards, so y + height is the top edge. It must stay put while the bottom
        // edge moves with the number of rows.
        EXPECT_FLOAT_EQ(fitted.y + fitted.height, authored.y + authored.height);
        const auto rows = liveChildren(board->rowsRoot());
        ASSERT_EQ(rows.size(), static_cast<size_t>(packs));
        const engine::ScreenRect last = rows.back()->requireComponent<engine::UiRect>().screenRect();
        // The layout group's padding of 12 below the last row.
        EXPECT_NEAR(last.y, fitted.y + 12.0f, 0.5f);
        // The first row's top may lie at most 12.5 below the board's top: 12 of padding and half a
        // pixel of tolerance.
        EXPECT_GE(rows.front()->requireComponent<engine::UiRect>().screenRect().y +
                      rows.front()->requireComponent<engine::UiRect>().screenRect().height,
                  fitted.y + fitted.height - 12.5f);
    }
}

}  // namespace
