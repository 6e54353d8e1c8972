/*
 * Keeps the working level between minWorkingLevel and the construction's current level. The levels
 * themselves live in the construction's save data, while this component holds only the limits, so
 * a change is written there and the values that depend on it are then recomputed.
 */
#include "gamelib/construction/LevelComponent.h"

#include <stdexcept>

#include "gamelib/construction/BaseConstruction.h"

std::string LevelComponent::getWorkingLevelDescroption() const {
    const auto& package = construction->descriptionPackage;
    if (!package || !package->levelDescroptionProvider) {
        throw std::logic_error("getWorkingLevelDescroption: " + construction->prototypeId() +
                               " has no level description provider");
    }
    const ConstructionSaveData& s = construction->saveData;
    return package->levelDescroptionProvider(s.level, s.workingLevel, s.level == maxLevel);
}

bool LevelComponent::canChangeWorkingLevel(int32_t delta) const {
    if (!workingLevelChangable) return false;
    // Added in 64 bits so that a large delta cannot overflow. At level 3 with working level 3 and
    // minimum 0, +1 gives 4 and is refused, while -1 gives 2 and is accepted.
    const int64_t next = static_cast<int64_t>(construction->saveData.workingLevel) + delta;
    return minWorkingLevel <= next && next <= construction->saveData.level;
}

void LevelComponent::changeWorkingLevel(int32_t delta) {
    if (!canChangeWorkingLevel(delta)) {
        construction->log("changeWorkingLevel delta = " + std::to_string(delta) + ", but cannot!");
        return;
    }
    construction->saveData.workingLevel += delta;
    // Output amounts are calculated from the working level, so they would stay at the old level
    // without this.
    construction->updateModifiedValues();
    construction->log("changeWorkingLevel delta = " + std::to_string(delta) + ", success to " +
                      std::to_string(construction->saveData.workingLevel));
}

bool LevelComponent::isReachMaxLevel() const {
    // A level above the maximum also counts as reached.
    return construction->saveData.level >= maxLevel;
}

std::unique_ptr<LevelComponent> LevelComponent::copyFor(BaseConstruction& owner) const {
    auto copied = std::make_unique<LevelComponent>(*this);
    copied->construction = &owner;
    return copied;
}

void LevelComponent::describeState(std::vector<std::string>& lines) const {
    lines.push_back("level changeable " + std::string(workingLevelChangable ? "yes" : "no") +
                    ", working from " + std::to_string(minWorkingLevel) + ", max " +
                    std::to_string(maxLevel));
}
