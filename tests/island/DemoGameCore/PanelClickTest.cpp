/*
 * Plays the part of the mouse on the game's panels, map and main menu, and checks what the player
 * then sees or has selected. The tests ask controls for their screen rectangles, inject clicks,
 * drags or wheel turns at points worked out from them, and let frames run before they look, since
 * input takes effect in a step. Most of them start from stage 1 in the play scene with the panels
 * closed; the last one stays on the menu. The camera is moved or zoomed directly where a test
 * needs a certain part of the map under a certain point of the screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <algorithm>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "Map/CameraController.h"
#include "Map/MapController.h"
#include "NewUI/board/BoardManager.h"
#include "NewUI/quest/QuestManager.h"
#include "assetgen/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "gamelib/achievement/AchievementManager.h"
#include "panels/AudioManager.h"

namespace {

// Stage 1 in the play scene, every panel closed.
class PanelClicks : public GameTest {
protected:
    // Goes the player's way from the menu through the stage board. The frames after the second
    // click let the scene change, and the assertion stops a test that would otherwise look for
    // play scene objects on the menu.
    void SetUp() override {
        GameTest::SetUp();
        clickUi(UI + "buttonNewGame");
        clickUi(STAGES + "board/childrenRoot/stage1Board/textButton");
        steps(2);
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
    }

    // In screen coordinates, as the injector takes them. It has to be asked while the button is
    // laid out where the click should go.
    engine::Vec2 centreOf(const std::string& path) {
        const engine::ScreenRect r = component<engine::Button>(path).screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Moves the camera so that a construction-land cell lies under the screen point.
    void putACellUnder(engine::Vec2 screenPoint) {
        // Any construction land will do, so the first is taken; the stage must have at least one,
        // as front() needs a list that isn't empty.
        std::shared_ptr<BaseConstruction> land =
            game()
                .idleGameplayExport()
                .gameplayContext->constructionManager
                ->getConstructionsOfPrototype(ConstructionPrototypeId::DIRT)
                .front();
        const engine::Vec3 cell =
            Map::MapController::CalculatePosition(land->position().x, land->position().y);
        engine::Camera& camera = *app->scene().mainCamera();
        // Moving the camera by some distance moves the world point seen at a fixed screen point by
        // the same distance. If the point shows x = 2 and the cell is at x = 5, the camera goes 3
        // to the right. Its z is left alone.
        const engine::Vec2 seen = camera.screenToWorld(screenPoint);
        engine::SceneObject& placed = camera.sceneObject();
        placed.setWorldPosition(placed.worldPosition() +
                                engine::Vec3{cell.x - seen.x, cell.y - seen.y, 0.0f});
    }
    // Asks the physics scene for a collider at that world point, so it tells whether the map has
    // something there to hit, whatever panel lies in front.
    bool cellUnder(engine::Vec2 screenPoint) {
        const engine::Vec2 world = app->scene().mainCamera()->screenToWorld(screenPoint);
        return app->scene().physics().overlapPoint(world) != nullptr;
    }
    Map::MapController& map() { return component<Map::MapController>("IslandMap"); }
    BoardManager& boards() { return component<BoardManager>("Canvas/ConstructionBoards"); }
    // A cell is selected when its focus circle shows or a construction board is on its way in.
    bool anythingSelected() { return map().focusCircle->activeSelf() || boards().boardOfNow != 0; }
};

TEST_F(PanelClicks, AButtonThatClosesItsPanelOverACellSelectsNothing) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string closeButton;
        std::string panel;
    };
    const std::string quests = "Canvas/Quests/";
    // The functions capture by reference and are called only within this test, while `quests` and
    // the fixture are alive.
    const std::vector<Case> cases = {
        {"achievement board",
         [&] {
             // This board is opened through the quest manager and not by a click. It needs an
             // achievement that is still locked, which a new game supplies.
             const AchievementInfoPackage info =
                 game().idleGameplayExport().gameplayContext->achievementManager->getAchievementInfoPackage();
             component<NewUI::QuestManager>("Canvas/Quests")
                 .showAchievementMaskBoard(*info.firstLockedAchievement);
         },
         quests + "AchievementBoard/CloseButton", quests + "AchievementBoard"},
        {"system menu", [&] { clickUi("Canvas/SystemMenu/PauseBtn"); },
         "Canvas/SystemMenu/ingameMenu/continueBtn", "Canvas/SystemMenu/ingameMenu"},
        {"audio settings", [&] { clickUi("Canvas/AudioPanel/audioSetBtn"); },
         "Canvas/AudioPanel/settingBoard/returnBtn", "Canvas/AudioPanel/settingBoard"},
        {"team board", [&] { clickUi("Canvas/Team/TeamButton"); }, "Canvas/Team/TeamBoard/ReturnButton",
         "Canvas/Team/TeamBoard"},
        {"quest list", [&] { clickUi(quests + "QuestPanel/ViewButton"); },
         quests + "QuestListBoard/Panel/CloseButton", quests + "QuestListBoard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        steps(2);
        ASSERT_TRUE(object(c.panel).activeInHierarchy());
        // Each round must begin with nothing selected, or a selection found later could not be put
        // down to the click.
        ASSERT_FALSE(anythingSelected());
        // Taken while the panel is open and kept, because the same point is clicked again after
        // the button has gone.
        const engine::Vec2 close = centreOf(c.closeButton);
        putACellUnder(close);
        ASSERT_TRUE(cellUnder(close)) << "the button must lie over a cell for the check to mean anything";

        injector->click(close);
        // Twenty frames give the panel time to disappear and a selection that comes late time to
        // show.
        steps(20);
        EXPECT_FALSE(object(c.panel).activeInHierarchy());
        EXPECT_FALSE(anythingSelected());

        // The same spot, with nothing over it, does select the cell.
        injector->click(close);
        // The counter-check: without it the test would also pass if clicks at this point never
        // reached the map at all.
        steps(2);
        EXPECT_TRUE(anythingSelected());
        // Undoes the selection for the next round. The 30 frames let the construction board finish
        // leaving, so that boardOfNow is back at 0 when the next case asserts that nothing is
        // selected.
        boards().CloseBoard();
        map().focusCircle->setActive(false);
        steps(30);
    }
}

TEST_F(PanelClicks, PauseAndSoundButtonsToggleTheirPanelsOverTheirOwnMasks) {
    struct Case {
        const char* name;
        std::string button;
        // The objects that have to appear and vanish together with the panel, its mask among them.
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"system menu",
         "Canvas/SystemMenu/PauseBtn",
         {"Canvas/SystemMenu/ingameMenu", "Canvas/SystemMenu/ScreenMask", "Canvas/SystemMenu/TitleImage"}},
        {"audio settings",
         "Canvas/AudioPanel/audioSetBtn",
         {"Canvas/AudioPanel/maskObject", "Canvas/AudioPanel/settingBoard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two full rounds: the first shows that the button that opens also closes, the second that
        // closing left the panel able to open again.
        for (bool open : {true, false, true, false}) {
            clickUi(c.button);
            // activeSelf reads the object's own switch, so each of the objects must have been
            // switched itself and not merely hidden by a parent.
            for (const std::string& path : c.shown) EXPECT_EQ(object(path).activeSelf(), open) << path;
        }
    }
}

TEST_F(PanelClicks, TheVolumeSlidersStartAtThePlayersVolumesAndFollowADrag) {
    clickUi("Canvas/AudioPanel/audioSetBtn");
    AudioManager& audio = component<AudioManager>("Canvas/AudioPanel");
    struct Case {
        const char* name;
        std::string slider;
        engine::AudioSource* player;
    };
    const std::string board = "Canvas/AudioPanel/settingBoard/";
    for (const Case& c : {Case{"music", board + "musicSlider", audio.musicPlayer},
                          Case{"effects", board + "audioSlider", audio.audioPlayer}}) {
        SCOPED_TRACE(c.name);
        const engine::ScreenRect track = component<engine::Slider>(c.slider).screenRect();
        // The rectangles are read afresh at each call, because the handle and the fill move during
        // the drag; the track stays where it is and is read once.
        auto handleX = [&] {
            const engine::ScreenRect h = component<engine::UiRect>(c.slider + "/Handle").screenRect();
            return h.x + h.width / 2;
        };
        auto fillRight = [&] {
            const engine::ScreenRect f = component<engine::UiRect>(c.slider + "/Fill").screenRect();
            return f.x + f.width;
        };
        const float volume = c.player->volume();
        ASSERT_LT(volume, 1.0f) << "a volume below the slider's end shows whether it was taken over";
        EXPECT_FLOAT_EQ(component<engine::Slider>(c.slider).value(), volume);
        // The handle's centre stands at the volume's share of the track: with a track from x =
        // 100, 200 wide, a volume of 0.4 puts it at 180. The fill ends at the same place.
        EXPECT_NEAR(handleX(), track.x + volume * track.width, 0.5f);
        EXPECT_NEAR(fillRight(), track.x + volume * track.width, 0.5f);

        const float y = track.y + track.height / 2;
        // The drag begins on the handle where it stands now, and the button stays down through the
        // three moves that follow.
        injector->mouseDown({handleX(), y});
        step();
        for (float share : {0.5f, 0.3f, 0.2f}) {
            injector->pointerMove({track.x + share * track.width, y});
            step();
            // The volume is checked after each move with the button still held, so it has to
            // follow the drag and not wait for the release.
            EXPECT_NEAR(c.player->volume(), share, 0.01f);
            EXPECT_NEAR(handleX(), track.x + share * track.width, 0.5f);
            EXPECT_NEAR(fillRight(), track.x + share * track.width, 0.5f);
        }
        // Released at the last share, so that no drag is still going on when the next slider has
        // its turn.
        injector->mouseUp({track.x + 0.2f * track.width, y});
        step();
    }
}

TEST_F(PanelClicks, TheWheelScrollsTheQuestListAndLeavesTheMapZoomAlone) {
    const std::string list = "Canvas/Quests/QuestListBoard/Panel/ScrollView";
    clickUi("Canvas/Quests/QuestPanel/ViewButton");
    steps(2);
    engine::UiRect& content = component<engine::UiRect>(list + "/Content");
    // Where the content rests at the first quest; the scrolling below is measured against it.
    const float top = content.anchoredPosition().y;
    const engine::ScreenRect view = component<engine::UiRect>(list).screenRect();
    const float zoom = app->scene().mainCamera()->orthographicSize();

    // The wheel acts where the pointer is, so the pointer goes to the middle of the list first.
    injector->pointerMove({view.x + view.width / 2, view.y + view.height / 2});
    injector->wheel(-3.0f);
    step();
    EXPECT_GT(content.anchoredPosition().y, top) << "towards the user: the list moves up to later quests";
    // Ten back after three forward is more than the way to the top, so the list has to stop there
    // and not run past it.
    injector->wheel(10.0f);
    step();
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, top) << "held at the first quest";
    // Read after both turns of the wheel, so a zoom from either of them would show unless they
    // cancelled out.
    EXPECT_FLOAT_EQ(app->scene().mainCamera()->orthographicSize(), zoom);

    // With the list closed the wheel zooms the map again.
    clickUi("Canvas/Quests/QuestListBoard/Panel/CloseButton");
    steps(2);
    // The pointer hasn't been moved since; the same spot now belongs to the map.
    injector->wheel(1.0f);
    step();
    // A smaller orthographic size shows less of the world, so this is zooming in.
    EXPECT_LT(app->scene().mainCamera()->orthographicSize(), zoom);
}

TEST_F(PanelClicks, TheSeaGoesOnPastTheIslandPictureAtTheWidestZoomAndTheBoardsEdge) {
    engine::Camera& camera = *app->scene().mainCamera();
    camera.setOrthographicSize(component<Map::CameraController>("IslandMap").cameraSizeMax);
    // The farthest the camera is let go: looking at the outermost cell on the right.
    float farthest = 0.0f;
    for (const auto& c :
         game().idleGameplayExport().gameplayContext->constructionManager->getConstructions()) {
        // The special prototypes are left out, so that they don't push the farthest cell outwards.
        if (Map::MapController::specialConstructionPrototypeIds().contains(c->prototypeId())) continue;
        farthest =
            std::max(farthest, Map::MapController::CalculatePosition(c->position().x, c->position().y).x);
    }
    engine::SceneObject& placed = camera.sceneObject();
    // Only x and y are set; the camera keeps its depth.
    placed.setWorldPosition({farthest, 0.0f, placed.worldPosition().z});
    step();
    const engine::PixelImage frame = app->captureFrame();
    // The colour is packed as red, green and blue, eight bits each from the top: 0x204060 would
    // give 32, 64 and 96.
    const int sea[] = {(assets::SEA_COLOR >> 16) & 0xff, (assets::SEA_COLOR >> 8) & 0xff,
                       assets::SEA_COLOR & 0xff};
    for (const auto& [x, y] : {std::pair(1018, 384), std::pair(1018, 200), std::pair(700, 384)}) {
        const engine::Rgba8 pixel = frame.at(x, y);
        // Two levels of leeway per channel allow for rounding in drawing, but not for another
        // colour.
        EXPECT_NEAR(pixel.r, sea[0], 2) << x << "," << y;
        EXPECT_NEAR(pixel.g, sea[1], 2) << x << "," << y;
        EXPECT_NEAR(pixel.b, sea[2], 2) << x << "," << y;
    }
    app->saveFramePng(folder / "sea_at_the_edge.png");
}

// Built on GameTest itself, because it needs the main menu, which PanelClicks leaves in its
// SetUp().
TEST_F(GameTest, TheMenuShowsADisabledButtonPlainlyAndTheChosenLanguageAsSelected) {
    step();
    const engine::Button& continueButton = component<engine::Button>(UI + "buttonContinueGame");
    // A fresh fixture has no saved game, so there is nothing to continue and the button is
    // disabled.
    ASSERT_FALSE(continueButton.interactable());
    EXPECT_EQ(continueButton.look(), engine::SelectableLook::Disabled);
    const engine::Colour grey = continueButton.targetGraphic()->stateTint();
    EXPECT_LE(grey.r, 0.5f);
    EXPECT_LE(grey.a, 0.5f) << "faded, not nearly as bright as an enabled button";
    EXPECT_LE(continueButton.label()->colour().a, 0.5f) << "and its caption with it";

    // Looks both buttons up by name at each call, so it can be used again after the choice has
    // changed.
    auto expectSelected = [&](const std::string& selected, const std::string& other) {
        const engine::Button& on = component<engine::Button>(UI + selected);
        const engine::Button& off = component<engine::Button>(UI + other);
        // The mark must stand at the very start of the chosen language's caption, and may not
        // occur anywhere in the other one.
        EXPECT_EQ(on.label()->text().rfind(DemoMenuScreen::SELECTED_MARK, 0), 0u) << on.label()->text();
        EXPECT_EQ(off.label()->text().find(DemoMenuScreen::SELECTED_MARK), std::string::npos);
        EXPECT_EQ(on.targetGraphic()->stateTint(), DemoMenuScreen::SELECTED_TINT);
        // Full opacity sets the button that isn't chosen apart from a disabled one, whose tint is
        // at most half opaque.
        EXPECT_EQ(off.targetGraphic()->stateTint().a, 1.0f) << "the other one is an ordinary button";
        EXPECT_TRUE(off.interactable());
    };
    expectSelected("languageEN", "languageCN");
    clickUi(UI + "languageCN");
    step();
    // The roles are swapped: the mark and the tint must have left the English button, not just
    // been added to the Chinese one.
    expectSelected("languageCN", "languageEN");
    app->saveFramePng(folder / "menu_language_selected.png");
}

}  // namespace
