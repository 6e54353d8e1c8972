/*
 * Runs the bee garden without a window and plays it through its widgets: tests click buttons, type
 * cells and read labels, then compare the game's stock and buildings. The fixture starts the
 * application on a manual clock, so time passes only when a test steps it. stop() and start() on
 * the same folder imitate closing and reopening the game, which is how saving, language, volume
 * and time away are checked. Tests of time away must set the offline clocks before the start that
 * is to use them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beegarden/BeeGardenContent.h"
#include "beegarden/BeeGardenIds.h"
#include "beegarden/BeeGardenScenes.h"
#include "beegarden/BeeGardenScreens.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/EventInjector.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/boards/StorageInfoBoardVM.h"
#include "enginecore/controls/ConstructionControlNodeVM.h"
#include "enginecore/controls/ConstructionPrototypeControlNodeVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "gamelib/achievement/AchievementManager.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/event/EventManager.h"
#include "gamelib/resource/StorageManager.h"
#include "support/FileText.h"
#include "support/HeadlessEngine.h"
#include "support/ShownTexts.h"

namespace {

// These prefixes end in a slash, so a test can append a widget's name directly.
const std::string MENU_UI = "BeeGardenMenuScreen/_uiRoot/";
const std::string PLAY_UI = "BeeGardenPlayScreen/_uiRoot/";
const std::string POPUPS = "BeeGardenPlayScreen/_popupRoot/";

// The bee garden, headless, on its own assets and font, with a save folder of the test's own.
// restart() closes the game and opens it again on the same folder.
class BeeGarden : public ::testing::Test {
protected:
    // The folder carries the test's name, so no test finds a save written by another. It is made
    // once per test and not in start(), because a restart must find the earlier files again.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = headless::freshOutputFolder(std::filesystem::path("beegarden") / info->name());
        start();
    }
    void TearDown() override { stop(); }

    // The order matters: the application comes first because the font, the scenes and the injector
    // need it, and the container must exist before a scene is built. The final step runs the first
    // display frame, so tests begin with the menu in place.
    void start() {
        headless::Options options;
        options.writableFolder = folder;
        options.applicationName = "BeeGarden";
        options.generatedFont = false;
        headless::App made = headless::makeApp(std::move(options));
        app = std::move(made.app);
        clock = made.clock;
        app->resources().setDefaultFont(app->resources().font({garden::FONT}));
        container = std::make_unique<BeeGardenContainer>([this] {
            // The folder and the offline settings are read when the game is made. A test that
            // changes either one therefore has to restart before the change counts.
            return std::make_unique<BeeGardenGame>(app->platform(), app->resources(), folder, offline);
        });
        app->registerScene(BeeGardenMenuScreen::SCENE_NAME,
                           [this](engine::SceneBuilder& s) { buildBeeGardenMenuScene(s, *container); });
        app->registerScene(BeeGardenPlayScreen::SCENE_NAME,
                           [this](engine::SceneBuilder& s) { buildBeeGardenPlayScene(s, *container); });
        app->setEntryScene(BeeGardenMenuScreen::SCENE_NAME);
        injector = std::make_unique<engine::EventInjector>(*app);
        app->start();
        step();
    }
    // Taken down from the users to the used: the injector refers to the application, and the
    // application's scenes refer to the container.
    void stop() {
        injector.reset();
        app.reset();
        container.reset();
    }
    void restart() {
        stop();
        start();
    }

    // Short display frames for clicks, so that no logic frame runs between a click and its check.
    void step(double seconds = 0.001) {
        // The clock moves first, so the frame that follows sees the added time.
        clock->advanceSeconds(seconds);
        app->frame();
    }
    // Display frames of exactly one logic frame each (while the clock runs).
    void logicFrames(int count) {
        // The extra microsecond keeps rounding from leaving a step just short of a logic frame.
        // Over 600 steps it adds up to 0.6 ms, far less than the 33 ms that would cause an
        // additional frame.
        for (int i = 0; i < count; ++i) step(1.0 / 30.0 + 1e-6);
    }
    engine::SceneObject& object(const std::string& path) { return app->scene().require(path); }
    template <class T>
    T& component(const std::string& path) {
        return object(path).requireComponent<T>();
    }
    // Clicks go through the input system at the middle of the button, not straight to its handler.
    // The display frame that follows lets the click take effect before the caller checks it.
    void click(const engine::SceneObject& target) {
        const engine::ScreenRect r = target.requireComponent<engine::Button>().screenRect();
        injector->click({r.x + r.width / 2, r.y + r.height / 2});
        step();
    }
    void clickUi(const std::string& path) { click(object(path)); }

    void newGame() {
        clickUi(MENU_UI + "buttonNewGame");
        // The click has already run one frame; this second one gives the change of scene time to
        // finish.
        step();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(app->scene().name(), BeeGardenPlayScreen::SCENE_NAME);
        logicFrames(1);
    }
    // Looked up on each call, because a restart replaces the game and a kept reference would
    // dangle.
    IdleGameplayContext& core() { return *container->Game().idleGameplayExport().gameplayContext; }
    int64_t amount(const std::string& resource) {
        return core().storageManager->getResourceNumOrZero(resource);
    }
    // The board may hold inactive nodes as well, so only the active ones count as shown. Ask again
    // after a purchase, upgrade or removal instead of keeping the pointers.
    std::vector<ConstructionControlNodeVM*> shownNodes() {
        std::vector<ConstructionControlNodeVM*> shown;
        for (ConstructionControlNodeVM* node :
             component<FixedConstructionControlBoardVM>(PLAY_UI + BeeGardenPlayScreen::CONSTRUCTION_BOARD)
                 .nodes())
            if (node->sceneObject().activeSelf()) shown.push_back(node);
        return shown;
    }
    // The index follows garden::KINDS; at() throws when it is out of range, which fails the test
    // instead of reading past the end.
    ConstructionPrototypeControlNodeVM& offered(std::size_t index) {
        return *component<FixedConstructionPrototypeControlBoardVM>(PLAY_UI +
                                                                    BeeGardenPlayScreen::PROTOTYPE_BOARD)
                    .nodes()
                    .at(index);
    }
    // Types the cell into the kind's fields and presses its buy button.
    void buy(std::size_t kindIndex, int x, int y) {
        ConstructionPrototypeControlNodeVM& node = offered(kindIndex);
        node.sceneObject()
            .require("xInputField")
            .requireComponent<engine::InputField>()
            .setText(std::to_string(x));
        node.sceneObject()
            .require("yInputField")
            .requireComponent<engine::InputField>()
            .setText(std::to_string(y));
        // A logic frame passes between typing and clicking, so the node can take in the new cell
        // first. Amounts compared across buy() therefore include whatever is made in that frame.
        logicFrames(1);
        click(node.sceneObject().require("clickEffectButton"));
    }
    // Pixels of the colour (within a few levels) inside a scene object's rectangle.
    int pixelsOf(const std::string& path, engine::Rgba8 colour) {
        // The frame is captured once and all pixels are read from that picture.
        const engine::PixelImage frame = app->captureFrame();
        const engine::ScreenRect r = component<engine::UiRect>(path).screenRect();
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const engine::Rgba8 p = frame.at(x, y);
                // The limit applies to the sum of the three channel differences: 4 + 4 + 3 = 11
                // still counts, 4 + 4 + 4 = 12 does not. Alpha is ignored.
                if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) < 12)
                    ++count;
            }
        return count;
    }

    // The catch-up on the fixture's clocks: UTC as utcNow says, a steady clock that stands still (so a
    // catch-up runs whole in one display frame).
    StandardGameBlueprint::Offline fixedClocks() {
        StandardGameBlueprint::Offline clocks;
        clocks.enabled = true;
        // The lambda reads the fixture's member at each call, so a test can move the time by
        // changing utcNow without making new clocks.
        clocks.utcNow = [this] { return utcNow; };
        // The same instant every time means that no time budget is ever used up.
        clocks.steadyNow = [] { return std::chrono::steady_clock::time_point{}; };
        return clocks;
    }

    // A new garden saved, then continued 20 s later with a catch-up that runs in slices: each look
    // at the steady clock is a millisecond later, so a frame's slice is one look's frames. Returns
    // the save as it was before the catch-up.
    std::string continueAfterTimeAwayInSlices() {
        // The clocks are set before the restart so that the new game is made with them and its
        // save carries the fixture's time.
        offline = fixedClocks();
        restart();
        newGame();
        EXPECT_TRUE(container->Game().saveHandler().gameSaveCurrent());
        // The game is closed before the file is read, so the returned text is what the next start
        // will find.
        stop();
        const std::string saved = testsupport::readFile(folder / "save.json");
        // The budget equals one tick of the clock below, so a slice is spent at the next look at
        // the clock. Both are set while no game is running, ready for the start() that follows.
        offline->budgetPerFrame = std::chrono::milliseconds(1);
        // The counter lives behind a shared pointer, so copies of this function go on counting
        // together and time does not jump back in one of them.
        offline->steadyNow = [now = std::make_shared<std::chrono::steady_clock::time_point>()] {
            return *now += std::chrono::milliseconds(1);
        };
        utcNow += std::chrono::seconds(20);
        start();
        clickUi(MENU_UI + "buttonContinueGame");
        // Click and step run two short display frames, so the catch-up has begun but is not over
        // when the helper returns.
        step();
        return saved;
    }

    std::filesystem::path folder;
    // Empty by default; the tests that do not set it start their games without these clocks.
    std::optional<StandardGameBlueprint::Offline> offline;
    // A fixed starting time, so results do not depend on the day the tests run.
    std::chrono::system_clock::time_point utcNow{std::chrono::milliseconds(1'800'000'000'000)};
    // Members are destroyed in reverse order, so the injector still goes before the application
    // and the application before the container, as in stop().
    std::unique_ptr<BeeGardenContainer> container;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::EventInjector> injector;
    // Not owned here; each start() sets it to the clock of the new application.
    engine::ManualClock* clock = nullptr;
};

TEST_F(BeeGarden, StartsToItsMenuAndANewGameOpensThePlayScreenWithItsBoards) {
    EXPECT_EQ(component<engine::Text>(MENU_UI + "title").text(), "[     Bee Garden     ]");
    EXPECT_EQ(component<engine::Button>(MENU_UI + "buttonNewGame").label()->text(), "New Game");
    // The folder is fresh and holds no save, so there is nothing to continue.
    EXPECT_FALSE(object(MENU_UI + "buttonContinueGame").activeSelf());

    newGame();
    std::vector<std::string> stock;
    for (const ResourceAmountPairNode* node :
         component<StorageInfoBoardVM>(PLAY_UI + BeeGardenPlayScreen::STORAGE_BOARD).shownNodes())
        stock.push_back(node->getResourceType());
    // Compares the order as well as the set of resources on the board.
    EXPECT_EQ(stock, garden::RESOURCES_SHOWN);
    // An ASSERT, because the next line reads the first node and must not run on an empty list.
    ASSERT_EQ(shownNodes().size(), 1u);
    EXPECT_EQ(shownNodes()[0]->getModel()->prototypeId(), garden::FLOWER_BED);
    // Confirms that the offers follow the order of garden::KINDS, on which the indices given to
    // offered() and buy() rely.
    for (std::size_t i = 0; i < garden::KINDS.size(); ++i)
        EXPECT_EQ(offered(i).getModel()->prototypeId, garden::KINDS[i]);
    EXPECT_EQ(component<engine::Button>(PLAY_UI + "exitButton").label()->text(), "Save & exit");
    EXPECT_EQ(offered(0)
                  .sceneObject()
                  .require("clickEffectButton")
                  .requireComponent<engine::Button>()
                  .label()
                  ->text(),
              "Build");
    // The flower bed makes one honey a second.
    const int64_t before = amount(garden::HONEY);
    // Sixty logic frames are two seconds, hence the two honey expected below.
    logicFrames(60);
    EXPECT_EQ(amount(garden::HONEY), before + 2);
}

TEST_F(BeeGarden, BuyingUpgradingAndRemovingThroughTheBoardsPayAndRefund) {
    newGame();
    const int64_t honey = amount(garden::HONEY);
    buy(0, 1, 0);
    // Exactly the price is missing: the one logic frame inside buy() comes too early in the
    // garden's first second for the bed to pay out.
    EXPECT_EQ(amount(garden::HONEY), honey - 10);
    // The board shows the new bed only after a logic frame.
    logicFrames(1);
    ASSERT_EQ(shownNodes().size(), 2u);
    // Taken cells cannot be bought again.
    EXPECT_FALSE(offered(0)
                     .sceneObject()
                     .require("clickEffectButton")
                     .requireComponent<engine::Button>()
                     .interactable());

    // Level 2 costs 15 honey times two; two beds make it in ten seconds.
    logicFrames(300);
    // Without 30 honey the upgrade below could not be paid, so the test stops here instead of
    // failing on later lines.
    ASSERT_GE(amount(garden::HONEY), 30);
    const int64_t saved = amount(garden::HONEY);
    // An upgrade changes the collection, so the board makes its nodes anew: keep the bed, not the node.
    const std::shared_ptr<const BaseConstruction> bed =
        core().constructionManager->getConstructions().front();
    click(shownNodes()[0]->sceneObject().require("upgradeButton"));
    EXPECT_EQ(bed->saveData.level, 2);
    // The click runs only a 1 ms frame, so no honey is made in between and the difference is the
    // price alone.
    EXPECT_EQ(amount(garden::HONEY), saved - 30);
    // Level 2 makes twice as much.
    const int64_t after = amount(garden::HONEY);
    logicFrames(30);
    // One second brings two honey from the level 2 bed and one from the other, three in all.
    EXPECT_EQ(amount(garden::HONEY), after + 3);

    // Removing gives the building cost back.
    const int64_t kept = amount(garden::HONEY);
    // Index 1 is the bought bed, and the nodes are fetched anew because the upgrade replaced them.
    click(shownNodes()[1]->sceneObject().require("destoryButton"));
    EXPECT_EQ(amount(garden::HONEY), kept + 10);
    logicFrames(1);
    EXPECT_EQ(shownNodes().size(), 1u);
}

TEST_F(BeeGarden, TheFirstHiveUnlocksItsAchievementWhichShowsAndPaysItsAward) {
    newGame();
    // Honey is put straight into the stock, so the test need not wait until the garden has earned
    // the price of a hive.
    core().storageManager->modifyAllResourceNum(ResourcePairs{{garden::HONEY, 100}}, true);
    logicFrames(1);
    buy(1, 0, 1);
    // Gives the game time to notice the new hive and show the popup before it is checked.
    logicFrames(2);
    ASSERT_TRUE(object(POPUPS + "AchievementMaskBoard").activeSelf());
    EXPECT_TRUE(object(POPUPS + "modalShade").activeSelf());
    EXPECT_EQ(component<engine::Text>(POPUPS + "AchievementMaskBoard/congratulationLabel").text(),
              "The bees have moved in! Here are 20 honey.");
    EXPECT_TRUE(core().achievementManager->unlockedAchievementIds.contains(garden::FIRST_HIVE));
    // The game stands still while the popup is open: two seconds of frames must leave the honey
    // unchanged.
    const int64_t paused = amount(garden::HONEY);
    logicFrames(60);
    EXPECT_EQ(amount(garden::HONEY), paused);

    clickUi(POPUPS + "AchievementMaskBoard/button");
    EXPECT_FALSE(object(POPUPS + "AchievementMaskBoard").activeSelf());
    EXPECT_FALSE(object(POPUPS + "modalShade").activeSelf());
    logicFrames(60);
    // Only growth is checked here; the point is that production starts again once the popup is
    // closed.
    EXPECT_GT(amount(garden::HONEY), paused);
}

TEST_F(BeeGarden, SaveRestartAndContinueGiveTheSameGarden) {
    newGame();
    core().storageManager->modifyAllResourceNum(ResourcePairs{{garden::HONEY, 200}}, true);
    buy(1, 2, 0);
    logicFrames(2);
    // The hive's achievement popup covers the board and pauses the game, so it has to be closed
    // before the upgrade button is clicked.
    clickUi(POPUPS + "AchievementMaskBoard/button");
    click(shownNodes()[0]->sceneObject().require("upgradeButton"));
    // Describes the garden as text, so a mismatch shows which building or amount differs. It goes
    // through core() on each call and thus works on the reopened game too.
    const auto snapshot = [this] {
        // The vector has the same name as the namespace, yet garden::HONEY below still works,
        // because a name before :: is never looked up as a variable.
        std::vector<std::string> garden;
        for (const auto& c : core().constructionManager->getConstructions())
            garden.push_back(c->prototypeId() + " level " + std::to_string(c->saveData.level) + " at " +
                             c->position().toShowText());
        garden.push_back(std::to_string(amount(garden::HONEY)) + " honey, " +
                         std::to_string(amount(garden::WAX)) + " wax");
        return garden;
    };
    // Taken just before leaving; the exit click itself adds no logic frame that could change the
    // garden before it is saved.
    const std::vector<std::string> before = snapshot();
    clickUi(PLAY_UI + "exitButton");
    ASSERT_TRUE(std::filesystem::exists(folder / "save.json"));

    restart();
    ASSERT_TRUE(object(MENU_UI + "buttonContinueGame").activeSelf());
    clickUi(MENU_UI + "buttonContinueGame");
    step();
    ASSERT_EQ(app->scene().name(), BeeGardenPlayScreen::SCENE_NAME);
    // Only 1 ms steps have run since the game was reopened, so nothing new has been made and the
    // two descriptions must be equal.
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(core().achievementManager->unlockedAchievementIds.contains(garden::FIRST_HIVE));
    // An achievement that was already unlocked in the save must not be announced a second time.
    EXPECT_FALSE(object(POPUPS + "AchievementMaskBoard").activeSelf());
}

TEST_F(BeeGarden, BothLanguagesRenderTheirTextsOnMenuAndPlayScreen) {
    const engine::Rgba8 title{0x7a, 0x43, 0x0a, 0xff};
    // Reading the label only proves that the text was set. Counting pixels in its colour shows
    // that the font really drew it.
    EXPECT_GT(pixelsOf(MENU_UI + "title", title), 100);
    app->captureFrame().savePng(folder / "menu-en.png");

    // Chosen on the menu, the language takes effect at the next start.
    component<engine::Dropdown>(MENU_UI + "LanguageSwitchBoardVM/selectBox").setValue(1);
    step();
    EXPECT_TRUE(object(MENU_UI + "LanguageSwitchBoardVM/restartHintLabel").activeSelf());
    // The same folder is used again, which is how the chosen language reaches the new start.
    restart();
    EXPECT_EQ(component<engine::Text>(MENU_UI + "title").text(), "[     蜜蜂花园     ]");
    EXPECT_EQ(component<engine::Button>(MENU_UI + "buttonNewGame").label()->text(), "新游戏");
    // The same check for the Chinese title: a font without these characters could leave the label
    // right and the picture empty.
    EXPECT_GT(pixelsOf(MENU_UI + "title", title), 100);
    app->captureFrame().savePng(folder / "menu-cn.png");

    newGame();
    EXPECT_EQ(component<engine::Button>(PLAY_UI + "exitButton").label()->text(), "保存并退出");
    EXPECT_EQ(
        offered(1).sceneObject().require("constructionNameLabel").requireComponent<engine::Text>().text(),
        "蜂巢");
    EXPECT_EQ(offered(1)
                  .sceneObject()
                  .require("clickEffectButton")
                  .requireComponent<engine::Button>()
                  .label()
                  ->text(),
              "建造");
    const engine::Rgba8 ink{0x4a, 0x2c, 0x0a, 0xff};
    EXPECT_GT(pixelsOf(PLAY_UI + "exitButton", ink), 30);
    app->captureFrame().savePng(folder / "play-cn.png");
}

// An English garden speaks English: its tables, and every text of its scenes on the menu, in play,
// on the guide info and on each goal's board.
TEST_F(BeeGarden, AnEnglishGardenShowsOnlyEnglish) {
    // Pairs of a source and its text, collected first so that one loop can check them all and name
    // the source of a failure.
    std::vector<std::pair<std::string, std::string>> tables;
    BeeGardenDictionary dictionary;
    for (const std::string& kind : {garden::FLOWER_BED, garden::HIVE, garden::CANDLE_WORKSHOP}) {
        tables.emplace_back("name", dictionary.constructionPrototypeIdToShowName(Language::EN, kind));
        tables.emplace_back(
            "detail", dictionary.constructionPrototypeIdToDetailDescroptionConstPart(Language::EN, kind));
    }
    for (const auto& list :
         {dictionary.getMemuScreenTexts(Language::EN), dictionary.getPlayScreenTexts(Language::EN),
          dictionary.getAchievementTexts(Language::EN),
          dictionary.getStageSelectMaskBoardTexts(Language::EN)})
        for (const std::string& text : list) tables.emplace_back("dictionary", text);
    for (const auto& [language, name] : dictionary.getLanguageShowNameMap())
        tables.emplace_back("language", name);
    BeeGardenAchievementsLoader goals;
    for (const auto& [id, goal] : goals.getProviderMap(Language::EN)) {
        tables.emplace_back(id, goal->name);
        tables.emplace_back(id, goal->description);
        tables.emplace_back(id, goal->congratulationText);
    }
    // cjkOutside() is expected to come back empty; anything it returns is printed together with
    // the table it came from.
    for (const auto& [where, text] : tables)
        EXPECT_EQ(showntexts::cjkOutside(text), "") << where << ": " << text;

    auto expectEnglish = [this](const std::string& stop) {
        // A step first, so that texts changed by the latest action are on their labels before they
        // are read.
        step();
        for (const auto& [path, text] : showntexts::allTexts(app->scene()))
            EXPECT_EQ(showntexts::cjkOutside(text), "") << stop << ": " << path << ": " << text;
    };
    expectEnglish("menu");
    newGame();
    core().storageManager->modifyAllResourceNum(ResourcePairs{{garden::HONEY, 100}}, true);
    logicFrames(1);
    // Buying the hive unlocks its achievement, so the play check below also covers the popup's
    // texts.
    buy(1, 0, 1);
    logicFrames(2);
    expectEnglish("play");
    for (const AbstractAchievement* goal :
         core().achievementManager->getAchievementInfoPackage().allAchievementList) {
        // Announces the goal directly, without meeting its condition, so each goal's board can be
        // shown in turn.
        core().eventManager->notifyAchievementUnlock(*goal);
        expectEnglish("goal " + goal->id);
        // Closes the popup so that the next goal starts from a closed board.
        clickUi(POPUPS + "AchievementMaskBoard/button");
    }
}

TEST_F(BeeGarden, TheSettingsPageKeepsAVolumeAndTheLanguageAcrossARestart) {
    const std::string page = MENU_UI + StandardMenuScreen::SETTINGS_PAGE + "/";
    EXPECT_FALSE(object(MENU_UI + StandardMenuScreen::SETTINGS_PAGE).activeSelf());
    EXPECT_EQ(component<engine::Button>(MENU_UI + StandardMenuScreen::SETTINGS_BUTTON).label()->text(),
              "Settings");
    clickUi(MENU_UI + StandardMenuScreen::SETTINGS_BUTTON);
    ASSERT_TRUE(object(MENU_UI + StandardMenuScreen::SETTINGS_PAGE).activeSelf());
    EXPECT_EQ(component<engine::Text>(page + "Title").text(), "Settings");
    EXPECT_EQ(component<engine::Button>(page + "languageRow/languageCN").label()->text(), "中文");
    // Set through the slider, as a player would, so the path from the widget to the audio source
    // is covered as well.
    component<engine::Slider>(page + "musicRow/musicSlider").setValue(0.25f);
    step();
    app->captureFrame().savePng(folder / "settings-en.png");
    EXPECT_FLOAT_EQ(component<engine::AudioSource>("BeeGardenMenuScreen/_audioSource").volume(), 0.25f)
        << "heard at once";
    // The hint appears only once a language other than the running one is chosen, so it is checked
    // before and after the click.
    EXPECT_FALSE(object(page + "languageHint").activeSelf());
    clickUi(page + "languageRow/languageCN");
    EXPECT_TRUE(object(page + "languageHint").activeSelf());
    clickUi(page + "AudioReturnBtn");
    EXPECT_FALSE(object(MENU_UI + StandardMenuScreen::SETTINGS_PAGE).activeSelf());

    restart();
    EXPECT_EQ(component<engine::Button>(MENU_UI + "buttonNewGame").label()->text(), "新游戏");
    EXPECT_EQ(component<engine::Button>(MENU_UI + StandardMenuScreen::SETTINGS_BUTTON).label()->text(),
              "设置");
    // Checked before the settings page is opened, so the volume must have been applied by the
    // start itself and not by the slider.
    EXPECT_FLOAT_EQ(component<engine::AudioSource>("BeeGardenMenuScreen/_audioSource").volume(), 0.25f);
    clickUi(MENU_UI + StandardMenuScreen::SETTINGS_BUTTON);
    EXPECT_FLOAT_EQ(component<engine::Slider>(page + "musicRow/musicSlider").value(), 0.25f);
    EXPECT_EQ(component<engine::Text>(page + "Title").text(), "设置");
    app->captureFrame().savePng(folder / "settings-cn.png");
    EXPECT_FALSE(object(page + "languageHint").activeSelf()) << "the chosen language is the running one";
}

TEST_F(BeeGarden, TimeAwayGivesWhatRunningThatLongGives) {
    // The first start in SetUp() had no clocks; the restart makes the game again with them, so the
    // save below records the fixture's time.
    offline = fixedClocks();
    restart();
    newGame();
    buy(0, 1, 0);  // a second flower bed
    logicFrames(3);
    // Saved explicitly, without the exit button, so the honey read next belongs to the same moment
    // as the save.
    ASSERT_TRUE(container->Game().saveHandler().gameSaveCurrent());
    const int64_t honeyAtSave = amount(garden::HONEY);
    stop();
    // The same saved garden twice: one continued after 20 s away, one continued at once and left to run.
    const std::filesystem::path away = folder;
    const std::filesystem::path stayed = headless::freshOutputFolder("beegarden/TimeAwayStayed");
    // The target folder already exists, so overwriting is allowed to keep the copy from failing on
    // files that are there.
    std::filesystem::copy(
        away, stayed,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);

    // Moved while no game is running, so the next start sees 20 seconds between the save and now.
    utcNow += std::chrono::seconds(20);
    start();
    clickUi(MENU_UI + "buttonContinueGame");
    step();
    // One ordinary logic frame after the catch-up; the comparison run below has to include it too.
    logicFrames(1);
    EXPECT_EQ(container->Game().catchUp(), nullptr) << "caught up in its first frame";
    const int64_t honeyAway = amount(garden::HONEY);
    const int64_t waxAway = amount(garden::WAX);
    // Two beds at one honey a second should make about 40 in 20 seconds, so more than 20 shows
    // that both were counted.
    EXPECT_GT(honeyAway, honeyAtSave + 20);
    stop();

    folder = stayed;
    // Back to the time of the save, so this copy has nothing to catch up and must earn everything
    // by running.
    utcNow -= std::chrono::seconds(20);
    start();
    clickUi(MENU_UI + "buttonContinueGame");
    step();
    // 20 seconds at 30 logic frames are 600, plus the one frame that the other garden ran after
    // its catch-up.
    logicFrames(1 + 20 * 30);
    EXPECT_EQ(amount(garden::HONEY), honeyAway);
    EXPECT_EQ(amount(garden::WAX), waxAway);

    // The caught-up garden was saved with the time it caught up to: no second catch-up.
    folder = away;
    // The time is again the one the first garden caught up to, since the 20 seconds were taken off
    // in between.
    utcNow += std::chrono::seconds(20);
    // The folder was switched beforehand, so this closes the copy and opens the first garden.
    restart();
    clickUi(MENU_UI + "buttonContinueGame");
    step();
    EXPECT_EQ(amount(garden::HONEY), honeyAway);
}

TEST_F(BeeGarden, ALongCatchUpRunsInSlicesAndTellsHowFarItIs) {
    continueAfterTimeAwayInSlices();
    ASSERT_NE(container->Game().catchUp(), nullptr);
    const std::string status = PLAY_UI + BeeGardenPlayScreen::STATUS_LINE;
    const std::string shown = component<engine::Text>(status).text();
    // rfind with position 0 can match only at the start of the text, so this tests for the prefix;
    // the percentage after it is left open.
    EXPECT_EQ(shown.rfind("While you were away: ", 0), 0u) << shown;
    EXPECT_NE(shown, "While you were away: 100%");
    app->captureFrame().savePng(folder / "catching-up.png");
    // Starts at 1 because the helper has already run a slice before returning.
    int frames = 1;
    // The limit of 100 keeps a catch-up that never ends from hanging the test; the count below
    // then fails instead.
    while (container->Game().catchUp() != nullptr && frames < 100) {
        step();
        ++frames;
    }
    // Adding 63 rounds the division up: 663 / 64 gives 10, since nine slices cover only 576 of the
    // 600 frames.
    EXPECT_EQ(frames, (20 * 30 + 63) / 64) << "64 logic frames a display frame";
    EXPECT_EQ(component<engine::Text>(status).text(), "");
}

// Save & exit in the middle of a catch-up leaves the save as it was, as closing the window does: the
// next start catches up the whole time away again.
TEST_F(BeeGarden, SaveAndExitDuringACatchUpKeepsTheTimeAwayForTheNextStart) {
    const std::string saved = continueAfterTimeAwayInSlices();
    // Makes sure the exit click really falls into a running catch-up; otherwise the comparison
    // below would prove nothing.
    ASSERT_NE(container->Game().catchUp(), nullptr);
    clickUi(PLAY_UI + "exitButton");
    // The whole file is compared, so even a changed time stamp would be noticed.
    EXPECT_EQ(testsupport::readFile(folder / "save.json"), saved);

    // utcNow is not moved here, so the full 20 seconds still lie between the save and this start.
    restart();
    clickUi(MENU_UI + "buttonContinueGame");
    step();
    ASSERT_NE(container->Game().catchUp(), nullptr) << "the time away is still to catch up";
}

}  // namespace
