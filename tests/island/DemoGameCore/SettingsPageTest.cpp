// The settings page from the main menu's gear and from the system menu's gear, and the settings
// kept in settings.json from one run to the next.
#include <gtest/gtest.h>

#include <fstream>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/portable/NumberNotation.h"
#include "gamelib/resource/StorageManager.h"
#include "panels/AudioManager.h"
#include "panels/SettingsPage.h"

namespace {

namespace fs = std::filesystem;

// The play scene's own copy of the page. It has the same children as the one under MENU_PAGE, so
// the helpers below take the page's path as a parameter.
const std::string PLAY_PAGE = "Canvas/SystemMenu/SettingsPage/";

// Reads the text of a button through the button's own label, whereas text() below needs the path
// of the text object itself. Both look the component up at each call, so they still work after a
// restart.
std::string label(GameTest& t, const std::string& button) {
    return t.component<engine::Button>(button).label()->text();
}
std::string text(GameTest& t, const std::string& path) {
    return t.component<engine::Text>(path).text();
}

std::string settingsText(const GameTest& t) {
    // Opened as binary so that line ends are not translated. If the file is missing the result is
    // an empty string, and a search in it simply fails the expectation.
    std::ifstream in(t.saveFolder() / "settings.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Presses on a slider at a share of its width, drags to another and lets go, as a player would.
void dragSlider(GameTest& t, const std::string& path, float fromShare, float toShare) {
    // The place is taken once, before the press, so the slider must not move on the screen during
    // the drag.
    const engine::ScreenRect r = t.component<engine::Slider>(path).screenRect();
    const float y = r.y + r.height / 2;
    t.injector->mouseDown({r.x + r.width * fromShare, y});
    t.step();
    // A stop halfway, so the slider sees a movement and not a single jump: from 0.9 to 0.25 it
    // lies at 0.575. Each event gets its own step, so that they are handled one after another.
    t.injector->pointerMove({r.x + r.width * (fromShare + toShare) / 2, y});
    t.step();
    t.injector->pointerMove({r.x + r.width * toShare, y});
    t.step();
    // Let go exactly where the last move ended, so the release does not change the value again.
    t.injector->mouseUp({r.x + r.width * toShare, y});
    t.step();
}

// Touching an edge of the screen still counts as inside. The four checks do not stop at the first
// failure, so one run shows each side that sticks out.
void expectInside(const engine::ScreenRect& inner, engine::Vec2 screen) {
    EXPECT_GE(inner.x, 0.0f);
    EXPECT_GE(inner.y, 0.0f);
    EXPECT_LE(inner.x + inner.width, screen.x);
    EXPECT_LE(inner.y + inner.height, screen.y);
}

// Must be called from the main menu, whose gear it clicks. It ends with a restart, so callers see
// the language as the next run reads it, and references to components or settings taken before are
// no longer valid.
void chooseChinese(GameTest& t) {
    t.clickUi(UI + "settingsBtn");
    t.clickUi(MENU_PAGE + "languageRow/languageCN");
    t.clickUi(MENU_PAGE + "AudioReturnBtn");
    t.restart();
}

// A sample of the page's texts in one language, enough to show which language the page was built
// in.
struct PageTexts {
    const char* title;
    const char* music;
    const char* numbers;
    const char* off;
    const char* back;
};

// Holds just while the camera's X axis is not inverted, because the text on that switch is
// compared with the word for off.
void expectPageTexts(GameTest& t, const std::string& page, const PageTexts& expected) {
    EXPECT_EQ(text(t, page + "Title"), expected.title);
    EXPECT_EQ(text(t, page + "musicRow/label"), expected.music);
    EXPECT_EQ(text(t, page + "numbersRow/label"), expected.numbers);
    EXPECT_EQ(label(t, page + "invertXRow/invertXBtn"), expected.off);
    EXPECT_EQ(label(t, page + "AudioReturnBtn"), expected.back);
}

const PageTexts ENGLISH{"Settings", "Music", "Numbers", "Off", "Back"};
const PageTexts CHINESE{"设置", "音乐", "数字显示", "关", "返回"};

TEST_F(GameTest, TheMainMenuGearOpensTheSettingsPageInBothLanguages) {
    // Asked of the hierarchy and not of the title alone, since it is the board above the title
    // that opens and closes.
    EXPECT_FALSE(object(MENU_PAGE + "Title").activeInHierarchy());
    clickUi(UI + "settingsBtn");
    ASSERT_TRUE(object(MENU_PAGE + "Title").activeInHierarchy());
    expectPageTexts(*this, MENU_PAGE, ENGLISH);
    EXPECT_FALSE(object(MENU_PAGE + "languageHint").activeSelf());
    app->saveFramePng(folder / "menu-settings-en.png");
    expectInside(component<engine::UiRect>(MENU + "_popupRoot/settingsBoard/SettingsPage").screenRect(),
                 {1024, 768});
    // Restarts the game, so the page has to be opened again before its texts can be read.
    chooseChinese(*this);
    clickUi(UI + "settingsBtn");
    expectPageTexts(*this, MENU_PAGE, CHINESE);
    app->saveFramePng(folder / "menu-settings-cn.png");
    clickUi(MENU_PAGE + "AudioReturnBtn");
    // Return closes the whole board, not just the page inside it.
    EXPECT_FALSE(object(MENU + "_popupRoot/settingsBoard").activeSelf());
}

// Adds the way into stage 1 and to the page in the system menu. The helpers build on each other:
// play() starts at the main menu, and openPage() needs the play scene that play() leads to.
class PlayingWithSettings : public GameTest {
protected:
    void play() {
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
        step();
        // A failure here ends play() but not the test that called it.
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    }
    void openPage() {
        clickUi("Canvas/SystemMenu/PauseBtn");
        clickUi("Canvas/SystemMenu/ingameMenu/SettingBtn");
    }
    // Looked up at each call, because a restart builds the scene anew and an old reference would
    // point to an object that is gone.
    AudioManager& audio() { return component<AudioManager>("Canvas/AudioPanel"); }
};

TEST_F(PlayingWithSettings, TheSystemMenuGearOpensThePageInPlaceOfTheMenuAndReturnBringsItBack) {
    play();
    openPage();
    // The page takes the place of the menu and its title, so the three must change together, here
    // and again on return.
    EXPECT_TRUE(object(PLAY_PAGE + "Title").activeInHierarchy());
    EXPECT_FALSE(object("Canvas/SystemMenu/ingameMenu").activeSelf());
    EXPECT_FALSE(object("Canvas/SystemMenu/TitleImage").activeSelf());
    expectPageTexts(*this, PLAY_PAGE, ENGLISH);
    app->saveFramePng(folder / "play-settings-en.png");
    clickUi(PLAY_PAGE + "AudioReturnBtn");
    EXPECT_FALSE(object("Canvas/SystemMenu/SettingsPage").activeSelf());
    EXPECT_TRUE(object("Canvas/SystemMenu/ingameMenu").activeSelf());
    EXPECT_TRUE(object("Canvas/SystemMenu/TitleImage").activeSelf());

    // Needed although chooseChinese() restarts as well: that helper begins at the main menu, and
    // the game is in the play scene here.
    restart();
    chooseChinese(*this);
    play();
    openPage();
    expectPageTexts(*this, PLAY_PAGE, CHINESE);
    app->saveFramePng(folder / "play-settings-cn.png");
}

TEST_F(PlayingWithSettings, VolumesAreHeardAtOnceWrittenOnceTheDragEndsAndStartTheNextRun) {
    play();
    EXPECT_FLOAT_EQ(audio().musicPlayer->volume(), PlayerSettings::DEFAULT_MUSIC_VOLUME);
    openPage();
    dragSlider(*this, PLAY_PAGE + "musicRow/musicSlider", 0.9f, 0.25f);
    // The volume really reached is kept and used for the comparisons below. The drag aims at 0.25
    // but may miss it slightly, hence the wide tolerance here and the narrow one after the
    // restart.
    const float music = audio().musicPlayer->volume();
    EXPECT_NEAR(music, 0.25f, 0.03f);
    // The slider and the music player must agree exactly, as both show one setting.
    EXPECT_FLOAT_EQ(component<engine::Slider>(PLAY_PAGE + "musicRow/musicSlider").value(), music);
    dragSlider(*this, PLAY_PAGE + "effectRow/effectSlider", 0.9f, 0.5f);
    const float effects = audio().audioPlayer->volume();
    EXPECT_NEAR(effects, 0.5f, 0.03f);
    // Letting the effect slider go plays a sample at the new volume.
    EXPECT_EQ(audio().audioPlayer->clip(), audio().audios[2]);
    // No page was closed and no game saved before this check, so ending the drag must be what
    // writes the file.
    ASSERT_TRUE(fs::exists(saveFolder() / "settings.json"));
    EXPECT_EQ(readSave().find("musicVolume"), std::string::npos) << "never inside save.json";

    restart();
    play();
    // From the first frame of the play scene.
    EXPECT_NEAR(audio().musicPlayer->volume(), music, 1e-4f);
    // A small tolerance, since the value has been to a text file and back.
    EXPECT_NEAR(audio().audioPlayer->volume(), effects, 1e-4f);
    // The sound board's sliders show them too.
    clickUi("Canvas/AudioPanel/audioSetBtn");
    EXPECT_NEAR(component<engine::Slider>("Canvas/AudioPanel/settingBoard/musicSlider").value(), music,
                1e-4f);
}

TEST_F(PlayingWithSettings, SwitchesFlipAndAreKept) {
    play();
    openPage();
    // Each is clicked once from its default. The first four are switches that go from off to on;
    // the last is one of two choices, so clicking it selects the short notation.
    for (const char* path : {"invertXRow/invertXBtn", "invertYRow/invertYBtn", "offlineRow/offlineBtn",
                             "fullscreenRow/fullscreenBtn", "numbersRow/numbersShort"}) {
        clickUi(PLAY_PAGE + path);
    }
    EXPECT_EQ(label(*this, PLAY_PAGE + "offlineRow/offlineBtn"), "On");
    // Asks the platform itself, so the switch must act on the window and not just change the
    // stored setting.
    EXPECT_TRUE(app->platform().isFullscreen());
    EXPECT_TRUE(game().offlineProgressEnabled()) << "the switch turns the catch-up on";
    // A reference into the running game, valid until the restart below; after that the settings
    // are fetched again as `kept`.
    const PlayerSettings& now = game().playerSettings().current();
    EXPECT_TRUE(now.invertCameraX && now.invertCameraY && now.offlineProgress && now.fullscreen);
    EXPECT_EQ(now.numberNotation, NumberNotation::SHORT);
    EXPECT_NE(settingsText(*this).find("\"offlineProgress\": true"), std::string::npos);

    // No save is made before this, so the settings have to come from their own file.
    restart();
    const PlayerSettings& kept = game().playerSettings().current();
    EXPECT_TRUE(kept.invertCameraX && kept.invertCameraY && kept.offlineProgress && kept.fullscreen);
    EXPECT_EQ(kept.numberNotation, NumberNotation::SHORT);
    clickUi(UI + "settingsBtn");
    EXPECT_EQ(label(*this, MENU_PAGE + "invertYRow/invertYBtn"), "On");
    // From on back to off, to show that a switch also works on a value that was loaded and not set
    // in this run.
    clickUi(MENU_PAGE + "invertYRow/invertYBtn");
    EXPECT_EQ(label(*this, MENU_PAGE + "invertYRow/invertYBtn"), "Off");
    EXPECT_FALSE(game().playerSettings().current().invertCameraY);
}

// "Quest texts": the original Chinese texts in an English game, at once and at the next start.
TEST_F(PlayingWithSettings, QuestTextsInTheOriginalChineseAreKeptInTheSettingsFile) {
    play();
    const std::string questName = "Canvas/Quests/QuestPanel/QuestName";
    EXPECT_EQ(text(*this, questName), "Industry Begins");
    openPage();
    EXPECT_EQ(label(*this, PLAY_PAGE + "questTextsRow/questTextsGame"), "Game language");
    EXPECT_EQ(label(*this, PLAY_PAGE + "questTextsRow/questTextsOriginal"), "中文 (original)");
    clickUi(PLAY_PAGE + "questTextsRow/questTextsOriginal");
    // Written by the click itself, while the page is still open.
    EXPECT_NE(settingsText(*this).find("\"questTexts\": \"original\""), std::string::npos);
    EXPECT_EQ(text(*this, questName), "实业开端");
    EXPECT_EQ(text(*this, "Canvas/Quests/QuestPanel/Description"), "建造1座初级工厂。");
    // The rest of the game stays English.
    EXPECT_EQ(text(*this, PLAY_PAGE + "Title"), "Settings");

    // The choice must hold from the start of the next run, before the settings page has been
    // opened.
    restart();
    play();
    EXPECT_EQ(text(*this, questName), "实业开端");
    openPage();
    clickUi(PLAY_PAGE + "questTextsRow/questTextsGame");
    // Back in the game's language at once, without a restart.
    EXPECT_EQ(text(*this, questName), "Industry Begins");
    EXPECT_NE(settingsText(*this).find("\"questTexts\": \"gameLanguage\""), std::string::npos);
}

TEST_F(PlayingWithSettings, ShortNumbersReachTheStockAtOnce) {
    play();
    // A few steps give the stock display time to show the amount.
    steps(3);
    const std::string coins = "Canvas/Stock/Money/Amount";
    // Read once and used for both notations, so the test relies on the coins not changing while
    // the settings page is open.
    const int64_t amount =
        game().idleGameplayExport().gameplayContext->storageManager->getResourceNumOrZero(ResourceType::COIN);
    EXPECT_EQ(text(*this, coins), groupedDigits(amount));
    openPage();
    clickUi(PLAY_PAGE + "numbersRow/numbersShort");
    // The display is given the same few steps after the switch; the page is still open, so it must
    // be updated behind it.
    steps(3);
    EXPECT_EQ(text(*this, coins), shortNotation(amount));
    clickUi(PLAY_PAGE + "AudioReturnBtn");
    clickUi("Canvas/SystemMenu/ingameMenu/continueBtn");
    app->saveFramePng(folder / "play-short-numbers.png");
}

TEST_F(GameTest, ADamagedSettingsFileIsKeptAsideAndThePlayerToldOnce) {
    // The game is stopped before the file is written, so that the damaged text is what the next
    // start finds and a running game cannot write over it.
    stop();
    std::ofstream(saveFolder() / "settings.json", std::ios::binary) << "{\"musicVolume\": ";
    // The text written above breaks off before the value, so it cannot be parsed at all.
    start();
    EXPECT_TRUE(object(UI + "settingsNotice").activeSelf());
    EXPECT_EQ(text(*this, UI + "settingsNotice"),
              "The settings file was damaged and set aside; default settings are used");
    // Compares all the settings with a fresh set, so nothing from the damaged file may be taken
    // over.
    EXPECT_EQ(game().playerSettings().current(), PlayerSettings{});
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(saveFolder())) {
        // Matched by its beginning, because the name goes on after the dash with a part the test
        // does not fix.
        kept = kept || entry.path().filename().string().rfind("settings.json.unreadable-", 0) == 0;
    }
    EXPECT_TRUE(kept);
    // The damaged file is out of the way by now, so the second start has nothing to report.
    restart();
    EXPECT_FALSE(object(UI + "settingsNotice").activeSelf());

    // In Chinese too.
    chooseChinese(*this);
    stop();
    std::ofstream(saveFolder() / "settings.json", std::ios::binary) << "[]";
    // This time the file holds "[]", which is valid JSON but not an object of settings. It must be
    // treated as damaged just like text that cannot be parsed.
    start();
    EXPECT_EQ(text(*this, UI + "settingsNotice"), "设置文件已损坏并另存，已使用默认设置");
}

// A phone's screen, held either way: the page still lies inside it, controls included.
class PhoneSettings : public GameTest, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    // Gives the application the size of the phone's screen, which is the test's parameter, and
    // tells it that it runs on Android, so the page is laid out for a phone.
    void configure(engine::ApplicationConfig& config) override {
        config.logicalWidth = static_cast<int>(GetParam().x);
        config.logicalHeight = static_cast<int>(GetParam().y);
        config.runsOnAndroid = true;
    }
};

TEST_P(PhoneSettings, ThePageFitsTheScreen) {
    clickUi(UI + "settingsBtn");
    app->saveFramePng(folder / "phone-settings.png");
    const std::string page = MENU + "_popupRoot/settingsBoard/SettingsPage";
    expectInside(component<engine::UiRect>(page).screenRect(), GetParam());
    // Checked on their own, because a button can stick out of the page's rectangle while the page
    // itself fits.
    expectInside(component<engine::Button>(MENU_PAGE + "AudioReturnBtn").screenRect(), GetParam());
    expectInside(component<engine::Button>(MENU_PAGE + "offlineRow/offlineBtn").screenRect(), GetParam());
    // Large enough to press with a finger: at least 7 mm at a phone's 400 pixels per inch.
    EXPECT_GE(component<engine::Button>(MENU_PAGE + "offlineRow/offlineBtn").screenRect().height, 40.0f);
}

// The same screen turned by a quarter: 2340 by 1080 and 1080 by 2340. No name function is given,
// so the test library numbers the two cases 0 and 1.
INSTANTIATE_TEST_SUITE_P(LandscapeAndPortrait, PhoneSettings,
                         ::testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}));

}  // namespace
