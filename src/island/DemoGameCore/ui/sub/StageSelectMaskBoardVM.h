#pragma once

#include <string>

#include "engine/scene/Component.h"

class DemoMenuScreen;
class DemoTextButton;

// The board of the three stages, opened by New Game. Each stage button starts its starter game
// and loads the play scene.
class StageSelectMaskBoardVM : public engine::Clonable<StageSelectMaskBoardVM> {
public:
    static inline const char* BACK_BUTTON = "backTextButton";
    static inline const char* STAGE_BUTTONS[3] = {"board/childrenRoot/stage1Board/textButton",
                                                  "board/childrenRoot/stage2Board/textButton",
                                                  "board/childrenRoot/stage3Board/textButton"};

    void postTemplateInitialization(DemoMenuScreen& menuScreen);

protected:
    void onCreated() override;

private:
    DemoMenuScreen* parent = nullptr;
    DemoTextButton* backTextButton = nullptr;
    DemoTextButton* stage1TextButton = nullptr;
    DemoTextButton* stage2TextButton = nullptr;
    DemoTextButton* stage3TextButton = nullptr;
};
