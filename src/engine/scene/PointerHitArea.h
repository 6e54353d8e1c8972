#pragma once

#include "engine/math/Vec.h"

namespace engine {

// A component that can catch the pointer for its object's pointer callbacks (enter, exit, click).
// When several areas lie under the pointer, the one of highest priority wins, then the one created last.
class PointerHitArea {
public:
    virtual bool containsWorldPoint(Vec2 worldPoint) const = 0;
    virtual int pointerPriority() const = 0;

protected:
    ~PointerHitArea() = default;
};

}  // namespace engine
