#pragma once

#include <optional>
#include <string>

#include "gamelib/save/SaveReadReport.h"

// Why a copy of the save is kept beside it: its entries were repaired on loading, or a new game
// is about to replace it.
enum class SaveCopyKind { Repaired, Replaced };

// Where a root record is kept between runs.
template <class Root>
class ISaveTool {
public:
    virtual ~ISaveTool() = default;

    virtual void lazyInitOnGameCreate() = 0;
    virtual bool hasRootSave() = 0;
    // False when nothing was written; the previous save then stays as it was.
    virtual bool writeRootSaveData(const Root& rootSaveData) = 0;
    // Empty when no usable record was found; lastReadReport() says why.
    virtual std::optional<Root> readRootSaveData() = 0;
    // About the latest readRootSaveData() call.
    virtual SaveReadReport lastReadReport() const = 0;
    // Copies the save as it is now to a file of its own beside it; that file's name, or nothing
    // when there is no file to copy or no file system.
    virtual std::optional<std::string> keepCopyOfSave(SaveCopyKind) { return std::nullopt; }
};
