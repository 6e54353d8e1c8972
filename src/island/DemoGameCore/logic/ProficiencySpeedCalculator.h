#pragma once

#include <cstdint>
#include <functional>

class BaseVerdaloConstruction;

// The proficiency change of one tick for a construction.
using ProficiencySpeedCalculator = std::function<int32_t(const BaseVerdaloConstruction&)>;
