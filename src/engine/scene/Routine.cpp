/*
 * Keeps a scene's routines as a list of entries and calls each one's function at its cadence.
 * Stopping, finishing and throwing only clear an entry's alive flag; sweep erases the dead ones
 * later, when no step is running. Queries and passes therefore have to test alive.
 */
#include "engine/scene/Routine.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

// The entry is listed before its first step runs, so that step can already find or stop its own
// routine by name.
void RoutineScheduler::start(Component& owner, std::string name, RoutineCadence cadence, RoutineFunction step,
                             double firstStepSeconds) {
    entries_.push_back(std::make_unique<Entry>(Entry{&owner, std::move(name), cadence, std::move(step)}));
    Entry& entry = *entries_.back();
    runOne(entry, firstStepSeconds);
}

void RoutineScheduler::runOne(Entry& entry, double stepSeconds) {
    const RoutineTick tick{stepSeconds, entry.steps++};
    // A depth and not a flag, because a step may start another routine whose first step runs
    // inside it: the count goes 1, 2, 1, 0, and sweep stays blocked until the outermost step
    // returns.
    ++passDepth_;
    RoutineStep result;
    try {
        result = entry.function(tick);
    } catch (...) {
        // Without this a throwing step would leave the depth above 0 and block sweep for good.
        --passDepth_;
        entry.alive = false;
        throw;
    }
    --passDepth_;
    // Continue does not set alive back to true, so a routine that stopped itself during the step
    // stays stopped.
    if (result == RoutineStep::Finish) {
        entry.alive = false;
    }
}

void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    for (auto& entry : entries_) {
        if (entry->owner == &owner && entry->name == name) {
            entry->alive = false;
        }
    }
}

void RoutineScheduler::stopAllOf(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->owner == &owner) {
            entry->alive = false;
        }
    }
}

bool RoutineScheduler::isRunning(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->alive && entry->owner == &owner && entry->name == name;
    });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->alive; }));
}

void RoutineScheduler::step(RoutineCadence cadence, double stepSeconds) {
    // Fixed before the walk: with 3 entries, a routine started by one of them becomes the fourth
    // and waits for the next pass, having already run its first step in start.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        // An owner being destroyed gets no more steps, as it gets no more callbacks.
        if (entry.alive && entry.cadence == cadence && !entry.owner->sceneObject().isDestroyPending()) {
            runOne(entry, stepSeconds);
        }
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (passDepth_ == 0) {
        std::erase_if(entries_, [](const auto& entry) { return !entry->alive; });
    }
}

// Erases without looking at passDepth_, so it must not be called from inside a routine's step,
// whose function would be destroyed while running.
void RoutineScheduler::clear() {
    entries_.clear();
}

}  // namespace engine
