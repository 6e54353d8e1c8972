#pragma once

#include <optional>

// How the generic save handler builds and takes apart a game's root record, which is always a
// gameplay part and a system-setting part, each of which may be empty.
template <class Root, class System, class Gameplay>
class IRootSaveExtension {
public:
    virtual ~IRootSaveExtension() = default;

    virtual const std::optional<System>& getSystemSave(const Root& rootSaveData) const = 0;
    virtual const std::optional<Gameplay>& getGameplaySave(const Root& rootSaveData) const = 0;
    virtual Root newRootSave(std::optional<Gameplay> gameplaySave,
                             std::optional<System> systemSave) const = 0;
    virtual Gameplay newGameplaySave() const = 0;
    virtual System newSystemSave() const = 0;
};
