/*
 * Runs the demo's menu and play scenes headlessly and checks them mostly the way a player would:
 * by clicking, moving the pointer and reading what is shown. The fixture supplies the
 * configuration and both scenes, with the menu as entry, so a test has to go through
 * startNewGame() or the continue button before play objects can be looked up by path. Time moves
 * only when a test steps it, and logicFrames() steps the logic clock, which an open mask board
 * stops. Some tests also call into the game behind the scene, to send events, hand out resources
 * or compare the boards with the models. Save file, language choice and event registrations are
 * checked across a restart or the end of the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "enginecore/boards/PopupInfoBoardVM.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/boards/StorageInfoBoardVM.h"
#include "enginecore/controls/ConstructionControlNodeVM.h"
#include "enginecore/controls/ConstructionPrototypeControlNodeVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "enginecore/controls/GameAreaControlBoardVM.h"
#include "enginecore/entities/GameEntity.h"
#include "frameworkdemo/FrameworkDemoConfig.h"
#include "frameworkdemo/FrameworkDemoMenuScreen.h"
#include "frameworkdemo/FrameworkDemoPlayScreen.h"
#include "frameworkdemo/FrameworkDemoScenes.h"
#include "gamelib/achievement/AchievementInfoPackage.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/construction/ProficiencyComponent.h"
#include "gamelib/construction/UpgradeComponent.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/resource/StorageManager.h"
#include "support/ShownTexts.h"

namespace {

namespace fs = std::filesystem;

// Scene paths, each ending in a slash so that a child name can be appended directly. PLAY has to
// be defined before the two constants built from it, since these are initialized from top to
// bottom.
const std::string MENU_UI = "FrameworkDemoMenuScreen/_uiRoot/";
const std::string PLAY = "FrameworkDemoPlayScreen/";
const std::string PLAY_UI = PLAY + "_uiRoot/";
const std::string POPUPS = PLAY + "_popupRoot/";

// The framework demo, headless, on the island's game with the demo's configuration.
class FrameworkDemo : public GameTest {
protected:
    std::unique_ptr<ChildGameConfig> makeConfig() override { return std::make_unique<FrameworkDemoConfig>(); }
    // Only the builders are stored here. The lambdas dereference container when a scene is built,
    // not when it is registered.
    void registerScenes() override {
        app->registerScene(FrameworkDemoMenuScreen::SCENE_NAME,
                           [this](engine::SceneBuilder& s) { buildFrameworkMenuScene(s, *container); });
        app->registerScene(FrameworkDemoPlayScreen::SCENE_NAME,
                           [this](engine::SceneBuilder& s) { buildFrameworkPlayScene(s, *container); });
        app->setEntryScene(FrameworkDemoMenuScreen::SCENE_NAME);
    }

    // The scene change needs the step after the click. The ASSERT returns only from this helper,
    // so a failed start is recorded but the calling test carries on.
    void startNewGame() {
        clickUi(MENU_UI + "buttonNewGame");
        step();
        ASSERT_EQ(app->scene().name(), FrameworkDemoPlayScreen::SCENE_NAME);
    }
    // Looks the screen up again on every call, so it works only while the play scene is the
    // current one.
    FrameworkDemoPlayScreen& screen() {
        return component<FrameworkDemoPlayScreen>("FrameworkDemoPlayScreen");
    }
    IdleGameplayContext& context() { return *game().idleGameplayExport().gameplayContext; }
    // Display frames of exactly one logic frame each (while the clock runs), `count` of them.
    void logicFrames(int count) { steps(count, 1.0 / 30.0 + 1e-6); }
    // Moves the pointer to the centre of the target's screen rectangle, then steps once so that
    // the UI reacts to the new position.
    void hover(const engine::SceneObject& target) {
        const engine::ScreenRect r = target.requireComponent<engine::UiRect>().screenRect();
        injector->pointerMove({r.x + r.width / 2, r.y + r.height / 2});
        step();
    }
    // The board's node list can hold inactive nodes, so only those switched on are returned, in
    // the board's order. The pointers are not owned, and the list is a snapshot: take it again
    // after frames in which the board may have changed.
    std::vector<ConstructionControlNodeVM*> shownConstructionNodes() {
        std::vector<ConstructionControlNodeVM*> shown;
        for (ConstructionControlNodeVM* node :
             component<FixedConstructionControlBoardVM>(PLAY_UI + "ConstructionControlBoardVM").nodes()) {
            if (node->sceneObject().activeSelf()) shown.push_back(node);
        }
        return shown;
    }
    // Counts the drawn entities of one kind by comparing textures. An id that starts with
    // "ENUM_RESC@" is looked up as a resource, and any other id as a construction.
    int entitiesShowing(const std::string& kindOrResource) {
        int count = 0;
        object(PLAY + "_entityContainer").forEachChild([&](engine::SceneObject& child) {
            // Children without a GameEntity are skipped, and so are those already marked for
            // destruction, which are still in the container but no longer count as drawn.
            const GameEntity* entity = child.getComponent<GameEntity>();
            if (!child.isDestroyPending() && entity != nullptr &&
                entity->texture == (kindOrResource.rfind("ENUM_RESC@", 0) == 0
                                        ? game().textureManager().getResourceEntity(kindOrResource)
                                        : game().textureManager().getConstructionEntity(kindOrResource)))
                ++count;
        });
        return count;
    }
};

TEST_F(FrameworkDemo, WithoutASaveTheMenuHidesContinueAndNewGameStartsStageOne) {
    EXPECT_EQ(component<engine::Text>(MENU_UI + "title").text(), "[     Verdalo Island     ]");
    EXPECT_EQ(component<engine::Button>(MENU_UI + "buttonNewGame").label()->text(), "New Game");
    EXPECT_FALSE(object(MENU_UI + "buttonContinueGame").activeSelf());

    startNewGame();
    EXPECT_EQ(game().idleGameplayExport().stageId, StageId::STAGE_1);
    EXPECT_EQ(screen().area(), GameArea::AREA_SINGLE);
    EXPECT_NE(component<engine::AudioSource>(PLAY + "_audioSource").clip(), nullptr);
}

TEST_F(FrameworkDemo, ThePlayScreenLaysOutEveryBoardOverTheIslandGame) {
    std::vector<std::string> lines;
    // The sink is set before restart(), so that the new run logs into it from its start and the
    // message of the opening play screen is caught.
    logLines = &lines;
    restart();
    startNewGame();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[FrameworkDemoPlayScreen] show done"), lines.end());
    // The storage row is refreshed by logic frames, so one has to pass before its nodes are read.
    logicFrames(1);

    // Collected in display order, so the comparison checks the order of the resources as well as
    // which ones are shown.
    std::vector<std::string> stock;
    for (const ResourceAmountPairNode* node :
         component<StorageInfoBoardVM>(PLAY_UI + "StorageInfoBoardVM").shownNodes())
        stock.push_back(node->getResourceType());
    EXPECT_EQ(stock, ResourceType::VALUES_FOR_SHOW_ORDER);

    // The island has far more dirt than the ten nodes the board shows at once: each has a node, and the
    // list scrolls.
    EXPECT_EQ(shownConstructionNodes().size(),
              game()
                  .idleGameplayExport()
                  .gameplayContext->constructionManager
                  ->getAreaControlableConstructionsOrEmpty(GameArea::AREA_SINGLE)
                  .size());
    EXPECT_GT(shownConstructionNodes().size(), 10u);
    const auto& offered =
        component<FixedConstructionPrototypeControlBoardVM>(PLAY_UI + "ConstructionPrototypeControlBoardVM")
            .nodes();
    // Fatal, because the lines below index the first two entries.
    ASSERT_GE(offered.size(), 2u);
    EXPECT_EQ(offered[0]->getModel()->prototypeId, ConstructionPrototypeId::SMALL_TREE);
    EXPECT_EQ(offered[1]->getModel()->prototypeId, ConstructionPrototypeId::SMALL_FACTORY);
    EXPECT_EQ(component<GameAreaControlBoardVM>(PLAY_UI + "GameAreaControlBoardVM").areaNodes().size(), 1u);

    // Rows are laid out one below the other, not on top of each other.
    const engine::ScreenRect first = offered[0]->requireComponent<engine::UiRect>().screenRect();
    // Screen y grows upwards, so the lower row has the smaller y. With first.y at 100 and a second
    // row 40 high, second.y may be at most 60.
    const engine::ScreenRect second = offered[1]->requireComponent<engine::UiRect>().screenRect();
    EXPECT_LE(second.y + second.height, first.y);
    EXPECT_FLOAT_EQ(second.x, first.x);

    // The popups start hidden; the wood owned shows as a log pile.
    EXPECT_FALSE(object(POPUPS + "PopupInfoBoardVM").activeSelf());
    EXPECT_FALSE(object(POPUPS + "AchievementMaskBoard").activeSelf());
    EXPECT_FALSE(object(POPUPS + "NotificationMaskBoard").activeSelf());
    // One log is drawn for each full 50 wood, up to 12: 49 wood gives none, 120 gives 2, and 700
    // would give 14 but is cut to 12.
    const int64_t wood = context().storageManager->getResourceNumOrZero(ResourceType::WOOD);
    EXPECT_EQ(entitiesShowing(ResourceType::WOOD), static_cast<int>(std::min<int64_t>(wood / 50, 12)));
}

TEST_F(FrameworkDemo, BothMaskBoardsPauseTheLogicClockWithOneFlag) {
    startNewGame();
    logicFrames(3);
    const AchievementInfoPackage info = context().achievementManager->getAchievementInfoPackage();
    // Fatal, because the pointer is dereferenced next; a game with every achievement unlocked
    // would have none to offer.
    ASSERT_NE(info.firstLockedAchievement, nullptr);
    const AbstractAchievement& achievement = *info.firstLockedAchievement;
    // Delivered through the event manager, as the gameplay does.
    context().eventManager->notifyAchievementUnlock(achievement);
    context().eventManager->notifyNotification("The government is pleased.");
    // No frame is stepped between the notifications and these checks, so the boards have to open
    // within the notify calls themselves.
    EXPECT_TRUE(object(POPUPS + "AchievementMaskBoard").activeSelf());
    EXPECT_TRUE(object(POPUPS + "NotificationMaskBoard").activeSelf());
    EXPECT_TRUE(object(POPUPS + "modalShade").activeSelf());
    EXPECT_EQ(component<engine::Text>(POPUPS + "NotificationMaskBoard/label").text(),
              "The government is pleased.");
    EXPECT_EQ(component<engine::Text>(POPUPS + "NotificationMaskBoard/button/text").text(), "OK");

    // Thirty frames that would each advance a running clock must leave this count unchanged.
    const int32_t pausedAt = screen().logicFrameHelper->clockCount();
    logicFrames(30);
    EXPECT_EQ(screen().logicFrameHelper->clockCount(), pausedAt);

    // Closing one of the two resumes the clock: pausing is a flag, not a count.
    clickUi(POPUPS + "NotificationMaskBoard/button");
    EXPECT_FALSE(object(POPUPS + "NotificationMaskBoard").activeSelf());
    EXPECT_TRUE(object(POPUPS + "AchievementMaskBoard").activeSelf());
    // The shade is shared by both boards and stays until the last one closes, although the clock
    // already runs again.
    EXPECT_TRUE(object(POPUPS + "modalShade").activeSelf());
    EXPECT_FALSE(screen().isLogicFramePaused());
    logicFrames(5);
    EXPECT_GT(screen().logicFrameHelper->clockCount(), pausedAt);

    clickUi(POPUPS + "AchievementMaskBoard/button");
    EXPECT_FALSE(object(POPUPS + "AchievementMaskBoard").activeSelf());
    EXPECT_FALSE(object(POPUPS + "modalShade").activeSelf());
}

TEST_F(FrameworkDemo, TwoUnlocksInOneFrameShowOneAfterTheOtherWithTheClockPausedThroughBoth) {
    startNewGame();
    logicFrames(2);
    // Binding the reference to a member keeps the whole package alive even if the call returns it
    // as a temporary.
    const auto& achievements = context().achievementManager->getAchievementInfoPackage().allAchievementList;
    ASSERT_GE(achievements.size(), 2u);
    const AbstractAchievement& first = *achievements[0];
    const AbstractAchievement& second = *achievements[1];
    // Both are sent without a frame in between. The first takes the board and the second has to
    // wait, so the waiting count is 1: the one on display is not included.
    context().eventManager->notifyAchievementUnlock(first);
    context().eventManager->notifyAchievementUnlock(second);
    const std::string label = POPUPS + "AchievementMaskBoard/congratulationLabel";
    EXPECT_EQ(component<engine::Text>(label).text(), first.congratulationText);
    EXPECT_EQ(screen().waitingAchievementCount(), 1u);

    clickUi(POPUPS + "AchievementMaskBoard/button");
    // The same board stays up and takes over the second text. The clock must still be paused here,
    // unlike when the boards of two different kinds are open and one of them closes.
    EXPECT_TRUE(object(POPUPS + "AchievementMaskBoard").activeSelf());
    EXPECT_EQ(component<engine::Text>(label).text(), second.congratulationText);
    EXPECT_TRUE(screen().isLogicFramePaused());

    clickUi(POPUPS + "AchievementMaskBoard/button");
    EXPECT_FALSE(object(POPUPS + "AchievementMaskBoard").activeSelf());
    EXPECT_FALSE(screen().isLogicFramePaused());
}

// Every label of the construction and kind nodes stays on one line and inside its node.
TEST_F(FrameworkDemo, TenNodesFitTheBoardAndNoLabelWrapsOrLeavesItsNode) {
    startNewGame();
    logicFrames(2);
    const engine::ScreenRect board =
        object(PLAY_UI + "ConstructionControlBoardVM").requireComponent<engine::UiRect>().screenRect();
    // The first ten fill the board; the others wait below it, to be scrolled to.
    std::vector<engine::SceneObject*> nodes;
    // Fatal, because the loop below indexes ten entries of the list.
    ASSERT_GE(shownConstructionNodes().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) nodes.push_back(&shownConstructionNodes()[i]->sceneObject());
    // The kind nodes are appended after the ten construction nodes, so indices 0 to 9 remain those
    // that are checked against the construction board's rectangle.
    for (ConstructionPrototypeControlNodeVM* node :
         component<FixedConstructionPrototypeControlBoardVM>(PLAY_UI + "ConstructionPrototypeControlBoardVM")
             .nodes())
        if (node->sceneObject().activeSelf()) nodes.push_back(&node->sceneObject());
    // Allows half a unit of rounding on each side: with an outer left edge at 100, an inner edge
    // at 99.5 passes and one at 99.4 fails.
    const auto inside = [](const engine::ScreenRect& inner, const engine::ScreenRect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    };
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(inside(nodes[i]->requireComponent<engine::UiRect>().screenRect(), board)) << i;
    for (engine::SceneObject* node : nodes) {
        const engine::ScreenRect nodeRect = node->requireComponent<engine::UiRect>().screenRect();
        // Walks the node's whole subtree. It is a std::function because the lambda has to name
        // itself to recurse; its parameter hides the fixture's object() inside the body.
        std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
            // Returning here also skips everything below an inactive object, since none of it is
            // shown.
            if (!object.activeInHierarchy()) return;
            if (const auto* text = object.getComponent<engine::Text>();
                text != nullptr && !text->text().empty()) {
                EXPECT_LE(text->renderedLineCount(), 1) << object.path() << " \"" << text->text() << "\"";
                // Compares the rectangle of the drawn text rather than the label's own box, so
                // text that spills out of a well-placed label is caught.
                EXPECT_TRUE(inside(text->renderedRect(), nodeRect))
                    << object.path() << " \"" << text->text() << "\"";
            }
            object.forEachChild(visit);
        };
        visit(*node);
    }
}

TEST_F(FrameworkDemo, AutosavesEveryTenLogicSecondsAndPausedFramesDelayIt) {
    startNewGame();
    // Removing any earlier save makes the file's existence further down proof of a new write.
    // Nothing goes wrong if there is no file to remove.
    fs::remove(saveFile());
    while (screen().logicFrameHelper->clockCount() < 100) logicFrames(1);
    // Pausing at count 100 for 30 frames holds the clock there, so the save falls due after 100 +
    // 30 + 200 display frames instead of 300.
    screen().showNotificationMaskBoard("wait");
    logicFrames(30);
    screen().hideNotificationMaskBoard();
    // 300 logic frames are 330 display frames now.
    while (screen().logicFrameHelper->clockCount() < 299) logicFrames(1);
    // At count 299 nothing may have been written yet; the single frame that follows brings the
    // count to 300, ten seconds at thirty logic frames a second.
    EXPECT_FALSE(fs::exists(saveFile()));
    logicFrames(1);
    ASSERT_TRUE(fs::exists(saveFile()));
    EXPECT_NE(readSave().find("\"stageId\": \"STAGEID_1\""), std::string::npos);
}

TEST_F(FrameworkDemo, RestingOnAConstructionShowsItsGuideInfoAndLeavingHidesIt) {
    startNewGame();
    // Relies on the island listing at least one construction, as front() on an empty list is
    // undefined.
    ConstructionControlNodeVM& node = *shownConstructionNodes().front();
    hover(node.sceneObject());
    ASSERT_TRUE(object(POPUPS + "PopupInfoBoardVM").activeSelf());
    EXPECT_GT(component<PopupInfoBoardVM>(POPUPS + "PopupInfoBoardVM").rowsRoot().childCount(), 0u);

    // A point away from the node. The popup closes in the step after the move, when the UI notices
    // that the pointer has left.
    injector->pointerMove({512, 60});
    step();
    EXPECT_FALSE(object(POPUPS + "PopupInfoBoardVM").activeSelf());
}

TEST_F(FrameworkDemo, BuyingATreeOnAListedDirtCellListsItAndDrawsIt) {
    startNewGame();
    std::optional<GridPosition> dirt;
    // Does not stop at the first match, so the last dirt cell in the list is the one used.
    for (ConstructionControlNodeVM* node : shownConstructionNodes()) {
        if (node->getModel()->prototypeId() == ConstructionPrototypeId::DIRT)
            dirt = node->getModel()->saveData.position;
    }
    ASSERT_TRUE(dirt.has_value());
    // Index 0 is the small tree, an order that the layout test above pins down.
    ConstructionPrototypeControlNodeVM& tree =
        *component<FixedConstructionPrototypeControlBoardVM>(PLAY_UI + "ConstructionPrototypeControlBoardVM")
             .nodes()[0];
    engine::SceneObject& treeNode = tree.sceneObject();
    // The two fields name the cell to build on, so they have to be filled in before the button is
    // clicked.
    treeNode.require("xInputField").requireComponent<engine::InputField>().setText(std::to_string(dirt->x));
    treeNode.require("yInputField").requireComponent<engine::InputField>().setText(std::to_string(dirt->y));
    logicFrames(1);
    const engine::ScreenRect r =
        treeNode.require("clickEffectButton").requireComponent<engine::Button>().screenRect();
    // The click takes effect in the frames that follow, which also give the board and the entity
    // drawer time to pick up the new tree.
    injector->click({r.x + r.width / 2, r.y + r.height / 2});
    logicFrames(3);

    const auto trees =
        context().constructionManager->getConstructionsOfPrototype(ConstructionPrototypeId::SMALL_TREE);
    // Exactly one, so the island must start without small trees. No resources are added beforehand
    // either: the starting stock has to cover the price.
    ASSERT_EQ(trees.size(), 1u);
    EXPECT_EQ(trees[0]->saveData.position, dirt);
    bool listed = false;
    // Matches by model identity, so another node of the same kind would not count.
    for (ConstructionControlNodeVM* node : shownConstructionNodes())
        listed = listed || node->getModel() == trees[0];
    EXPECT_TRUE(listed);
    // One tree is drawn per working level, up to five: level 3 draws three and level 8 draws five.
    EXPECT_EQ(entitiesShowing(ConstructionPrototypeId::SMALL_TREE),
              std::min<int>(static_cast<int>(trees[0]->saveData.workingLevel), 5));
}

// Played through the boards only: a small factory bought on a dirt cell, upgraded with the node's
// upgrade button to its top level and transformed into a medium and then a large factory.
TEST_F(FrameworkDemo, TheUpgradeButtonLeadsASmallFactoryToMediumAndLargeOnes) {
    startNewGame();
    StorageManager& storage = *context().storageManager;
    // An open mask board stops the logic clock, and with it the frames this test counts on. The
    // inner loop is needed because closing one achievement can bring up the next waiting one on
    // the same board.
    const auto closePopups = [this] {
        for (const char* board : {"AchievementMaskBoard", "NotificationMaskBoard"}) {
            while (object(POPUPS + board).activeSelf()) clickUi(POPUPS + board + "/button");
        }
    };
    // Finds the visible node that shows a given model, or null if none does. It is asked again
    // after each round of frames rather than keeping a node, as the board may have changed.
    const auto nodeOf = [this](const std::shared_ptr<BaseConstruction>& model) -> ConstructionControlNodeVM* {
        for (ConstructionControlNodeVM* node : shownConstructionNodes())
            if (node->getModel() == model) return node;
        return nullptr;
    };
    // Clicks the centre of a named button inside the node, then runs two logic frames so that the
    // click is handled and its effect reaches the game.
    const auto press = [this](ConstructionControlNodeVM& node, const char* button) {
        const engine::ScreenRect r =
            node.sceneObject().require(button).requireComponent<engine::Button>().screenRect();
        injector->click({r.x + r.width / 2, r.y + r.height / 2});
        logicFrames(2);
    };

    std::optional<GridPosition> dirt;
    for (ConstructionControlNodeVM* node : shownConstructionNodes()) {
        if (node->getModel()->prototypeId() == ConstructionPrototypeId::DIRT)
            dirt = node->getModel()->saveData.position;
    }
    ASSERT_TRUE(dirt.has_value());
    ConstructionPrototypeControlNodeVM& factoryKind =
        *component<FixedConstructionPrototypeControlBoardVM>(PLAY_UI + "ConstructionPrototypeControlBoardVM")
             .nodes()[1];
    ASSERT_EQ(factoryKind.getModel()->prototypeId, ConstructionPrototypeId::SMALL_FACTORY);
    // Puts the price into the storage first, so the purchase does not depend on what the island
    // starts with.
    storage.modifyAllResourceNum(*factoryKind.getModel()->buyInstanceCostPack->modifiedValues, true);
    engine::SceneObject& kindNode = factoryKind.sceneObject();
    kindNode.require("xInputField").requireComponent<engine::InputField>().setText(std::to_string(dirt->x));
    kindNode.require("yInputField").requireComponent<engine::InputField>().setText(std::to_string(dirt->y));
    logicFrames(1);
    const engine::ScreenRect buy =
        kindNode.require("clickEffectButton").requireComponent<engine::Button>().screenRect();
    injector->click({buy.x + buy.width / 2, buy.y + buy.height / 2});
    logicFrames(3);
    closePopups();

    // Each pass starts from the factory on the cell, raises it to its top level and transforms it:
    // small to medium in the first, medium to large in the second.
    for (const std::string& next :
         {ConstructionPrototypeId::MID_FACTORY, ConstructionPrototypeId::BIG_FACTORY}) {
        // Fetched from the cell again in each pass, because the previous transform left a
        // different kind of factory there.
        std::shared_ptr<BaseConstruction> factory = context().constructionManager->getConstructionAt(*dirt);
        ASSERT_NE(factory, nullptr);
        for (int guard = 0; factory->upgradeComponent->upgradeState() == UpgradeState::HAS_NEXT_UPGRADE;
             ++guard) {
            // Bounds the loop: after 20 upgrades the test fails instead of running on if the
            // factory never reaches its top level.
            ASSERT_LT(guard, 20);
            // An upgrade needs both its cost and enough proficiency. Both are supplied in every
            // round, as the previous upgrade may have used them up.
            storage.modifyAllResourceNum(*factory->upgradeComponent->upgradeCostPack->modifiedValues, true);
            factory->proficiencyComponent->changeProficiency(factory->proficiencyComponent->maxProficiency);
            logicFrames(1);
            ConstructionControlNodeVM* node = nodeOf(factory);
            ASSERT_NE(node, nullptr);
            // Checked after a logic frame, since the button is enabled from the state the node
            // sees then. A disabled button would otherwise show up only as a level that did not
            // change.
            ASSERT_TRUE(node->sceneObject()
                            .require("upgradeButton")
                            .requireComponent<engine::Button>()
                            .interactable());
            // Read before the press, so that the check below proves a rise of exactly one level
            // per click.
            const int32_t level = factory->saveData.level;
            closePopups();
            press(*node, "upgradeButton");
            closePopups();
            ASSERT_EQ(factory->saveData.level, level + 1);
        }
        // Reached only when no further upgrade is left; the transform has a cost pack of its own
        // but is prepared in the same way.
        storage.modifyAllResourceNum(*factory->upgradeComponent->transformCostPack->modifiedValues, true);
        factory->proficiencyComponent->changeProficiency(factory->proficiencyComponent->maxProficiency);
        logicFrames(1);
        ConstructionControlNodeVM* node = nodeOf(factory);
        ASSERT_NE(node, nullptr);
        press(*node, "transformButton");
        closePopups();
        EXPECT_EQ(context().constructionManager->getConstructionAt(*dirt)->prototypeId(), next);
    }
}

TEST_F(FrameworkDemo, ThePlaySceneLeavesTheEventListsWhenItGoesAndTheGameStays) {
    startNewGame();
    EventManager& events = *context().eventManager;
    ASSERT_TRUE(events.isRegistered(&screen()));
    // The screen (achievement and notification lists), the construction board and the entity drawer.
    const std::size_t withScene = events.listenerCount();
    // Destroys the play scene while the game lives on, which keeps the events reference valid. The
    // injector is released before the app it feeds.
    injector.reset();
    app.reset();
    // Four entries go: two for the screen, which is in two lists, one for the construction board
    // and one for the entity drawer. The count is of list entries, not of distinct listeners.
    EXPECT_EQ(events.listenerCount(), withScene - 4);
    // Nothing left behind is called any more.
    events.notifyNotification("after the scene");
    events.notifyConstructionCollectionChange();
}

TEST_F(FrameworkDemo, AddBoardRegistersEachBoardForItsListenerInterfacesAndDisposeUnregistersThem) {
    startNewGame();
    EventManager& events = *context().eventManager;
    auto& constructions = component<FixedConstructionControlBoardVM>(PLAY_UI + "ConstructionControlBoardVM");
    auto& storage = component<StorageInfoBoardVM>(PLAY_UI + "StorageInfoBoardVM");
    // The construction board hears of collection changes; the storage row only of logic frames.
    EXPECT_TRUE(events.isRegistered(&constructions));
    EXPECT_FALSE(events.isRegistered(&storage));
    // Disposes the screen without ending the scene, so the board objects still exist and only
    // their registrations are gone.
    screen().dispose();
    EXPECT_FALSE(events.isRegistered(&constructions));
    EXPECT_FALSE(events.isRegistered(&screen()));
    // A collection change after dispose reaches no board.
    EXPECT_NO_THROW(events.notifyConstructionCollectionChange());
}

TEST_F(FrameworkDemo, TheExitButtonSavesAndQuits) {
    startNewGame();
    // Clears any earlier save, so that the one read at the end must come from the exit button.
    fs::remove(saveFile());
    const engine::ScreenRect r = component<engine::Button>(PLAY_UI + "exitButton").screenRect();
    injector->click({r.x + r.width / 2, r.y + r.height / 2});
    // The step that handles the click returns false, which is how the app reports that it has
    // quit.
    EXPECT_FALSE(step());
    EXPECT_NE(readSave().find("\"stageId\": \"STAGEID_1\""), std::string::npos);
}

TEST_F(FrameworkDemo, ContinueInTheNextRunRestoresTheSavedGame) {
    startNewGame();
    // Ten seconds of logic time, enough to reach the autosave, so the next run has a save to
    // continue from.
    logicFrames(300);
    const std::size_t count = context().constructionManager->runningConstructionModelMap.size();
    // Ends this run and starts a new one. The calls to context() and game() below resolve to the
    // new game, so only plain values such as count may be carried across.
    restart();
    ASSERT_TRUE(object(MENU_UI + "buttonContinueGame").activeSelf());
    clickUi(MENU_UI + "buttonContinueGame");
    step();
    ASSERT_EQ(app->scene().name(), FrameworkDemoPlayScreen::SCENE_NAME);
    EXPECT_EQ(context().constructionManager->runningConstructionModelMap.size(), count);
    EXPECT_EQ(game().idleGameplayExport().stageId, StageId::STAGE_1);
}

TEST_F(FrameworkDemo, TheLanguageBoardKeepsAChoiceForTheNextStart) {
    auto& box = component<engine::Dropdown>(MENU_UI + "LanguageSwitchBoardVM/selectBox");
    const OrderedMap<Language, std::string> names =
        game().idleGameplayExport().gameDictionary->getLanguageShowNameMap();
    std::vector<std::string> expected;
    int chinese = -1;
    for (const auto& [language, name] : names) {
        // The size before the push is the index this language will get in the dropdown: with one
        // name already in the list, it is 1. This holds because the options follow the map's
        // order, as checked below.
        if (language == Language::CN) chinese = static_cast<int>(expected.size());
        expected.push_back(name);
    }
    EXPECT_EQ(box.options(), expected);
    EXPECT_EQ(box.options()[static_cast<std::size_t>(box.value())], *names.findValue(Language::EN));
    EXPECT_FALSE(object(MENU_UI + "LanguageSwitchBoardVM/restartHintLabel").activeSelf());
    EXPECT_EQ(component<engine::Image>(MENU_UI + "LanguageSwitchBoardVM").sprite(),
              game().textureManager().defaultBoardNinePatchTexture);

    // Choosing an entry changes only the language stored for the next start and shows the hint;
    // the running game stays English until the restart.
    box.setValue(chinese);
    EXPECT_EQ(game().idleGameplayExport().languageForNextStart, Language::CN);
    EXPECT_TRUE(object(MENU_UI + "LanguageSwitchBoardVM/restartHintLabel").activeSelf());
    EXPECT_EQ(*game().idleGameplayExport().language, Language::EN);

    restart();
    EXPECT_EQ(*game().idleGameplayExport().language, Language::CN);
    EXPECT_EQ(component<engine::Button>(MENU_UI + "buttonNewGame").label()->text(),
              game().idleGameplayExport().gameDictionary->getMemuScreenTexts(Language::CN)[1]);
}

// An English game on the framework's boards speaks English: its menu, its boards and the texts
// the island sends it (every quest, the government's and the organization's notices), stop by stop.
TEST_F(FrameworkDemo, AnEnglishGameShowsOnlyEnglish) {
    // Steps once so that pending changes are on screen, then scans every text in the scene. The
    // checks are not fatal, so one run reports all offending texts, each with its stop and path.
    auto expectEnglish = [this](const std::string& stop) {
        step();
        for (const auto& [path, text] : showntexts::allTexts(app->scene()))
            EXPECT_EQ(showntexts::cjkOutside(text), "") << stop << ": " << path << ": " << text;
    };
    expectEnglish("menu");
    startNewGame();
    logicFrames(3);
    expectEnglish("play");
    hover(shownConstructionNodes().front()->sceneObject());
    expectEnglish("guide info");
    // Takes effect in the next step, inside expectEnglish, so the guide popup is gone before the
    // unlocks are checked.
    injector->pointerMove({512, 60});
    // Each board is closed before the next unlock is sent; otherwise the later ones would wait in
    // the queue and their texts would not be on screen when scanned.
    for (const AbstractAchievement* achievement :
         context().achievementManager->getAchievementInfoPackage().allAchievementList) {
        context().eventManager->notifyAchievementUnlock(*achievement);
        expectEnglish("unlock " + achievement->id);
        clickUi(POPUPS + "AchievementMaskBoard/button");
    }
    for (const std::string& notice : {std::string(GovernmentProficiencyComponent::REWARD_TEXT),
                                      std::string(GovernmentProficiencyComponent::PUNISH_TEXT),
                                      std::string(OrganizationProficiencyComponent::CLOSE_TEXT) + "(3,4)"}) {
        context().eventManager->notifyNotification(notice);
        expectEnglish("notice " + notice);
        clickUi(POPUPS + "NotificationMaskBoard/button");
    }
    // The board is already closed, but its label keeps the last text. That was the closing notice,
    // so this checks its English wording with the appended position still in place.
    EXPECT_EQ(component<engine::Text>(POPUPS + "NotificationMaskBoard/label").text(),
              "Shut down by the environmental organization:(3,4)");
}

}  // namespace
