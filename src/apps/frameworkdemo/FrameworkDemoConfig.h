#pragma once

#include <string>
#include <vector>

#include "DemoGameCore/logic/DemoChildGameConfig.h"

// The framework demo plays the island's content, but lists for control only what the player
// builds, the dirt cells to build on (with their positions) and rubbish to clear, and draws entities: trees
// and small factories by their working levels, a wood pile by the wood owned and coins falling on every coin
// gain.
class FrameworkDemoConfig : public DemoChildGameConfig {
public:
    FrameworkDemoConfig();

    // The kinds listed for control, in the order the demo lists them.
    static const std::vector<std::string>& controlledKinds();
};
