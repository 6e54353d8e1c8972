#pragma once

#include <vector>

// The background tracks, as seamless loops of whole bars (lengths and tempi in the asset catalog).
namespace assetgen::music {

std::vector<float> menuTheme();
std::vector<float> relaxTheme();
// Carbon stage 0 (calm), 1 (uneasy) and 2 (tense).
std::vector<float> carbonStage(int stage);

}  // namespace assetgen::music
