#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "enginecore/SceneKit.h"

// Where the standard scenes put things and how they look, in canvas units from the screen's centre (x
// right, y up). Every field has a value that works; a game changes the ones it wants.
struct StandardLayout {
    // The scenes' names and their screens' objects (the paths tests and scripts look things up by).
    std::string menuScene = "Menu";
    std::string playScene = "Play";
    std::string menuObject = "MenuScreen";
    std::string playObject = "PlayScreen";
    // Colours as 0xRRGGBB: behind everything, of texts and labels, of the title.
    unsigned sky = 0x9fd6f0;
    unsigned ink = 0x4a2c0a;
    unsigned titleInk = 0x7a430a;

    // The menu: the logo (FolderArt::logo), the title, Continue and New Game, and the language board
    // (a list of the game's languages, its label and the restart hint; none for a game of one language).
    scenekit::Place logo = scenekit::centred(128, 128, 0, 230);
    scenekit::Place title = scenekit::centred(900, 64, 0, 130);
    float titleSize = 48;
    scenekit::Place continueButton = scenekit::centred(280, 64, 0, 30);
    scenekit::Place newGameButton = scenekit::centred(280, 64, 0, -60);
    float menuButtonTextSize = 28;
    scenekit::Place languageBoard = scenekit::centred(360, 110, 0, -200);
    // The settings button and its page (volumes, language, number notation), over the menu.
    scenekit::Place settingsButton = scenekit::centred(200, 48, 410, -350);
    scenekit::Place settingsPage = scenekit::centred(560, 440, 0, -40);

    // The play screen: the stock row, the running constructions, the kinds to build, the area's
    // button, the guide popup (the position of its centre as authored; it grows down from its top), the
    // exit button (saves, then quits) and a line of the game's own (StandardGameBlueprint::statusText).
    engine::Vec2 storage{0, 350};
    engine::Vec2 constructions{-315, -10};
    engine::Vec2 kinds{350, 110};
    engine::Vec2 areas{0, -350};
    engine::Vec2 popup{40, -30};
    scenekit::Place exitButton = scenekit::centred(180, 48, 410, -350);
    float exitTextSize = 22;
    scenekit::Place statusLine = scenekit::centred(320, 30, 350, -250);
    float statusTextSize = 20;
    // Whether a kind's node has two fields for the cell it buys on; without, it buys on the nearest
    // free cell.
    bool typedCells = false;
};
