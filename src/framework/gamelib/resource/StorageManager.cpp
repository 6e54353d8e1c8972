/*
 * Holds the stock of each resource together with a running record of its changes. Gains and
 * payments pass through modifyOne, which books the same signed amount in the stock and in the
 * current frame's accumulator. The frame step then moves the accumulator into a notice, extends
 * the histories from it and sends both to the event manager.
 */
#include "gamelib/resource/StorageManager.h"

#include <utility>

#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/resource/SaturatingAmount.h"

int64_t StorageManager::getResourceNumOrZero(const std::string& key) const {
    const int64_t* v = ownResoueces.findValue(key);
    return v ? *v : 0;
}

std::string StorageManager::getResourceDescription(const std::string& key) const {
    return key + ": " + std::to_string(getResourceNumOrZero(key));
}

// A payment unlocks the type just as a gain does, even when the amount is 0. Both maps start a
// missing type at 0 before adding.
void StorageManager::modifyOne(const std::string& type, int64_t amount, bool plus) {
    unlockedResourceTypes.insert(type);
    const int64_t d = plus ? amount : SaturatingAmount::negate(amount);
    int64_t& stock = ownResoueces[type];
    stock = SaturatingAmount::add(stock, d);
    int64_t& change = oneFrameDeltaResoueces[type];
    change = SaturatingAmount::add(change, d);
}

void StorageManager::modifyAllResourceNum(const ResourceAmountMap& map, bool plus) {
    for (const auto& [type, amount] : map) modifyOne(type, amount, plus);
}

void StorageManager::modifyAllResourceNum(const ResourcePairs& packs, bool plus) {
    for (const ResourcePair& pair : packs) modifyOne(pair.type, pair.amount, plus);
}

// An empty list is always enough, and a stock exactly equal to the amount passes.
bool StorageManager::isEnough(const ResourcePairs& pairs) const {
    for (const ResourcePair& pair : pairs) {
        if (pair.amount > getResourceNumOrZero(pair.type)) return false;
    }
    return true;
}

void StorageManager::onSubLogicFrame() {
    // The notice takes this frame's changes and the accumulator starts the next frame empty. The last
    // notice's map is used again when no listener kept it, so that a frame makes no new map.
    if (changeNotice == nullptr || changeNotice.use_count() != 1) {
        changeNotice = std::make_shared<ResourceChangeMap>();
    }
    // The swap hands back what the previous notice held, so the accumulator must be cleared before
    // new changes are added to it.
    changeNotice->swap(oneFrameDeltaResoueces);
    oneFrameDeltaResoueces.clear();
    const ResourceChangeMap& changeMap = *changeNotice;

    // A type gets its history at its first change and keeps it from then on; later frames without
    // a change add 0, so the entries stay one per frame.
    for (const auto& entry : changeMap) deltaHistoryMap.tryEmplace(entry.first);
    for (auto& [type, history] : deltaHistoryMap) {
        // Most frames change nothing.
        const int64_t* change = changeMap.empty() ? nullptr : changeMap.findValue(type);
        history.push_back(change ? *change : 0);
        while (history.size() > static_cast<std::size_t>(HISTORY_SIZE)) history.pop_front();
    }

    gameContext->eventManager->notifyOneFrameResourceChange(changeNotice, deltaHistoryMap);
}

// changeNotice may keep its old entries, since the next frame step swaps them out and clears them
// before sending.
void StorageManager::clear() {
    ownResoueces.clear();
    unlockedResourceTypes.clear();
    oneFrameDeltaResoueces.clear();
    deltaHistoryMap.clear();
}

// The context and the notice map are not copied: this store keeps announcing through its own
// context and shares no notice with the live one.
void StorageManager::copyFrom(const StorageManager& live) {
    ownResoueces = live.ownResoueces;
    unlockedResourceTypes = live.unlockedResourceTypes;
    oneFrameDeltaResoueces = live.oneFrameDeltaResoueces;
    deltaHistoryMap = live.deltaHistoryMap;
}

void StorageManager::describeState(std::vector<std::string>& lines) const {
    for (const auto& [type, amount] : ownResoueces)
        lines.push_back("store " + type + " " + std::to_string(amount));
    // This line is written even when nothing is unlocked, so two states still line up.
    std::string unlocked = "store unlocked";
    for (const std::string& type : unlockedResourceTypes) unlocked += " " + type;
    lines.push_back(unlocked);
    for (const auto& [type, change] : oneFrameDeltaResoueces)
        lines.push_back("store change for the next frame " + type + " " + std::to_string(change));
    for (const auto& [type, history] : deltaHistoryMap) {
        std::string line = "store history " + type;
        for (const int64_t change : history) line += " " + std::to_string(change);
        lines.push_back(line);
    }
}
