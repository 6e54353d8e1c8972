/*
 * Sets up the stage board of the menu in two steps: onCreated finds the buttons, then
 * postTemplateInitialization labels them and ties their clicks to the menu screen. The second step
 * uses the pointers from the first, and the menu screen must already have its game.
 */
#include "DemoGameCore/ui/sub/StageSelectMaskBoardVM.h"

#include "DemoGameCore/ui/DemoTextButton.h"
#include "DemoGameCore/ui/screen/DemoMenuScreen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

void StageSelectMaskBoardVM::onCreated() {
    engine::SceneObject& self = sceneObject();
    backTextButton = &self.require(BACK_BUTTON).requireComponent<DemoTextButton>();
    stage1TextButton = &self.require(STAGE_BUTTONS[0]).requireComponent<DemoTextButton>();
    stage2TextButton = &self.require(STAGE_BUTTONS[1]).requireComponent<DemoTextButton>();
    stage3TextButton = &self.require(STAGE_BUTTONS[2]).requireComponent<DemoTextButton>();
}

void StageSelectMaskBoardVM::postTemplateInitialization(DemoMenuScreen& menuScreen) {
    parent = &menuScreen;
    IdleGameplayExport& gameplay = parent->game->idleGameplayExport();
    // Text 0 belongs to the back button and texts 1 to 3 to the stages: for i = 1 the second stage
    // button gets text 2 and starts starter game 1.
    const std::vector<std::string> texts =
        gameplay.gameDictionary->getStageSelectMaskBoardTexts(gameplay.language.value_or(Language::EN));
    backTextButton->button()->setLabel(CollectionFeatureExtension::get(texts, 0));
    backTextButton->button()->onClick().addListener([this] { parent->hideStageSelectBoard(); });
    DemoTextButton* stages[3] = {stage1TextButton, stage2TextButton, stage3TextButton};
    for (int i = 0; i < 3; ++i) {
        stages[i]->button()->setLabel(CollectionFeatureExtension::get(texts, i + 1));
        // The index is captured by value, as the loop variable is gone by the time of a click.
        stages[i]->button()->onClick().addListener([this, i] { parent->startStage(i); });
    }
}
