#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BaseConstruction;

// Level limits and the working level, the level at which the construction actually works.
class LevelComponent {
public:
    static constexpr int32_t DEFAULT_MIN_WORKING_LEVEL = 0;
    static constexpr int32_t DEFAULT_MAX_LEVEL = 5;

    LevelComponent(BaseConstruction& construction, bool workingLevelChangable)
        : workingLevelChangable(workingLevelChangable), construction(&construction) {}

    std::string getWorkingLevelDescroption() const;
    bool canChangeWorkingLevel(int32_t delta) const;
    void changeWorkingLevel(int32_t delta);
    bool isReachMaxLevel() const;
    // The component as it is, for the copy of its construction in a snapshot of the running game.
    std::unique_ptr<LevelComponent> copyFor(BaseConstruction& owner) const;
    void describeState(std::vector<std::string>& lines) const;

    const bool workingLevelChangable;
    int32_t minWorkingLevel = DEFAULT_MIN_WORKING_LEVEL;
    int32_t maxLevel = DEFAULT_MAX_LEVEL;

private:
    BaseConstruction* construction;
};
