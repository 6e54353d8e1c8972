/*
 * Keeps integer totals by id; an addition stores the new total before the event manager is told,
 * so whoever reads it during the notice sees the new amount.
 */
#include "gamelib/resource/BuffManager.h"

#include "gamelib/context/IdleGameplayContext.h"

int32_t BuffManager::getBuffAmoutOrDefault(const std::string& id) const {
    const int32_t* v = buffAmounts.findValue(id);
    return v ? *v : 0;
}

void BuffManager::addBuffAmout(const std::string& id, int32_t amount) {
    buffAmounts.insertOrAssign(id, amount + getBuffAmoutOrDefault(id));
    gameContext->eventManager->notifyBuffChange();
}

int32_t BuffManager::modifyResourceGain(const std::string&, int32_t oldAmout) const {
    return oldAmout;
}
