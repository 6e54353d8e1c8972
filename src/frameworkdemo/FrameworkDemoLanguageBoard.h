#pragma once

#include <vector>

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "enginecore/screens/LanguageSwitchBoardVM.h"

// The demo's language board: lists the languages by their display names; a choice is kept for the
// next start (written to the save's settings at once) and the restart hint says so. The running
// game keeps its language.
class FrameworkDemoLanguageBoard : public LanguageSwitchBoardVM<DemoIdleGame, RootSaveData> {
public:
    void postTemplateInitialization(BaseKorvelScreen<DemoIdleGame, RootSaveData>& theParent) override;

private:
    void choose(int index);

    std::vector<Language> listed;
};
