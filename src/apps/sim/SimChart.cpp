/*
 * Records resource amounts while a run goes on and hands them to a drawing function at its end.
 * The constructor fixes the sampling distance and stores the starting amounts, so it must run
 * before the first frame; onFrame then adds samples, and write lends pointers to them to the
 * drawing function.
 */
#include "sim/SimChart.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "sim/SimChartModule.h"

namespace {

// These three arrays and samples_ share one index, so a new resource needs an entry in each array,
// in the same place.
const std::string* const RESOURCES[] = {&ResourceType::COIN, &ResourceType::WOOD, &ResourceType::CARBON};
const char* const TITLES[] = {"coins", "wood", "carbon"};
const float COLOURS[][3] = {{0.85f, 0.62f, 0.05f}, {0.42f, 0.27f, 0.1f}, {0.3f, 0.3f, 0.35f}};

// Hours are not wrapped into days: 3725 gives "1:02:05".
std::string clockText(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

SimChart::SimChart(const IdleGameplayContext& context, int64_t totalFrames)
    : context(&context), totalFrames(totalFrames), samples_(std::size(RESOURCES)) {
    // Ten seconds apart as on the statistics board, wider for long runs.
    const int64_t second = context.LOGIC_FRAME_PER_SECOND;
    // Both divisions round up, to stay near the limit and on whole seconds. At 30 frames a second,
    // 1,000,000 frames want 500 and get 510, or 17 seconds.
    const int64_t wanted = (totalFrames + MAX_POINTS - 1) / MAX_POINTS;
    sampleFrames_ = std::max<int64_t>(10 * second, (wanted + second - 1) / second * second);
    sample();
}

void SimChart::sample() {
    for (std::size_t i = 0; i < std::size(RESOURCES); ++i) {
        samples_[i].push_back(
            static_cast<double>(context->storageManager->getResourceNumOrZero(*RESOURCES[i])));
    }
}

void SimChart::onFrame(int64_t frame) {
    // The last frame is sampled even off the grid, so the line reaches the end of the run.
    if (frame % sampleFrames_ == 0 || frame == totalFrames) sample();
}

void SimChart::write(const std::string& file, int64_t seconds, SimChartWrite draw) const {
    // The panels keep pointers into these strings, so both must live until draw returns.
    const std::string start = clockText(0);
    const std::string end = clockText(seconds);
    std::vector<SimChartPanel> panels;
    for (std::size_t i = 0; i < std::size(RESOURCES); ++i) {
        panels.push_back({TITLES[i], samples_[i].data(), samples_[i].size(), COLOURS[i][0], COLOURS[i][1],
                          COLOURS[i][2], start.c_str(), end.c_str()});
    }
    char error[4096] = "";
    if (!draw(panels.data(), panels.size(), 900, 240, FONT_FILE, file.c_str(), error, sizeof error)) {
        throw std::runtime_error(error);
    }
}
