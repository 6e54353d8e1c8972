/*
 * Files listener objects into typed lists by the interfaces they implement and walks one list to
 * deliver a notice. Registering and unregistering go through the same casts, so one object may sit
 * in several lists under a differently typed pointer in each. Every list counts the deliveries
 * running on it, and adding or removing checks that count before touching the vector. The list
 * helpers take no lock, so a manager belongs to one thread at a time.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gamelib/event/EventListeners.h"

class IdleGameplayContext;

// One listener list per kind of notice; delivery is synchronous, in registration order.
// The lists hold non-owning pointers; a listener stays until it is unregistered.
class EventManager {
public:
    explicit EventManager(IdleGameplayContext& gameContext) : gameContext(&gameContext) {}

    // Files the object under every listener kind it implements, once each.
    template <class T>
    void registerListener(T* listener) {
        if (listener == nullptr) return;
        // The cast gives null for an interface the object lacks, and addOnce skips null.
        // Forecast's Notices, for example, implements two of the interfaces and so gets two
        // entries.
        addOnce(buffChangeListeners, dynamic_cast<IBuffChangeListener*>(listener));
        addOnce(achievementUnlockListeners, dynamic_cast<IAchievementUnlockCallback*>(listener));
        addOnce(notificationBoardCallerAndCallbacks,
                dynamic_cast<INotificationBoardCallerAndCallback*>(listener));
        addOnce(oneFrameResourceChangeListeners, dynamic_cast<IOneFrameResourceChangeListener*>(listener));
        addOnce(constructionCollectionListeners, dynamic_cast<IConstructionCollectionListener*>(listener));
    }

    template <class T>
    void unregisterListener(T* listener) {
        // The casts read the object's dynamic type, so it must still be whole. Called from a base
        // class destructor, they no longer find interfaces added by derived classes, and those
        // entries would stay behind.
        if (listener == nullptr) return;
        removeFrom(buffChangeListeners, dynamic_cast<IBuffChangeListener*>(listener));
        removeFrom(achievementUnlockListeners, dynamic_cast<IAchievementUnlockCallback*>(listener));
        removeFrom(notificationBoardCallerAndCallbacks,
                   dynamic_cast<INotificationBoardCallerAndCallback*>(listener));
        removeFrom(oneFrameResourceChangeListeners, dynamic_cast<IOneFrameResourceChangeListener*>(listener));
        removeFrom(constructionCollectionListeners, dynamic_cast<IConstructionCollectionListener*>(listener));
    }

    // Whether the object is in any of the lists.
    template <class T>
    bool isRegistered(T* listener) const {
        // A null listener casts to null each time, so the answer is false without a check of its
        // own.
        return contains(buffChangeListeners, dynamic_cast<IBuffChangeListener*>(listener)) ||
               contains(achievementUnlockListeners, dynamic_cast<IAchievementUnlockCallback*>(listener)) ||
               contains(notificationBoardCallerAndCallbacks,
                        dynamic_cast<INotificationBoardCallerAndCallback*>(listener)) ||
               contains(oneFrameResourceChangeListeners,
                        dynamic_cast<IOneFrameResourceChangeListener*>(listener)) ||
               contains(constructionCollectionListeners,
                        dynamic_cast<IConstructionCollectionListener*>(listener));
    }

    // Entries over all the lists (an object in two lists counts twice).
    std::size_t listenerCount() const {
        return buffChangeListeners.items.size() + achievementUnlockListeners.items.size() +
               notificationBoardCallerAndCallbacks.items.size() +
               oneFrameResourceChangeListeners.items.size() + constructionCollectionListeners.items.size();
    }

    void notifyBuffChange();
    void notifyOneFrameResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                                      const ResourceHistoryMap& deltaHistoryMap);
    void notifyAchievementUnlock(const AbstractAchievement& prototype);
    void notifyNotification(const std::string& data);
    void notifyConstructionCollectionChange();

private:
    // Changing a list while it is delivered to would skip or repeat listeners; it is refused.
    template <class I>
    struct ListenerList {
        std::vector<I*> items;
        // A count and not a flag, because a listener may set off the same notice again: it goes 1,
        // 2, 1, and the list stays closed to changes until the outer walk ends too.
        int walking = 0;
    };
    template <class I>
    static void addOnce(ListenerList<I>& list, I* item) {
        // Decided before the refusal, so registering an object that is already listed is harmless
        // even during a delivery.
        if (item == nullptr || std::find(list.items.begin(), list.items.end(), item) != list.items.end())
            return;
        refuseWhileWalking(list.walking);
        // May reallocate the vector, which would invalidate the iterators of a running delivery.
        list.items.push_back(item);
    }
    template <class I>
    static void removeFrom(ListenerList<I>& list, I* item) {
        if (item == nullptr) return;
        auto it = std::find(list.items.begin(), list.items.end(), item);
        if (it == list.items.end()) return;
        refuseWhileWalking(list.walking);
        // Erasing shifts the later entries forward: if B in A, B, C were removed during its own
        // call, C would take its place and be passed over.
        list.items.erase(it);
    }
    template <class I>
    static bool contains(const ListenerList<I>& list, const I* item) {
        return item != nullptr && std::find(list.items.begin(), list.items.end(), item) != list.items.end();
    }
    template <class I, class F>
    static void deliver(ListenerList<I>& list, F&& call) {
        ++list.walking;
        try {
            for (I* l : list.items) call(l);
        } catch (...) {
            // Without this a throwing listener would leave the list closed to changes for good.
            // The listeners after it do not get this notice.
            --list.walking;
            throw;
        }
        --list.walking;
    }
    // Callers change the list as soon as this returns, so returning means the change may go ahead.
    static void refuseWhileWalking(int walking);
    void log(const std::string& message);

    ListenerList<IBuffChangeListener> buffChangeListeners;
    ListenerList<IAchievementUnlockCallback> achievementUnlockListeners;
    ListenerList<INotificationBoardCallerAndCallback> notificationBoardCallerAndCallbacks;
    ListenerList<IOneFrameResourceChangeListener> oneFrameResourceChangeListeners;
    ListenerList<IConstructionCollectionListener> constructionCollectionListeners;
    IdleGameplayContext* gameContext;
};
