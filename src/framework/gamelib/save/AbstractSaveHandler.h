#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "gamelib/context/IFrontend.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "gamelib/save/ISaveSubHandler.h"
#include "gamelib/save/ISaveTool.h"

// Sits between the save tool and the parts of the game that own state: loads the save once at
// start-up, hands its parts out, and on every save gathers the live state into a root record.
template <class Root>
class AbstractSaveHandler {
public:
    AbstractSaveHandler(IFrontend& frontend, ISaveTool<Root>& saveTool)
        : saveTool(&saveTool), frontend(&frontend) {}
    virtual ~AbstractSaveHandler() = default;
    AbstractSaveHandler(const AbstractSaveHandler&) = delete;
    AbstractSaveHandler& operator=(const AbstractSaveHandler&) = delete;

    virtual void systemSettingLoadOrStarter() = 0;
    // -1 continues the saved game; 0, 1, 2 ... start the starter game of that index.
    virtual void gameplayLoadOrStarter(int32_t starterIndex) = 0;

protected:
    virtual Root currentSituationToRootSaveData() = 0;
    // The first record carries the starter system settings, the others one starter game each.
    virtual std::vector<Root> genereateStarterRootSaveData() = 0;

public:
    virtual bool hasContinuedGameplaySave() const = 0;
    virtual void registerSubHandler(ISaveSubHandler& objecz) = 0;
    // Any other object implements no handler interface and is ignored.
    template <class T>
    requires(std::is_polymorphic_v<T> &&
             !std::is_base_of_v<ISaveSubHandler, T>) void registerSubHandler(T& objecz) {
        if (auto* subHandler = dynamic_cast<ISaveSubHandler*>(&objecz)) registerSubHandler(*subHandler);
    }
    virtual void lazyInitOnGameCreate() { saveTool->lazyInitOnGameCreate(); }

    // Writes the current situation; false when the write failed and the old save was kept.
    bool gameSaveCurrent() {
        log("saveCurrent called");
        Root written = currentSituationToRootSaveData();
        if (!saveTool->writeRootSaveData(written)) return false;
        onRootSaveWritten(std::move(written));
        return true;
    }
    // Keeps the save as it is now in a file of its own beside it; that file's name, or nothing.
    std::optional<std::string> keepCopyOfSave(SaveCopyKind kind) { return saveTool->keepCopyOfSave(kind); }

protected:
    // The record just written is what the file holds from now on.
    virtual void onRootSaveWritten(Root written) { (void)written; }

    void log(const std::string& message) const {
        frontend->log(CollectionFeatureExtension::getClass(*this).getSimpleName(), message);
    }

    ISaveTool<Root>* const saveTool;
    IFrontend* const frontend;
};
