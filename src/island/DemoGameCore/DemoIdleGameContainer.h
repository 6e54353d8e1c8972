#pragma once

#include "DemoGameCore/DemoIdleGame.h"
#include "enginecore/IdleGameContainer.h"

// Holds the one island game of a run and builds it on first use (see IdleGameContainer).
class DemoIdleGameContainer : public IdleGameContainer<DemoIdleGame> {
public:
    using IdleGameContainer::IdleGameContainer;
};
