#pragma once

namespace panels {

// Switches the background track by carbon stage. The play scene's AudioManager implements it; the
// status bars hold it as a plain pointer and stay silent without one.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    virtual void MusicChange(int i) = 0;
};

}  // namespace panels
