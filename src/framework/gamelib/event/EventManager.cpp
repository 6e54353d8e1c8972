/*
 * Turns each gameplay notice into a call on the matching listener interface: every notify method
 * picks the list and the listener method, and leaves the walk over the list to deliver. The buff,
 * achievement and notification notices write a log line first; the other two do not.
 */
#include "gamelib/event/EventManager.h"

#include <stdexcept>

#include "gamelib/context/IdleGameplayContext.h"

void EventManager::log(const std::string& message) {
    gameContext->frontend->log("EventManager", message);
}

// A count above zero means the list is being walked. Throwing makes a change in mid-walk fail at
// once, so a listener that wants to join or leave must wait until the notice is over.
void EventManager::refuseWhileWalking(int walking) {
    if (walking > 0) {
        throw std::logic_error(
            "EventManager: a listener list cannot change while its notice is delivered; defer the call");
    }
}

void EventManager::notifyBuffChange() {
    log("notifyBuffChange");
    deliver(buffChangeListeners, [](IBuffChangeListener* l) { l->onBuffChange(); });
}

void EventManager::notifyOneFrameResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                                                const ResourceHistoryMap& deltaHistoryMap) {
    deliver(oneFrameResourceChangeListeners,
            [&](IOneFrameResourceChangeListener* l) { l->onResourceChange(changeMap, deltaHistoryMap); });
}

void EventManager::notifyAchievementUnlock(const AbstractAchievement& prototype) {
    log("notifyAchievementUnlock");
    deliver(achievementUnlockListeners,
            [&](IAchievementUnlockCallback* l) { l->showAchievementMaskBoard(prototype); });
}

void EventManager::notifyNotification(const std::string& data) {
    log("notifyNotification");
    deliver(notificationBoardCallerAndCallbacks,
            [&](INotificationBoardCallerAndCallback* l) { l->showNotificationMaskBoard(data); });
}

void EventManager::notifyConstructionCollectionChange() {
    deliver(constructionCollectionListeners,
            [](IConstructionCollectionListener* l) { l->onConstructionCollectionChange(); });
}
