#pragma once

#include "gamelib/save/ISaveSubHandler.h"

// A part of the game that owns gameplay state.
template <class Gameplay>
class ISubGameplaySaveHandler : public virtual ISaveSubHandler {
public:
    virtual void applyGameplaySaveData(const Gameplay& gameplaySaveData) = 0;
    virtual void currentSituationToGameplaySaveData(Gameplay& gameplaySaveData) = 0;
};
