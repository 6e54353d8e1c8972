#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "gamelib/portable/OrderedMap.h"

class AbstractAchievement;
class BaseConstruction;
struct ResourcePair;

// Net change per resource id in one logic frame; a fresh map every frame, so a listener may
// keep the pointer.
using ResourceChangeMap = OrderedMap<std::string, int64_t>;
// Per resource id, the net change of each of the most recent logic frames, oldest first.
using ResourceHistoryMap = OrderedMap<std::string, std::deque<int64_t>>;

class IBuffChangeListener {
public:
    virtual ~IBuffChangeListener() = default;
    virtual void onBuffChange() = 0;
};

class IConstructionCollectionListener {
public:
    virtual ~IConstructionCollectionListener() = default;
    virtual void onConstructionCollectionChange() = 0;
};

class IOneFrameResourceChangeListener {
public:
    virtual ~IOneFrameResourceChangeListener() = default;
    // Both maps are read only: the history map is the storage manager's live map.
    virtual void onResourceChange(const std::shared_ptr<const ResourceChangeMap>& changeMap,
                                  const ResourceHistoryMap& deltaHistoryMap) = 0;
};

class IAchievementUnlockCallback {
public:
    virtual ~IAchievementUnlockCallback() = default;
    virtual void hideAchievementMaskBoard() = 0;
    virtual void showAchievementMaskBoard(const AbstractAchievement& prototype) = 0;
};

class INotificationBoardCallerAndCallback {
public:
    virtual ~INotificationBoardCallerAndCallback() = default;
    virtual void hideNotificationMaskBoard() = 0;
    virtual void showNotificationMaskBoard(const std::string& data) = 0;
};

// Told of every output a construction really makes (costs paid, gains received), for statistics.
// Not delivered through the event manager: the context holds at most one, see outputListener.
class IConstructionOutputListener {
public:
    virtual ~IConstructionOutputListener() = default;
    // Either list may be empty.
    virtual void onConstructionOutput(const BaseConstruction& construction,
                                      const std::vector<ResourcePair>& paid,
                                      const std::vector<ResourcePair>& gained) = 0;
};

// Not delivered through the event manager: a construction node calls its screen directly.
template <class T>
class ISecondaryInfoBoardCallback {
public:
    virtual ~ISecondaryInfoBoardCallback() = default;
    virtual void showAndUpdateGuideInfo(const T& model) = 0;
    virtual void hideAndCleanGuideInfo() = 0;
};
