#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// How often a routine repeats.
enum class RoutineCadence {
    FixedStep,     // once per fixed engine step, right after the steps' onFixedStep callbacks
    DisplayFrame,  // once per display frame, right after the frame's onFrame callbacks
};

enum class RoutineStep { Continue, Finish };

struct RoutineTick {
    // The fixed step length for FixedStep routines, the display frame's duration for DisplayFrame ones.
    double stepSeconds = 0.0;
    // 0 for the step that runs at once inside startRoutine, then 1, 2, ...
    std::int64_t stepIndex = 0;
};

using RoutineFunction = std::function<RoutineStep(const RoutineTick&)>;

// The running routines of one scene. Entries stay in start order; stopped or finished ones are only
// marked while a pass walks the list and are swept after it, so a routine may start or stop routines
// (itself included) from inside its step.
class RoutineScheduler {
public:
    void start(Component& owner, std::string name, RoutineCadence cadence, RoutineFunction step,
               double firstStepSeconds);
    void stop(const Component& owner, std::string_view name);
    void stopAllOf(const Component& owner);
    bool isRunning(const Component& owner, std::string_view name) const;
    std::size_t runningCount() const;

    // Steps every routine of the cadence that was running when the pass began.
    void step(RoutineCadence cadence, double stepSeconds);
    // Frees the entries of stopped and finished routines; does nothing while a step runs.
    void sweep();
    void clear();

private:
    struct Entry {
        Component* owner;
        std::string name;
        RoutineCadence cadence;
        RoutineFunction function;
        std::int64_t steps = 0;
        bool alive = true;
    };

    void runOne(Entry& entry, double stepSeconds);

    // unique_ptr keeps an entry in place while its own step starts further routines.
    std::vector<std::unique_ptr<Entry>> entries_;
    int passDepth_ = 0;
};

}  // namespace engine
