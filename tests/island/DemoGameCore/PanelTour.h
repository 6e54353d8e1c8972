#pragma once

#include <functional>
#include <string>

#include "DemoGameCore/GameFixture.h"
#include "gamelib/portable/NumberNotation.h"

// The real game walked through every panel it can show, in one language and number display, at the
// longest values the game can reach: ten-digit and negative amounts, every quest and kind at once,
// the day's cap on the time away; every board with its forecast, over the hour too, with its bulk
// toggle at Max and each action under the pointer, and its grey buttons saying when they are
// affordable. At each stop the frame has been drawn and `look(stop)` is called,
// so a test can check what the player sees there. The tour starts at the main menu.
class PanelTour : public GameTest {
public:
    using Look = std::function<void(const std::string& stop)>;

    // Restarts the game in the language (the save's settings) and notation (settings.json).
    void startIn(Language language, NumberNotation notation);
    void tour(const Look& look);

    Language language = Language::EN;
    NumberNotation notation = NumberNotation::FULL;
    // The player's text size (settings.json), set before startIn.
    int textSizePercent = 100;

private:
    void menuStops(const Look& look);
    void playStops(const Look& look);
    void boardStops(const Look& look);
    void enterStageOne();
    void closeAchievementBoards();
    void hover(const std::string& path);
    void shown(const Look& look, const std::string& stop);
};
