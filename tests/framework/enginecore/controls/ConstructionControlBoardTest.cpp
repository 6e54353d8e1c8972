/*
 * Checks the board that lists the constructions of the current area, one node each, with texts and
 * buttons that follow the construction's state. The tests get the constructions from the game's
 * manager, prepare them, and call onConstructionCollectionChange(), which rebuilds all nodes.
 * Button presses act on the construction at once, while labels and button states catch up on
 * onLogicFrame(). Layout, scrolling and pointer events need a step(). The log sink and the record
 * of guide calls come from the base fixture and are used to see effects that leave no trace on the
 * board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ControlTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/controls/ConstructionControlNodeVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/ExistenceComponent.h"
#include "gamelib/construction/LevelComponent.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/description/DescriptionPackage.h"

using boardstest::liveChildren;
using controlstest::contains;
using controlstest::takeLines;

namespace {

// Holds a board that is set up but not yet filled: each test prepares its constructions and then
// triggers the first rebuild itself. The helpers address a node by index and its parts by a path
// relative to that node.
class ConstructionControlBoardTest : public controlstest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        buildUi([this](engine::ObjectBuilder& canvas) {
            canvas.child("constructions", [this](engine::ObjectBuilder& b) {
                // Kept inactive because buildUi runs a first frame, on which a board without its
                // set-up throws.
                b.inactive();
                buildConstructionControlBoard(b, art());
            });
        });
        board = &component<FixedConstructionControlBoardVM>("constructions");
        board->postTemplateInitialization(host);
        // Boards are set up before their first frame, as a screen does while they are hidden.
        object("constructions").setActive(true);
    }

    // Reads the fixture's current area on each call. The constructions are shared with the
    // manager, so changing one here changes what the next rebuild shows.
    ConstructionList controllable() const {
        return game->context().constructionManager->getAreaControlableConstructionsOrEmpty(area);
    }
    // Looks the node up afresh on each call, because a rebuild replaces the nodes and a reference
    // kept from before would point at an old one. An index past the end throws.
    ConstructionControlNodeVM& node(size_t index) const { return *board->nodes().at(index); }
    engine::SceneObject& child(size_t index, const std::string& path) const {
        return node(index).sceneObject().require(path);
    }
    engine::Button& button(size_t index, const std::string& path) const {
        return child(index, path).requireComponent<engine::Button>();
    }
    std::string text(size_t index, const std::string& path) const {
        return child(index, path).requireComponent<engine::Text>().text();
    }

    // Kinds without level or proficiency texts show empty labels.
    static std::string expectedLevelText(const BaseConstruction& model) {
        return model.descriptionPackage->levelDescroptionProvider
                   ? model.levelComponent->getWorkingLevelDescroption()
                   : "";
    }
    static std::string expectedProficiencyText(const BaseConstruction& model) {
        return model.descriptionPackage->proficiencyDescroptionProvider
                   ? model.proficiencyComponent->getProficiencyDescroption()
                   : "";
    }
    // Makes the construction's working level changeable and describable.
    static void makeWorkingLevelChangable(BaseConstruction& model, int32_t level, int32_t workingLevel) {
        // The level component takes its changeable flag at construction, so it is replaced as a
        // whole to switch the flag on.
        model.levelComponent = std::make_unique<LevelComponent>(model, true);
        model.saveData.level = level;
        model.saveData.workingLevel = workingLevel;
        // The package is held by a shared pointer and may serve other constructions too. Changing
        // a copy and swapping it in affects this construction only.
        auto package = std::make_shared<DescriptionPackage>(*model.descriptionPackage);
        package->levelDescroptionProvider = [](int32_t lv, int32_t working, bool) {
            // Working level first, then the level: a working level of 1 with level 3 reads "1/3".
            return std::to_string(working) + "/" + std::to_string(lv);
        };
        model.descriptionPackage = package;
    }

    FixedConstructionControlBoardVM* board = nullptr;
};

TEST_F(ConstructionControlBoardTest, AnAreaWithoutConstructionsShowsTenHiddenNodesAndAnEmptyList) {
    EXPECT_EQ(component<engine::Image>("constructions/background").sprite(),
              textures->defaultBoardNinePatchTexture);
    // Changing the area alone does nothing to the board; it takes effect with the rebuild on the
    // next line.
    area = "NO_SUCH_AREA";
    board->onConstructionCollectionChange();

    // The board makes at least ten nodes. Those without a construction stay hidden and have no
    // model.
    ASSERT_EQ(board->nodes().size(), 10u);
    for (auto* each : board->nodes()) {
        EXPECT_FALSE(each->sceneObject().activeSelf());
        EXPECT_EQ(each->getModel(), nullptr);
    }
    EXPECT_TRUE(contains(takeLines(sink), "[ConstructionInfoBorad] Constructions change to: "));
}

TEST_F(ConstructionControlBoardTest, ShowsEveryConstructionInManagerOrderAndLogsThemAll) {
    const ConstructionList constructions = controllable();
    // More than the ten nodes the board is laid out for: one node each, the list scrolls.
    ASSERT_GE(constructions.size(), 12u);
    board->onConstructionCollectionChange();

    ASSERT_EQ(board->nodes().size(), constructions.size());
    std::string names;
    for (size_t index = 0; index < constructions.size(); ++index) {
        // Joins the names with commas and puts none before the first, giving for example "A,B,C".
        names += (index == 0 ? "" : ",") + constructions[index]->name;
    }
    EXPECT_TRUE(contains(takeLines(sink), "[ConstructionInfoBorad] Constructions change to: " + names));
    for (size_t index = 0; index < constructions.size(); ++index) {
        const auto& model = constructions[index];
        // Node and manager list must agree index by index, which is what fixes the order.
        EXPECT_EQ(node(index).getModel(), model);
        EXPECT_TRUE(node(index).sceneObject().activeSelf());
        EXPECT_EQ(text(index, "constructionNameLabel"), model->name);
        EXPECT_EQ(text(index, "positionLabel"), model->saveData.position->toShowText());
        EXPECT_EQ(text(index, "group/workingLevelLabel"), expectedLevelText(*model));
        EXPECT_EQ(text(index, "proficiencyLabel"), expectedProficiencyText(*model));
        EXPECT_EQ(text(index, "clickEffectButton/label"),
                  model->descriptionPackage->buttonDescroption.value_or(""));
        EXPECT_EQ(text(index, "destoryButton/label"),
                  model->descriptionPackage->destroyButtonDescroption.value_or(""));
        // Only kinds that transform show the button: with the kind's text where it has one, else the
        // framework's own; the upgrade button's is the framework's.
        EXPECT_EQ(child(index, "transformButton").activeSelf(),
                  model->upgradeComponent->transformCostPack.has_value());
        EXPECT_EQ(text(index, "transformButton/label"),
                  model->descriptionPackage->transformButtonDescroption.value_or("Transform"));
        EXPECT_EQ(text(index, "upgradeButton/label"), "Level +1");
        EXPECT_EQ(button(index, "upgradeButton").interactable(), model->upgradeComponent->canUpgrade());
        EXPECT_EQ(button(index, "destoryButton").interactable(), model->existenceComponent->canDestory());
        EXPECT_EQ(node(index).sceneObject().require("background").requireComponent<engine::Image>().sprite(),
                  textures->defaultBoardNinePatchTexture);
    }
}

// Ten nodes fill the board; the wheel over it brings the next ones up, and a rebuild keeps the place.
TEST_F(ConstructionControlBoardTest, ALongerListScrollsWithinItsBoard) {
    board->onConstructionCollectionChange();
    // The nodes have no usable rectangles until a frame has laid them out.
    step();
    const engine::ScreenRect view = component<engine::UiRect>("constructions").screenRect();
    // Screen y grows upwards, so a node's top edge is y + height, and scrolling further down the
    // list makes this value larger.
    const auto top = [&](size_t index) {
        const engine::ScreenRect r = node(index).requireComponent<engine::UiRect>().screenRect();
        return r.y + r.height;
    };
    // A node counts as inside only if it fits completely, with half a pixel of slack for rounding.
    const auto inside = [&](size_t index) {
        const engine::ScreenRect r = node(index).requireComponent<engine::UiRect>().screenRect();
        return r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f;
    };
    // At least twelve nodes are needed, so that the node at index 10 exists and the list is longer
    // than its view.
    ASSERT_GT(board->nodes().size(), 11u);
    EXPECT_TRUE(inside(0));
    EXPECT_TRUE(inside(9));
    EXPECT_FALSE(inside(10));
    const float firstTop = top(0);

    // The wheel acts on what lies under the pointer, so the pointer goes to the middle of the
    // board first.
    inject().pointerMove({view.x + view.width / 2, view.y + view.height / 2});
    inject().wheel(-3.0f);
    step();
    // Three notches down raise the content by three times the pixels per notch, which is enough to
    // bring the eleventh node fully into view.
    EXPECT_FLOAT_EQ(top(0), firstTop + 3 * engine::ScrollView::SCROLL_PIXELS_PER_NOTCH);
    EXPECT_TRUE(inside(10));
    board->onConstructionCollectionChange();
    step();
    // The nodes are new after the rebuild, yet the first one sits where its predecessor was: the
    // scroll position does not belong to the nodes.
    EXPECT_FLOAT_EQ(top(0), firstTop + 3 * engine::ScrollView::SCROLL_PIXELS_PER_NOTCH);

    // Scrolled past the end, the list stops with its last node at the bottom.
    inject().wheel(-1000.0f);
    step();
    const engine::ScreenRect last =
        node(board->nodes().size() - 1).requireComponent<engine::UiRect>().screenRect();
    // The last node rests 4 pixels above the bottom edge of the view.
    EXPECT_NEAR(last.y, view.y + 4.0f, 0.5f);
}

TEST_F(ConstructionControlBoardTest, EveryRebuildReplacesTheNodesWholesale) {
    board->onConstructionCollectionChange();
    // A copy of the old pointers. The old nodes are gone after the step below, so these may be
    // compared but not dereferenced.
    const auto first = board->nodes();
    // An area change must rebuild the nodes just as a collection change does, even when the area
    // is the one already shown.
    board->onGameAreaChange(std::nullopt, area);
    step();

    const auto rows = liveChildren(object("constructions/_nodesRoot"));
    // Only the new set may be left: one node per construction, but never fewer than ten.
    ASSERT_EQ(rows.size(), std::max<size_t>(10u, controllable().size()));
    for (size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index]->getComponent<ConstructionControlNodeVM>(), board->nodes()[index]);
        // Old and new nodes exist side by side until the frame ends, so a new node cannot have
        // been given an old one's address.
        EXPECT_NE(board->nodes()[index], first[index]);
    }
}

// The first three fields are put into the construction, the last three are what its two buttons
// should look like.
struct WorkingLevelCase {
    bool changable;
    int32_t level;
    int32_t workingLevel;
    bool shown;
    bool upEnabled;
    bool downEnabled;
};

class WorkingLevelButtons : public ConstructionControlBoardTest,
                            public ::testing::WithParamInterface<WorkingLevelCase> {};

TEST_P(WorkingLevelButtons, AreShownByChangabilityAndEnabledPerDirection) {
    const WorkingLevelCase c = GetParam();
    const auto model = controllable().front();
    // The construction is prepared before the rebuild, so the new node already reads these values
    // when it is made.
    model->levelComponent = std::make_unique<LevelComponent>(*model, c.changable);
    model->saveData.level = c.level;
    model->saveData.workingLevel = c.workingLevel;
    board->onConstructionCollectionChange();

    EXPECT_EQ(child(0, "group/upWorkingLevelButton").activeSelf(), c.shown);
    EXPECT_EQ(child(0, "group/downWorkingLevelButton").activeSelf(), c.shown);
    EXPECT_EQ(button(0, "group/upWorkingLevelButton").interactable(), c.upEnabled);
    EXPECT_EQ(button(0, "group/downWorkingLevelButton").interactable(), c.downEnabled);
}

// With level 3, a working level of 1 leaves both directions open, 3 closes the way up and 0 the
// way down. In the first case the level cannot be changed, so both buttons are hidden and disabled
// although 1 lies between the limits.
INSTANTIATE_TEST_SUITE_P(Cases, WorkingLevelButtons,
                         ::testing::Values(WorkingLevelCase{false, 3, 1, false, false, false},
                                           WorkingLevelCase{true, 3, 1, true, true, true},
                                           WorkingLevelCase{true, 3, 3, true, false, true},
                                           WorkingLevelCase{true, 3, 0, true, true, false}));

TEST_F(ConstructionControlBoardTest, WorkingLevelButtonsChangeTheLevelAndTheLabelFollowsOnTheNextFrame) {
    const auto model = controllable().front();
    makeWorkingLevelChangable(*model, 3, 1);
    board->onConstructionCollectionChange();
    EXPECT_EQ(text(0, "group/workingLevelLabel"), "1/3");
    // Throws away the lines logged by the rebuild, so that those read later come from the clicks.
    takeLines(sink);

    // The working level goes from 1 up to 2 and then down twice to 0. No logic frame runs in
    // between, so each press works on the construction's current value and not on what the label
    // shows.
    button(0, "group/upWorkingLevelButton").click();
    EXPECT_EQ(model->saveData.workingLevel, 2);
    button(0, "group/downWorkingLevelButton").click();
    button(0, "group/downWorkingLevelButton").click();
    EXPECT_EQ(model->saveData.workingLevel, 0);
    const auto lines = takeLines(sink);
    EXPECT_TRUE(contains(lines, "[ConstructionControlNodeVM] level up clicked"));
    EXPECT_TRUE(contains(lines, "[ConstructionControlNodeVM] level down clicked"));

    // Only now does the board read the construction again: the label becomes "0/3" and the button
    // for going down is disabled, as 0 is the lowest level.
    board->onLogicFrame();
    EXPECT_EQ(text(0, "group/workingLevelLabel"), "0/3");
    EXPECT_FALSE(button(0, "group/downWorkingLevelButton").interactable());
}

// The path is relative to the node; the line is the log text after the class name in brackets.
struct ButtonLogCase {
    const char* path;
    const char* line;
};

class NodeButtonLogs : public ConstructionControlBoardTest,
                       public ::testing::WithParamInterface<ButtonLogCase> {};

// A press that arrives after the action stopped being allowed (the button's state is a frame old)
// logs and changes nothing.
TEST_P(NodeButtonLogs, APressOnAStaleButtonLogsAndLeavesTheConstructionAlone) {
    // A kind that transforms (only those show the button), below its top level.
    controllable().front()->upgradeComponent->transformCostPack = ResourcePack({{ResourceType::COIN, 1}});
    board->onConstructionCollectionChange();
    const size_t index = 0;
    ASSERT_TRUE(child(index, GetParam().path).activeSelf());
    const auto model = node(index).getModel();
    // A copy, not a reference. A reference would follow the construction and make the comparisons
    // at the end meaningless.
    const ConstructionSaveData before = model->saveData;
    takeLines(sink);
    engine::Button& pressed = button(index, GetParam().path);
    // The construction has to refuse the action at the start; otherwise the click below would
    // really carry it out and the test would prove nothing.
    ASSERT_FALSE(pressed.interactable()) << "the construction allows this action at the start";
    // Imitates the stale state: the button looks enabled while the construction refuses, so the
    // refusal has to come from the code behind the click.
    pressed.setInteractable(true);

    EXPECT_NO_THROW(pressed.click());
    EXPECT_TRUE(contains(takeLines(sink), std::string("[ConstructionControlNodeVM] ") + GetParam().line));
    // One set of checks serves all three buttons: no removal is pending, and neither the level nor
    // the prototype has changed.
    EXPECT_FALSE(game->context().constructionManager->isWaitingForRemoval(*model));
    EXPECT_EQ(model->saveData.level, before.level);
    EXPECT_EQ(model->saveData.prototypeId, before.prototypeId);
}

INSTANTIATE_TEST_SUITE_P(Buttons, NodeButtonLogs,
                         ::testing::Values(ButtonLogCase{"destoryButton", "destoryButton clicked"},
                                           ButtonLogCase{"transformButton", "transformButton clicked"},
                                           ButtonLogCase{"upgradeButton", "upgradeButton clicked"}));

TEST_F(ConstructionControlBoardTest, HoveringANodeShowsItsConstructionsDetailsAndLeavingHidesThem) {
    board->onConstructionCollectionChange();
    // Nodes need a laid out frame before their centres can be aimed at.
    step();
    takeLines(sink);
    const auto centreOf = [this](int index) {
        const engine::ScreenRect r =
            board->nodes()[static_cast<std::size_t>(index)]->requireComponent<engine::UiRect>().screenRect();
        return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
    };
    inject().pointerMove(centreOf(0));
    // The injected move is handled during the step, so the guide is looked at only after it.
    step();
    ASSERT_EQ(guideShown.size(), 1u);
    // guideShown records the construction passed with each show call, guideHidden counts the hide
    // calls.
    EXPECT_EQ(guideShown[0], board->nodes()[0]->getModel().get());
    EXPECT_EQ(guideHidden, 0);

    // From one node to the next below it: the first one's details go, the second one's come.
    inject().pointerMove(centreOf(1));
    step();
    EXPECT_TRUE(contains(takeLines(sink), "[ConstructionControlNodeVM] exit event"));
    EXPECT_EQ(guideHidden, 1);
    ASSERT_EQ(guideShown.size(), 2u);
    EXPECT_EQ(guideShown[1], board->nodes()[1]->getModel().get());

    // A point off the nodes: the details are hidden and nothing new is shown.
    inject().pointerMove({10, 10});
    step();
    EXPECT_EQ(guideHidden, 2);
    EXPECT_EQ(guideShown.size(), 2u);
}

TEST_F(ConstructionControlBoardTest,
       TheGuideStaysWhileThePointerIsOnTheNodesButtonsAndGoesWhenItLeavesTheNode) {
    board->onConstructionCollectionChange();
    step();
    const auto centreOf = [](const engine::SceneObject& object) {
        const engine::ScreenRect r = object.requireComponent<engine::UiRect>().screenRect();
        return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
    };
    // Straight onto a button from outside the board: the guide comes up all the same.
    inject().pointerMove(centreOf(node(0).sceneObject().require("upgradeButton")));
    step();
    ASSERT_EQ(guideShown.size(), 1u);
    EXPECT_EQ(guideShown[0], node(0).getModel().get());
    // The buttons lie inside the node, so moving from one to the next is not leaving it and the
    // hide count must stay at 0 after each move.
    for (const char* path : {"destoryButton", "clickEffectButton", "upgradeButton", "transformButton"}) {
        inject().pointerMove(centreOf(node(0).sceneObject().require(path)));
        step();
        EXPECT_EQ(guideHidden, 0) << path;
    }
    // On the node's own background: the details show again, nothing was hidden meanwhile.
    inject().pointerMove(centreOf(node(0).sceneObject().require("positionLabel")));
    step();
    EXPECT_EQ(guideHidden, 0);
    // The list counts show calls, not different constructions: the same one is shown a second time
    // here without a hide before it.
    EXPECT_EQ(guideShown.size(), 2u);

    // Straight from a button to outside the board.
    inject().pointerMove(centreOf(node(0).sceneObject().require("transformButton")));
    step();
    // The pointer leaves the node without crossing its background again, and there must still be
    // exactly one hide.
    inject().pointerMove({2, 2});
    step();
    EXPECT_EQ(guideHidden, 1);
}

TEST_F(ConstructionControlBoardTest, TheClickEffectButtonLogsAndRunsTheOutput) {
    board->onConstructionCollectionChange();
    engine::Button& pressed = button(0, "clickEffectButton");
    // Unlike destroying, transforming and upgrading in the stale button test, this action is open
    // to the first construction from the start, so the button needs no forcing.
    ASSERT_TRUE(pressed.interactable());
    takeLines(sink);
    pressed.click();
    EXPECT_TRUE(contains(takeLines(sink), "[ConstructionControlNodeVM] clickEffectButton clicked"));
}

}  // namespace
