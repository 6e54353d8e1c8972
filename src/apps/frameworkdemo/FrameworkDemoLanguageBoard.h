#pragma once

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "enginecore/screens/NextStartLanguageBoardVM.h"

// The demo's language board: the framework's ready one, keeping a choice for the next start.
using FrameworkDemoLanguageBoard = NextStartLanguageBoardVM<DemoIdleGame, RootSaveData>;
