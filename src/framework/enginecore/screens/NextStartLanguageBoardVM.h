#pragma once

#include <string>
#include <vector>

#include "enginecore/screens/LanguageSwitchBoardVM.h"
#include "gamelib/portable/CollectionFeatureExtension.h"

// A ready language board for a menu: lists the dictionary's languages by their display names; a
// choice is kept for the next start (the save's settings are written at once) and the restart hint
// says so while the choice differs from the running language, which the run keeps. Its label and
// hint are the menu texts 3 and 4.
template <class T_GAME, class T_SAVE>
class NextStartLanguageBoardVM : public LanguageSwitchBoardVM<T_GAME, T_SAVE> {
public:
    void postTemplateInitialization(BaseKorvelScreen<T_GAME, T_SAVE>& theParent) override {
        LanguageSwitchBoardVM<T_GAME, T_SAVE>::postTemplateInitialization(theParent);
        IdleGameplayExport& gameplay = this->parent->game->idleGameplayExport();
        const std::vector<std::string> texts =
            gameplay.gameDictionary->getMemuScreenTexts(*gameplay.language);
        this->label->setText(CollectionFeatureExtension::get(texts, 3));
        this->restartHintLabel->setText(CollectionFeatureExtension::get(texts, 4));
        const Language next = gameplay.languageForNextStart.value_or(*gameplay.language);
        listed.clear();
        std::vector<std::string> names;
        int chosen = 0;
        for (const auto& [language, name] : this->languageShowNameMap) {
            if (language == next) chosen = static_cast<int>(listed.size());
            listed.push_back(language);
            names.push_back(name);
        }
        this->selectBox->setOptions(std::move(names));
        this->selectBox->setValueWithoutNotify(chosen);
        this->restartHintLabel->sceneObject().setActive(next != *gameplay.language);
        this->selectBox->onValueChanged().addListener([this](int index) { choose(index); });
    }

    void choose(int index) {
        if (index < 0 || index >= static_cast<int>(listed.size())) return;
        IdleGameplayExport& gameplay = this->parent->game->idleGameplayExport();
        const Language chosen = listed[static_cast<std::size_t>(index)];
        gameplay.languageForNextStart = chosen;
        this->parent->game->saveHandler().gameSaveCurrent();
        this->restartHintLabel->sceneObject().setActive(chosen != *gameplay.language);
    }

private:
    std::vector<Language> listed;
};
