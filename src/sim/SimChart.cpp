/*
 * Records coins, wood and carbon during a simulation run and draws them as a PNG with one panel
 * per resource. The constructor fixes the sampling interval and takes the starting sample,
 * onFrame() adds further ones, and write() turns the collected series into the picture.
 */
#include "sim/SimChart.h"

#include <algorithm>
#include <cmath>

#include "DemoGameCore/logic/Identifiers.h"
#include "engine/render/ChartPicture.h"
#include "gamelib/context/IdleGameplayContext.h"

namespace {

// RESOURCES, TITLES and COLOURS are read by the same index, so their entries must stay in the same
// order and number.
const std::string* const RESOURCES[] = {&ResourceType::COIN, &ResourceType::WOOD, &ResourceType::CARBON};
const char* const TITLES[] = {"coins", "wood", "carbon"};
const engine::Colour COLOURS[] = {{0.85f, 0.62f, 0.05f}, {0.42f, 0.27f, 0.1f}, {0.3f, 0.3f, 0.35f}};

// Hours are not padded or wrapped: 3725 seconds gives 1:02:05.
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
    // Both divisions round up, the second to whole seconds. At 30 frames a second, a wanted
    // spacing of 400 frames becomes 420, which beats the ten-second minimum of 300.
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
    // The last frame is sampled even when it falls between two intervals, so the curves end on the
    // final amounts.
    if (frame % sampleFrames_ == 0 || frame == totalFrames) sample();
}

void SimChart::write(const std::string& file, int64_t seconds) const {
    std::vector<engine::ChartPanel> panels;
    for (std::size_t i = 0; i < std::size(RESOURCES); ++i) {
        panels.push_back({TITLES[i], {{samples_[i], COLOURS[i]}}, clockText(0), clockText(seconds)});
    }
    const engine::PixelImage picture = engine::drawChartPicture(
        900, 240, panels, FONT_FILE, [](double v) { return std::to_string(std::llround(v)); });
    picture.savePng(file);
}
