#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ChartDrawing.h"
#include "engine/resource/PixelImage.h"

namespace engine {

// One chart of a picture: a title above it, labels under the two ends of its time axis.
struct ChartPanel {
    std::string title;
    std::vector<ChartSeries> series;
    std::string timeStartLabel;
    std::string timeEndLabel;
};

// Line charts stacked top to bottom in one picture, drawn without a window by the software
// renderer with the same drawing as the UI's LineChart. The vertical axis of each is labelled at
// its bottom and top with `formatValue`. Labels need `font` (a TrueType file); a font that cannot
// be opened is a std::runtime_error naming it.
PixelImage drawChartPicture(int width, int panelHeight, const std::vector<ChartPanel>& panels,
                            const std::filesystem::path& font,
                            const std::function<std::string(double)>& formatValue);

}  // namespace engine
