/*
 * Runs the part of a menu that does not depend on the kit: it finds the title, the buttons and the
 * background in the scene, fills in their texts and passes presses on to two functions given by
 * the concrete screen. The order is onCreated, which sets the pointers, then
 * postComponentInitialization, which uses them and stores the game and the functions, then show,
 * which throws if no game was given.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "enginecore/BackgroundVM.h"
#include "enginecore/BaseKorvelScreen.h"
#include "enginecore/TextButton.h"
#include "gamelib/context/IdleGameplayExport.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "gamelib/portable/PortableFeatures.h"

// The framework's menu screen: the title and the Continue and New Game buttons. The concrete
// screen decides what the two buttons do and must call postComponentInitialization before the
// screen's first frame. Without a saved game to continue, Continue is not shown at all.
//
// Scene layout it expects under its own object: "_uiRoot" (with "title", "buttonContinueGame" and
// "buttonNewGame"), "_audioSource" and "ScreenBackgroundVM".
template <class T_GAME, class T_SAVE>
class BaseIdleMenuScreen : public BaseKorvelScreen<T_GAME, T_SAVE> {
public:
    // These names tie the screen to its scene: a builder has to use the same ones, or the require
    // calls in onCreated do not find their objects.
    static inline const char* UI_ROOT = "_uiRoot";
    static inline const char* AUDIO_SOURCE = "_audioSource";
    static inline const char* SCREEN_BACKGROUND = "ScreenBackgroundVM";
    static inline const char* TITLE = "title";
    static inline const char* BUTTON_CONTINUE = "buttonContinueGame";
    static inline const char* BUTTON_NEW_GAME = "buttonNewGame";

    // Dereferences screenBackgroundVM, so it can be called only after onCreated has run; a
    // subclass can do so at the end of its own onCreated.
    virtual void postComponentInitialization(T_GAME& theGame, std::function<void()> continueGame,
                                             std::function<void()> newGame) {
        BaseKorvelScreen<T_GAME, T_SAVE>::postComponentInitialization(theGame);
        screenBackgroundVM->postTemplateInitialization(theGame.textureManager());
        buttonContinueGameInputListener = std::move(continueGame);
        buttonNewGameInputListener = std::move(newGame);
    }

    void show() override {
        if (this->game == nullptr) {
            throw std::logic_error(
                CollectionFeatureExtension::getClass(*this).getSimpleName() +
                ": postComponentInitialization(game, buttonContinueGameInputListener, "
                "buttonNewGameInputListener) was not called before the screen's first frame");
        }
        IdleGameplayExport& gameplay = this->game->idleGameplayExport();
        // Needs gameplay.language to be set already, as it is dereferenced here. The list's order
        // is fixed: 0 is the title, 1 New Game and 2 Continue.
        const std::vector<std::string> texts =
            gameplay.gameDictionary->getMemuScreenTexts(*gameplay.language);
        // The title is framed by brackets and five spaces on each side, so "Farm" becomes "[
        // Farm     ]".
        title->setText(
            PortableFeatures::stringFormat("[     %s     ]", CollectionFeatureExtension::get(texts, 0)));
        buttonContinueGame->button()->setLabel(CollectionFeatureExtension::get(texts, 2));
        buttonContinueGame->button()->onClick().addListener([this] {
            // The function is looked at when the button is pressed, so an empty one makes the
            // press do nothing.
            if (buttonContinueGameInputListener) buttonContinueGameInputListener();
        });
        buttonNewGame->button()->setLabel(CollectionFeatureExtension::get(texts, 1));
        buttonNewGame->button()->onClick().addListener([this] {
            if (buttonNewGameInputListener) buttonNewGameInputListener();
        });
        // Asked on each show, so the button follows the state of the save when the menu comes
        // back.
        buttonContinueGame->sceneObject().setActive(this->game->saveHandler().hasContinuedGameplaySave());
    }

protected:
    // The base's one-argument set-up is not for callers of this screen: they use the full one above.
    using BaseKorvelScreen<T_GAME, T_SAVE>::postComponentInitialization;

    // Everything here is required, so a scene lacking one of these objects fails at creation and
    // not at first use. An override has to call this before it uses UiRoot.
    void onCreated() override {
        engine::SceneObject& self = this->sceneObject();
        UiRoot = &self.require(UI_ROOT);
        audioSource = &self.require(AUDIO_SOURCE).template requireComponent<engine::AudioSource>();
        title = &UiRoot->require(TITLE).template requireComponent<engine::Text>();
        // The scene's builder must put a TextButton on both button objects; the engine's button is
        // reached through it.
        buttonContinueGame = &UiRoot->require(BUTTON_CONTINUE).template requireComponent<TextButton>();
        buttonNewGame = &UiRoot->require(BUTTON_NEW_GAME).template requireComponent<TextButton>();
        screenBackgroundVM =
            &self.require(SCREEN_BACKGROUND).template requireComponent<IdleScreenBackgroundVM>();
    }

    // Kept as members because the button listeners capture this and call them later.
    std::function<void()> buttonContinueGameInputListener;
    std::function<void()> buttonNewGameInputListener;
    // Pointers to objects of the scene, null until onCreated and not owned by this class.
    engine::SceneObject* UiRoot = nullptr;
    engine::AudioSource* audioSource = nullptr;
    IdleScreenBackgroundVM* screenBackgroundVM = nullptr;
    engine::Text* title = nullptr;
    TextButton* buttonContinueGame = nullptr;
    TextButton* buttonNewGame = nullptr;
};
