#pragma once

#include <string>

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "enginecore/screens/BaseIdleMenuScreen.h"
#include "frameworkdemo/FrameworkDemoLanguageBoard.h"

class DemoIdleGameContainer;

// The framework demo's entry screen: Continue (shown only with a saved game), New Game (stage 1)
// and the language board.
class FrameworkDemoMenuScreen : public BaseIdleMenuScreen<DemoIdleGame, RootSaveData> {
public:
    static inline const std::string SCENE_NAME = "FrameworkMenuScene";
    static inline const char* LANGUAGE_BOARD = "LanguageSwitchBoardVM";

    explicit FrameworkDemoMenuScreen(DemoIdleGameContainer& container) : container(&container) {}

    void show() override;

protected:
    void onCreated() override;

private:
    void startGame(int32_t starterIndex);

    DemoIdleGameContainer* container;
    FrameworkDemoLanguageBoard* languageBoard = nullptr;
};
