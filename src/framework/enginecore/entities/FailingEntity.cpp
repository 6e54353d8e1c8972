#include "enginecore/entities/FailingEntity.h"

void FailingEntity::postTemplateInitialization(int removeY_, int hidenFrameCount_) {
    removeY = removeY_;
    hidenFrameCount = hidenFrameCount_;
    hiden = hidenFrameCount > 0;
}

void FailingEntity::frameLogic() {
    // Counting stops at -1: the flag only needs "below 0", and an endless count would overflow.
    if (hidenFrameCount >= 0) {
        --hidenFrameCount;
    }
    if (hidenFrameCount < 0) {
        hiden = false;
    }
}

bool FailingEntity::checkRemove() {
    return y <= static_cast<float>(removeY);
}
