#pragma once

#include "engine/scene/Component.h"

class AccessPage;
class DemoIdleGame;
class DemoPlayScreen;
class KeysPage;
class TeamShowController;
namespace Map {
class CameraController;
}

// The play scene's keys (panels/IslandKeys.h, as the player set them): save, statistics, the quest
// list, the tutorial, zoom, and the open construction board's actions. Escape closes the topmost
// board, popup or page, and with none open opens the system menu. While the system menu or another
// board that covers the game is open only Escape and save act; while the keys page waits for a key
// no key acts here. Fullscreen's key is the platform's (it works in every scene).
class PlayHotkeys : public engine::Component {
public:
    DemoPlayScreen* screen = nullptr;
    DemoIdleGame* game = nullptr;
    Map::CameraController* camera = nullptr;
    KeysPage* keysPage = nullptr;
    TeamShowController* team = nullptr;

    // What Escape does; public for tests and the scene's other controls.
    void escape();

protected:
    void onFrame(double deltaSeconds) override;

private:
    bool somethingCovers() const;
    void boardAction(const char* action);
};
