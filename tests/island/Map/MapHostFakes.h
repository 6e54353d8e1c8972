#pragma once

#include <string>
#include <vector>

#include "Map/MapInterfaces.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IdleGameplayExport.h"

namespace maptest {

// Stands in for the audio panel: records the effects asked for.
class RecordingEffects : public Map::IEffectPlayer {
public:
    void AudioPlay(int i) override { played.push_back(i); }
    std::vector<int> played;
};

// The members of the game object and play screen that the boards and the map read.
struct FakeGame {
    IdleGameplayExport* gameplay = nullptr;
    IFrontend* front = nullptr;
    IdleGameplayExport& idleGameplayExport() const { return *gameplay; }
    IFrontend& frontend() const { return *front; }
};
struct FakePlayScreen {
    FakeGame* game = nullptr;
    std::string currentArea;
    Map::IMapBoardHost* boardManager = nullptr;
    Map::IEffectPlayer* audioManager = nullptr;
    const std::string& area() const { return currentArea; }
};

}  // namespace maptest
