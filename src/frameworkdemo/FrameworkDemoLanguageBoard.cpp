/*
 * Fills the language dropdown and stores the player's pick for the next start, leaving the running
 * language alone. The listed vector ties each row to its language: it is filled beside the names
 * and read by index when a row is picked.
 */
#include "frameworkdemo/FrameworkDemoLanguageBoard.h"

#include <string>

#include "gamelib/portable/CollectionFeatureExtension.h"

void FrameworkDemoLanguageBoard::postTemplateInitialization(
    BaseKorvelScreen<DemoIdleGame, RootSaveData>& theParent) {
    LanguageSwitchBoardVM::postTemplateInitialization(theParent);
    IdleGameplayExport& gameplay = parent->game->idleGameplayExport();
    const std::vector<std::string> texts = gameplay.gameDictionary->getMemuScreenTexts(*gameplay.language);
    label->setText(CollectionFeatureExtension::get(texts, 3));
    restartHintLabel->setText(CollectionFeatureExtension::get(texts, 4));

    // An earlier pick wins over the running language.
    const Language next = gameplay.languageForNextStart.value_or(*gameplay.language);
    listed.clear();
    std::vector<std::string> names;
    int chosen = 0;
    for (const auto& [language, name] : languageShowNameMap) {
        // The size before the push is this row's index; a language not in the map leaves row 0
        // chosen.
        if (language == next) chosen = static_cast<int>(listed.size());
        listed.push_back(language);
        names.push_back(name);
    }
    selectBox->setOptions(std::move(names));
    // Set silently, since preselecting a row is not a choice and must not save the game.
    selectBox->setValueWithoutNotify(chosen);
    restartHintLabel->sceneObject().setActive(next != *gameplay.language);
    selectBox->onValueChanged().addListener([this](int index) { choose(index); });
}

void FrameworkDemoLanguageBoard::choose(int index) {
    if (index < 0 || index >= static_cast<int>(listed.size())) return;
    IdleGameplayExport& gameplay = parent->game->idleGameplayExport();
    const Language chosen = listed[static_cast<std::size_t>(index)];
    // Set before saving, so the save is made with the new pick in place.
    gameplay.languageForNextStart = chosen;
    parent->game->saveHandler().gameSaveCurrent();
    restartHintLabel->sceneObject().setActive(chosen != *gameplay.language);
}
