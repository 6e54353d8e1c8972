#pragma once

#include <cstdint>
#include <string>

#include "gamelib/portable/OrderedMap.h"

class IdleGameplayContext;

// Named integer buff amounts; absent means 0. Not saved.
class BuffManager {
public:
    explicit BuffManager(IdleGameplayContext& gameContext) : gameContext(&gameContext) {}

    int32_t getBuffAmoutOrDefault(const std::string& id) const;
    // Adds to the buff and announces the change.
    void addBuffAmout(const std::string& id, int32_t amount);
    // The hook through which buffs could change a gain; no buff changes one yet.
    int32_t modifyResourceGain(const std::string& resourceType, int32_t oldAmout) const;

    OrderedMap<std::string, int32_t> buffAmounts;

private:
    IdleGameplayContext* gameContext;
};
