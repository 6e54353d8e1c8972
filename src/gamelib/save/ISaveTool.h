#pragma once

#include <optional>

#include "gamelib/save/SaveReadReport.h"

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
};
