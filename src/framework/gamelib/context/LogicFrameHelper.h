#pragma once

#include <cstdint>

// Turns variable display-frame times into a fixed-rate logic clock: at most one logic frame per
// display frame; surplus time is worked off one frame per later display frame. Single precision,
// as the saved game's timing depends on it.
class LogicFrameHelper {
public:
    explicit LogicFrameHelper(int32_t LOGIC_FRAME_PER_SECOND);

    // Called once per display frame with its elapsed seconds; true when one logic frame is due.
    bool logicFrameCheck(float delta);

    double frameNumToSecond(int32_t frameNum) const;
    int32_t secondToFrameNum(double second) const;

    int32_t clockCount() const { return clockCount_; }

    const int32_t LOGIC_FRAME_PER_SECOND;
    const float LOGIC_FRAME_LENGTH;
    // While true no logic frame runs, yet each due frame's time is still used up.
    bool logicFramePause = false;

private:
    int32_t clockCount_ = 0;
    float logicFramAccumulator = 0.0f;
};
