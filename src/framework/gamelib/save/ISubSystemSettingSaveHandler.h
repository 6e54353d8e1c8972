#pragma once

#include "gamelib/save/ISaveSubHandler.h"

// A part of the game that owns system settings.
template <class System>
class ISubSystemSettingSaveHandler : public virtual ISaveSubHandler {
public:
    virtual void applySystemSetting(const System& systemSettingSave) = 0;
    virtual void currentSituationToSystemSetting(System& systemSettingSave) = 0;
};
