/*
 * Collects display time and releases it in steps of one logic frame; the conversions use the same
 * rate, and secondToFrameNum cuts off fractions of a frame.
 */
#include "gamelib/context/LogicFrameHelper.h"

LogicFrameHelper::LogicFrameHelper(int32_t logicFramePerSecond)
    : LOGIC_FRAME_PER_SECOND(logicFramePerSecond),
      LOGIC_FRAME_LENGTH(1.0f / static_cast<float>(logicFramePerSecond)) {}

bool LogicFrameHelper::logicFrameCheck(float delta) {
    logicFramAccumulator += delta;
    if (logicFramAccumulator < LOGIC_FRAME_LENGTH) return false;
    // Subtracting rather than zeroing keeps the surplus: at 4 frames per second, a delta of 0.625
    // leaves 0.375.
    logicFramAccumulator -= LOGIC_FRAME_LENGTH;
    if (logicFramePause) return false;
    ++clockCount_;
    return true;
}

double LogicFrameHelper::frameNumToSecond(int32_t frameNum) const {
    float seconds = LOGIC_FRAME_LENGTH * static_cast<float>(frameNum);
    return static_cast<double>(seconds);
}

int32_t LogicFrameHelper::secondToFrameNum(double second) const {
    return static_cast<int32_t>(static_cast<double>(LOGIC_FRAME_PER_SECOND) * second);
}
