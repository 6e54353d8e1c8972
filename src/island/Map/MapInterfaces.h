#pragma once

#include <memory>

class BaseConstruction;

namespace Map {

// What the map asks of the construction board panel. The play scene's BoardManager implements it;
// the map holds it as a plain pointer and works without one (no board opens or closes).
class IMapBoardHost {
public:
    virtual ~IMapBoardHost() = default;
    // Shows (isupdating false) or refreshes (true) the board of the construction's kind.
    virtual void CallBoard(const std::shared_ptr<BaseConstruction>& construction, bool isupdating) = 0;
    // Lets the shown board glide out; nothing when none is shown.
    virtual void CloseBoard() = 0;
    // Called for every construction that has just replaced another on its cell: reopens the board
    // when it last showed that cell.
    virtual void boardCheckRecall(const std::shared_ptr<BaseConstruction>& construction) = 0;
};

// Plays a sound effect by its number in the audio panel's list. The play scene's AudioManager
// implements it; without one the map is silent.
class IEffectPlayer {
public:
    virtual ~IEffectPlayer() = default;
    virtual void AudioPlay(int i) = 0;
};

}  // namespace Map
