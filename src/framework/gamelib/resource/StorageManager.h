#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamelib/event/EventListeners.h"
#include "gamelib/portable/OrderedMap.h"
#include "gamelib/resource/ResourcePack.h"

class IdleGameplayContext;

using ResourceAmountMap = OrderedMap<std::string, int64_t>;

// The player's resources. Every gain and payment goes through modifyAllResourceNum, which also
// notes the change for the current logic frame. A missing resource reads as 0; nothing stops a
// stock from going negative when a caller pays without asking isEnough first. Amounts stop at the
// 64-bit limits instead of wrapping round.
class StorageManager {
public:
    static constexpr int32_t HISTORY_SIZE = 100;

    explicit StorageManager(IdleGameplayContext& gameContext) : gameContext(&gameContext) {}

    int64_t getResourceNumOrZero(const std::string& key) const;
    std::string getResourceDescription(const std::string& key) const;
    void modifyAllResourceNum(const ResourceAmountMap& map, bool plus);
    void modifyAllResourceNum(const ResourcePairs& packs, bool plus);
    bool isEnough(const ResourcePairs& pairs) const;
    // The frame step: this frame's change map, the histories, the one-frame notice.
    void onSubLogicFrame();

    const ResourceHistoryMap& deltaHistory() const { return deltaHistoryMap; }
    // Another game takes over: no amount, no unlocked kind, no change of this frame or before.
    void clear();
    // Becomes a copy of the running game's store for a snapshot: amounts, unlocked kinds, the changes
    // gathered for the next frame step and the histories.
    void copyFrom(const StorageManager& live);
    // One line per field the store's future depends on, for comparing two games.
    void describeState(std::vector<std::string>& lines) const;

    ResourceAmountMap ownResoueces;
    OrderedSet<std::string> unlockedResourceTypes;

private:
    void modifyOne(const std::string& type, int64_t amount, bool plus);

    IdleGameplayContext* gameContext;
    ResourceAmountMap oneFrameDeltaResoueces;
    ResourceHistoryMap deltaHistoryMap;
    // The map of the last one-frame notice; a listener that wants it later keeps its shared_ptr.
    std::shared_ptr<ResourceChangeMap> changeNotice;
};
