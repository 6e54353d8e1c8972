/*
 * Forwards a log message to the game's frontend and silently drops it while there is no export or
 * no frontend.
 */
#include "enginecore/controls/ControlBoardHost.h"

#include "gamelib/context/IFrontend.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/context/IdleGameplayExport.h"

void ControlBoardHost::log(const std::string& tag, const std::string& message) const {
    if (gameplayExport != nullptr && gameplayExport->gameplayContext->frontend != nullptr) {
        gameplayExport->gameplayContext->frontend->log(tag, message);
    }
}
