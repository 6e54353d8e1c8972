/*
 * Gives the control board tests a started game, a host wired to it and helpers for reading its
 * log. SetUp creates the game and the textures first, because the host only points at them.
 * Requests from a board to the screen are recorded in fields instead of being carried out.
 */
#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../boards/BoardTestSupport.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "enginecore/BoardContext.h"
#include "enginecore/controls/ControlAuthoring.h"
#include "sim/SimGame.h"

namespace controlstest {

// Lines the game logged since the last call, "[tag] message" each.
inline std::vector<std::string> takeLines(std::ostringstream& sink) {
    std::vector<std::string> lines;
    std::istringstream in(sink.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // Without this the next call would return the same lines again.
    sink.str("");
    return lines;
}

// Compares whole lines; a part of a line is not a match.
inline bool contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& each : lines) {
        if (each == line) {
            return true;
        }
    }
    return false;
}

// A started island game, a texture manager and a host that records what the boards ask of the screen.
class ControlTest : public boardstest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        game = std::make_unique<SimGame>(5, sink, errors, true, std::nullopt, Language::EN);
        game->saveHandler->gameplayLoadOrStarter(0);
        textures =
            std::make_unique<boardstest::FakeTextureManager>(app().resources(), std::vector<std::string>{});
        host.gameplayExport = game->gameplay.get();
        host.textureManager = textures.get();
        host.dictionary = game->gameplay->gameDictionary;
        host.screen = &services;
        // Reads the field at each call, so a test may change the area later.
        services.currentAreaFn = [this] { return area; };
        // Only records the request and leaves the area as it is; a fixture that needs the change
        // replaces this function.
        services.setArea = [this](const std::string& next) { chosenAreas.push_back(next); };
        services.showGuide = [this](const BaseConstruction& model) { guideShown.push_back(&model); };
        services.hideGuide = [this] { ++guideHidden; };
        // Drops whatever was logged while the game started.
        sink.str("");
    }

    // Both streams are declared before the game that is given them, so they are destroyed after
    // it.
    std::ostringstream sink;
    std::ostringstream errors;
    std::unique_ptr<SimGame> game;
    std::unique_ptr<boardstest::FakeTextureManager> textures;
    boardstest::FunctionServices services;
    BoardContext host;
    std::string area = GameArea::AREA_SINGLE;
    std::vector<std::string> chosenAreas;
    std::vector<const BaseConstruction*> guideShown;
    int guideHidden = 0;
};

}  // namespace controlstest
