#pragma once

#include <functional>
#include <memory>
#include <string>

class AbstractTextureManager;
class BaseConstruction;
class IdleGameplayExport;

// What the control boards need from the play screen that owns them: the gameplay export (core,
// dictionary, language, frontend), the sprites, the current area and the screen's reactions.
// The screen fills it once; the boards and their nodes keep a pointer to it.
struct ControlBoardHost {
    IdleGameplayExport* gameplayExport = nullptr;
    const AbstractTextureManager* textureManager = nullptr;
    std::function<std::string()> currentArea;
    std::function<void(const std::string& gameArea)> setAreaAndNotifyChildren;
    std::function<void(const std::shared_ptr<BaseConstruction>& model)> showAndUpdateGuideInfo;
    std::function<void()> hideAndCleanGuideInfo;

    void log(const std::string& tag, const std::string& message) const;
};
