#pragma once

#include <optional>

#include "gamelib/save/ISaveTool.h"

// Keeps the latest root record in memory: the simulator's save place when no folder is given.
template <class Root>
class MemorySaveTool : public ISaveTool<Root> {
public:
    void lazyInitOnGameCreate() override {}
    bool hasRootSave() override { return saved.has_value(); }
    bool writeRootSaveData(const Root& rootSaveData) override {
        saved = rootSaveData;
        return true;
    }
    std::optional<Root> readRootSaveData() override { return saved; }
    SaveReadReport lastReadReport() const override { return {}; }

private:
    std::optional<Root> saved;
};
