#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "enginecore/BaseKorvelScreen.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/OrderedMap.h"

// The framework's language board: a drop-down list, its label and a restart hint, with the display
// name of every language at hand. What is listed and what a choice does is for a concrete board.
template <class T_GAME, class T_SAVE>
class LanguageSwitchBoardVM : public engine::Component {
public:
    static inline const char* SELECT_BOX = "selectBox";
    static inline const char* LABEL = "label";
    static inline const char* RESTART_HINT_LABEL = "restartHintLabel";

    virtual void postTemplateInitialization(BaseKorvelScreen<T_GAME, T_SAVE>& theParent) {
        lookUpChildren();
        parent = &theParent;
        if (auto* background = this->template getComponent<engine::Image>())
            background->setSprite(parent->game->textureManager().defaultBoardNinePatchTexture);
        languageShowNameMap = parent->game->idleGameplayExport().gameDictionary->getLanguageShowNameMap();
    }

protected:
    void onCreated() override { lookUpChildren(); }
    void onFirstFrame() override {
        if (parent == nullptr) {
            throw std::logic_error(engine::typeName(typeid(*this)) +
                                   ": postTemplateInitialization was not called before its first frame");
        }
    }
    // The board may be set up while hidden, before its onCreated has run.
    void lookUpChildren() {
        if (selectBox != nullptr) return;
        engine::SceneObject& self = this->sceneObject();
        label = &self.require(LABEL).template requireComponent<engine::Text>();
        selectBox = &self.require(SELECT_BOX).template requireComponent<engine::Dropdown>();
        restartHintLabel = &self.require(RESTART_HINT_LABEL).template requireComponent<engine::Text>();
    }

    BaseKorvelScreen<T_GAME, T_SAVE>* parent = nullptr;
    engine::Dropdown* selectBox = nullptr;
    engine::Text* label = nullptr;
    engine::Text* restartHintLabel = nullptr;
    OrderedMap<Language, std::string> languageShowNameMap;
};
