#pragma once

#include "enginecore/entities/GameEntity.h"

// A falling picture: starts hidden for a number of frames and asks to be removed once it has
// fallen to its removal height.
class FailingEntity : public engine::Clonable<FailingEntity, GameEntity> {
public:
    void postTemplateInitialization(int removeY, int hidenFrameCount);

    void frameLogic() override;
    bool checkRemove() override;

private:
    int removeY = 0;
    int hidenFrameCount = 0;
};
