/*
 * Turns the context's raw pointers into references, throwing a std::logic_error that names the
 * absent part. Logging is the exception: it drops the message instead of throwing.
 */
#include "enginecore/BoardContext.h"

#include <stdexcept>

#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/context/IdleGameplayExport.h"

namespace {
template <class T>
T& required(T* value, const char* what) {
    if (value == nullptr) {
        throw std::logic_error(std::string("BoardContext: no ") + what +
                               "; the screen fills it before it sets up its boards");
    }
    return *value;
}
}  // namespace

const AbstractTextureManager& BoardContext::textures() const {
    return required(textureManager, "texture manager");
}

IdleGameplayExport& BoardContext::gameplay() const {
    return required(gameplayExport, "gameplay export");
}

IdleGameplayContext& BoardContext::core() const {
    // gameplay() runs first, so an absent export is reported as such and not as an absent gameplay
    // context.
    return required(gameplay().gameplayContext.get(), "gameplay context");
}

IGameDictionary& BoardContext::gameDictionary() const {
    // A dictionary set on the context itself wins; the gameplay export is needed only without one.
    if (dictionary != nullptr) return *dictionary;
    return required(gameplay().gameDictionary, "game dictionary");
}

IBoardScreenServices& BoardContext::services() const {
    return required(screen, "screen services");
}

void BoardContext::log(const std::string& tag, const std::string& message) const {
    // Each link is tested before the next is followed, so a board may log through a context that
    // is only partly filled.
    if (gameplayExport != nullptr && gameplayExport->gameplayContext != nullptr &&
        gameplayExport->gameplayContext->frontend != nullptr) {
        gameplayExport->gameplayContext->frontend->log(tag, message);
    }
}

void BoardSetUp::requireSetUp(const std::string& board, const char* call) const {
    if (!setUp) {
        throw std::logic_error(board + ": " + call + " was not called before its first frame");
    }
}
