#pragma once

#include <string>
#include <vector>

#include "gamelib/save/ISaveSubHandler.h"

// A part of the game that owns gameplay state.
template <class Gameplay>
class ISubGameplaySaveHandler : public virtual ISaveSubHandler {
public:
    virtual void applyGameplaySaveData(const Gameplay& gameplaySaveData) = 0;
    virtual void currentSituationToGameplaySaveData(Gameplay& gameplaySaveData) = 0;
    // Called once on the saved game, before any game starts: leaves out or corrects what this
    // handler could not use as written, one line in `repairs` per entry. By default all is used.
    virtual void repairGameplaySaveData(Gameplay& gameplaySaveData, std::vector<std::string>& repairs) {
        (void)gameplaySaveData;
        (void)repairs;
    }
};
