/*
 * Shared set-up for tests of UI boards: solid-colour sprites in place of real art, a screen double
 * that counts hides and holds the pause flag, and fixtures that build on the UI test base. A board
 * gets all of these through a BoardContext, which carries plain pointers, so the fixture must
 * outlive the boards' use of them. The island fixture adds a started simulated game for boards
 * that need real constructions and resources.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DemoGameCore/logic/Identifiers.h"
#include "engine/UiTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/resource/PixelImage.h"
#include "engine/resource/Resources.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/BoardContext.h"
#include "enginecore/boards/BoardAuthoring.h"
#include "sim/SimGame.h"

namespace boardstest {

// Each call creates a new texture and sprite, so tests can tell sprites apart by pointer as well
// as by colour.
inline engine::SpritePtr solidSprite(engine::Resources& resources, engine::Rgba8 colour) {
    return engine::Sprite::whole(resources.createTexture(engine::PixelImage(4, 4, colour)));
}

// Icons for the given resources, one distinct sprite each, and distinct board sprites.
class FakeTextureManager : public AbstractTextureManager {
public:
    FakeTextureManager(engine::Resources& resources, std::vector<std::string> iconResources)
        : resources(&resources), iconResources(std::move(iconResources)) {
        // A virtual call in a constructor runs this class's version, not that of a class derived
        // from it. Both members are set by then, and the override reads both.
        lazyInitOnGameCreateStage2();
    }

    void lazyInitOnGameCreateStage2() override {
        uint8_t shade = 10;
        for (const auto& id : iconResources) {
            addOnce(resourceIconMap, id, solidSprite(*resources, {shade, 0, 0, 255}));
            // The red value follows the order of the ids: 10, 30, 50 and so on. The cast makes the
            // narrowing back to 8 bits explicit.
            shade = static_cast<uint8_t>(shade + 20);
        }
        defaultIcon = solidSprite(*resources, {0, 0, 250, 255});
        achievementMaskBoardTexture = solidSprite(*resources, {0, 250, 0, 255});
        defaultBoardNinePatchTexture = solidSprite(*resources, {250, 250, 0, 255});
    }

    engine::SpritePtr defaultIconSprite() const { return defaultIcon; }

private:
    engine::Resources* resources;
    std::vector<std::string> iconResources;
};

// Stands in for the play screen: each service runs the test's function when it has one; the pause flag
// is its own.
class FunctionServices : public IBoardScreenServices {
public:
    // Each function is tested before the call because calling an empty std::function throws; a
    // test sets only those it cares about.
    std::string currentArea() const override { return currentAreaFn ? currentAreaFn() : ""; }
    void setAreaAndNotifyChildren(const std::string& gameArea) override {
        if (setArea) setArea(gameArea);
    }
    void showAndUpdateGuideInfo(const BaseConstruction& model) override {
        if (showGuide) showGuide(model);
    }
    void hideAndCleanGuideInfo() override {
        if (hideGuide) hideGuide();
    }
    void hideAchievementMaskBoard() override {
        // Counting shows a double call that a flag would hide. Clearing the pause stands for the
        // clock going on once the board has closed.
        ++achievementHides;
        paused = false;
    }
    void hideNotificationMaskBoard() override {
        ++notificationHides;
        paused = false;
    }
    bool isLogicFramePaused() const override { return paused; }
    void setLogicFramePause(bool value) override { paused = value; }

    std::function<std::string()> currentAreaFn;
    std::function<void(const std::string&)> setArea;
    std::function<void(const BaseConstruction&)> showGuide;
    std::function<void()> hideGuide;
    int achievementHides = 0;
    int notificationHides = 0;
    // Starts as paused, the state while a mask board is open, so that a hide is visible as a
    // change to false.
    bool paused = true;
};

// Children of parent that are not waiting for destruction.
inline std::vector<engine::SceneObject*> liveChildren(const engine::SceneObject& parent) {
    std::vector<engine::SceneObject*> out;
    // Destruction can still be pending when a test looks, so a plain child count could include
    // items that a board has already dropped.
    parent.forEachChild([&](engine::SceneObject& child) {
        if (!child.isDestroyPending()) {
            out.push_back(&child);
        }
    });
    return out;
}

class BoardTest : public enginetest::UiTest {
protected:
    // Two different greys, so the two sprites of the art cannot be mistaken for each other.
    BoardArt art() {
        return BoardArt{solidSprite(app().resources(), {200, 200, 200, 255}),
                        solidSprite(app().resources(), {90, 90, 90, 255})};
    }
};

// A started island game on stage 1 and a texture manager with icons for its three resources.
class IslandBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        game = std::make_unique<SimGame>(5, sink, sink, false, std::nullopt, Language::EN);
        // The game must be loaded or started before a board reads from it; context() hands out its
        // gameplay and dictionary.
        game->saveHandler->gameplayLoadOrStarter(0);
        // The icons follow the order of this list, so COIN has red 10, WOOD 30 and CARBON 50.
        textures = std::make_unique<FakeTextureManager>(
            app().resources(),
            std::vector<std::string>{ResourceType::COIN, ResourceType::WOOD, ResourceType::CARBON});
    }

    // The board context of the started game, in English.
    BoardContext context() {
        // Returned by value, but it points into this fixture: use it only while the game, the
        // textures and the services exist.
        BoardContext context;
        context.textureManager = textures.get();
        context.gameplayExport = game->gameplay.get();
        context.dictionary = game->gameplay->gameDictionary;
        context.language = Language::EN;
        context.screen = &services;
        return context;
    }

    // Declared before the game, which gets it for both of its streams, so it is destroyed after
    // the game.
    std::ostringstream sink;
    std::unique_ptr<SimGame> game;
    std::unique_ptr<FakeTextureManager> textures;
    FunctionServices services;
};

}  // namespace boardstest
