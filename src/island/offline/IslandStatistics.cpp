/*
 * Gathers running statistics from two sources: the host's call after each logic frame, and events
 * the context sends for construction output and notices. Output collects in the current second;
 * when a second's last frame arrives, that second is closed into a sliding window, and every tenth
 * second also adds a sample to the longer history. Resources are addressed by their index in
 * sampledResources, which the sample, change and last-amount lists share.
 */
#include "offline/IslandStatistics.h"

#include <cstring>

#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/context/IdleGameplayContext.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can only match at the very start, so the rest of the
    // text is never scanned.
    return text.rfind(prefix, 0) == 0;
}

void add(OrderedMap<std::string, int64_t>& into, const std::string& key, int64_t amount) {
    if (int64_t* value = into.findValue(key)) {
        *value += amount;
    } else {
        into.insertOrAssign(key, amount);
    }
}

}  // namespace

// The order is also the index into samples_, changes_ and amountsAtLastSecond, so all of them
// follow a change here.
const std::vector<std::string>& IslandStatistics::sampledResources() {
    static const std::vector<std::string> RESOURCES = {ResourceType::COIN, ResourceType::WOOD,
                                                       ResourceType::CARBON};
    return RESOURCES;
}

IslandStatistics::IslandStatistics(IdleGameplayContext& context, bool keepWholeRun)
    : context(&context),
      keepWholeRun(keepWholeRun),
      samples_(sampledResources().size()),
      changes_(sampledResources().size()) {
    for (std::size_t i = 0; i < sampledResources().size(); ++i) {
        const int64_t amount = context.storageManager->getResourceNumOrZero(sampledResources()[i]);
        samples_[i].push_back(amount);
        // The starting amount is also the base of the first change: starting at 50 and holding 53
        // a second later records 3.
        amountsAtLastSecond.push_back(amount);
    }
    context.eventManager->registerListener(this);
    // Takes the context's single listener slot, replacing whatever was in it.
    context.outputListener = this;
}

IslandStatistics::~IslandStatistics() {
    context->eventManager->unregisterListener(this);
    // Another listener may have taken the slot since, and that one must stay. The context has to
    // outlive this object, because it is used here.
    if (context->outputListener == this) context->outputListener = nullptr;
}

void IslandStatistics::onLogicFrame() {
    ++frames_;
    const int64_t framesPerSecond = context->LOGIC_FRAME_PER_SECOND;
    if (frames_ % framesPerSecond != 0) return;
    const StorageManager& storage = *context->storageManager;
    for (std::size_t i = 0; i < sampledResources().size(); ++i) {
        const int64_t amount = storage.getResourceNumOrZero(sampledResources()[i]);
        changes_[i].push_back(amount - amountsAtLastSecond[i]);
        if (changes_[i].size() > CHANGE_SECONDS) changes_[i].pop_front();
        amountsAtLastSecond[i] = amount;
    }
    // Pushed even when nothing was produced, so each entry stands for one second and the window's
    // size is the time it covers.
    flowSeconds.push_back(std::move(currentSecond));
    // A moved-from map has no promised content, so the next second starts from a fresh one.
    currentSecond = {};
    if (flowSeconds.size() > FLOW_SECONDS) flowSeconds.pop_front();

    // Each sampling frame also ends a second, so the amounts stored above are already those of
    // this frame.
    if (frames_ % (framesPerSecond * SAMPLE_SECONDS) != 0) return;
    for (std::size_t i = 0; i < sampledResources().size(); ++i) {
        samples_[i].push_back(amountsAtLastSecond[i]);
        // 361 samples bound 360 intervals of 10 seconds, a full hour.
        if (!keepWholeRun && samples_[i].size() > HOUR_SAMPLES + 1) samples_[i].pop_front();
    }
    // Counts back from the present by the intervals kept. At second 3610 a trimmed list holds 361
    // samples, so the first is from 3610 - 3600 = 10; with the whole run kept the result stays 0.
    firstSampleSecond_ =
        frames_ / framesPerSecond - SAMPLE_SECONDS * static_cast<int64_t>(samples_[0].size() - 1);
}

void IslandStatistics::onConstructionOutput(const BaseConstruction& construction,
                                            const std::vector<ResourcePair>& paid,
                                            const std::vector<ResourcePair>& gained) {
    KindFlow* flow = currentSecond.findValue(construction.prototypeId());
    if (!flow) {
        currentSecond.insertOrAssign(construction.prototypeId(), KindFlow{});
        // Looked up again to get a pointer to the stored entry. Nothing is added to currentSecond
        // after this, so the pointer holds for both loops.
        flow = currentSecond.findValue(construction.prototypeId());
    }
    for (const ResourcePair& pair : paid) add(flow->paid, pair.type, pair.amount);
    for (const ResourcePair& pair : gained) add(flow->gained, pair.type, pair.amount);
}

void IslandStatistics::showNotificationMaskBoard(const std::string& data) {
    // The notice comes straight after the action, before the carbon can change again.
    const int64_t coins = GovernmentProficiencyComponent::coinChangeAt(
        context->storageManager->getResourceNumOrZero(ResourceType::CARBON));
    if (data == GovernmentProficiencyComponent::REWARD_TEXT) {
        ++tally_.rewards;
        tally_.rewardCoins += coins;
    } else if (data == GovernmentProficiencyComponent::PUNISH_TEXT) {
        ++tally_.fines;
        // The change is subtracted, so a change of -50 raises fineCoins by 50 and the total reads
        // as a positive sum.
        tally_.fineCoins -= coins;
    } else if (startsWith(data, OrganizationProficiencyComponent::CLOSE_TEXT) &&
               data.size() > std::strlen(OrganizationProficiencyComponent::CLOSE_TEXT)) {
        // One position follows the text for the one factory shut.
        tally_.shutdowns += 1;
    }
}

// Adds up the closed seconds anew on each call. The second still running is left out, so the
// result is empty until the first one ends; divide by recentFlowSeconds for a rate.
OrderedMap<std::string, KindFlow> IslandStatistics::recentFlow() const {
    OrderedMap<std::string, KindFlow> total;
    for (const auto& second : flowSeconds) {
        for (const auto& [kind, flow] : second) {
            KindFlow* into = total.findValue(kind);
            if (!into) {
                total.insertOrAssign(kind, KindFlow{});
                into = total.findValue(kind);
            }
            // Paid and gained are never netted: a kind that pays 5 and gains 8 of one resource
            // shows both numbers.
            for (const auto& [type, amount] : flow.paid) add(into->paid, type, amount);
            for (const auto& [type, amount] : flow.gained) add(into->gained, type, amount);
        }
    }
    return total;
}
