#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ConstructionManager;

// What the running constructions of one kind make of a resource per second at this moment (negative
// when they use it): their outputs as they stand, none from one that cannot pay its output's cost.
struct KindIncome {
    std::string prototypeId;
    int32_t count = 0;
    int64_t perSecond = 0;
    bool operator==(const KindIncome&) const = default;
};

// The kinds whose output makes or uses the resource, in the order their first construction runs.
std::vector<KindIncome> incomeByKind(const ConstructionManager& constructions, const std::string& resource);
