#pragma once

#include <vector>

// The audio panel's sound effects, by number, each as long as the asset catalog says.
namespace assetgen::effects {

// Throws std::invalid_argument for a number the catalog does not list.
std::vector<float> effect(int number);

}  // namespace assetgen::effects
