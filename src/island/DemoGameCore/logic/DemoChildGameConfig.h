#pragma once

#include "gamelib/context/ChildGameConfig.h"

// The island's configuration: every kind is controllable in the one area, only the small
// forest and the small factory are offered for building, no entities are drawn, and twenty
// achievements are presented in a fixed order.
class DemoChildGameConfig : public ChildGameConfig {
public:
    DemoChildGameConfig();
};
