#pragma once

#include <functional>
#include <string>

#include "DemoGameCore/IslandSaves.h"

class DemoIdleGame;
class EarlierIslandsBoard;
class SaveTransferBoard;

namespace engine {
class Platform;
}

// What the menu and the play scene do alike with saves that travel: "Export save" says where the
// file went; "Import save" and a file dropped on the window show the island before it is taken, and
// taking it (or an earlier island) plays it; the browser's notice that it may clear the save offers
// the export. `gameRunning` tells whether an island is being played (it is saved first).
class SaveTransferFlow {
public:
    SaveTransferFlow(DemoIdleGame& game, SaveTransferBoard& board, engine::Platform& platform,
                     bool gameRunning, std::function<void()> playTakenIsland);

    void exportSave();
    // The code on the clipboard; in the browser the page's file chooser, whose file arrives as a drop.
    void importSave();
    // The earlier islands on their board; each goes back through the same question.
    void showEarlierIslands(EarlierIslandsBoard& list);

private:
    void offer(const IslandSaves::Offered& offered, const std::string& kind);
    Language language() const;

    DemoIdleGame* game;
    SaveTransferBoard* board;
    engine::Platform* platform;
    bool gameRunning;
    std::function<void()> playTakenIsland;
};
