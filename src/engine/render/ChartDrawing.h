#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/RenderContext.h"

namespace engine {

// One line of a chart: its values, evenly spaced from the left edge to the right, and its colour.
struct ChartSeries {
    std::vector<double> values;
    Colour colour;
};

// The value range a chart's vertical axis shows: from `low` to `high`, never empty.
struct ChartRange {
    double low = 0.0;
    double high = 1.0;

    // The smallest and largest value of the series, widened to a round step so labels read well;
    // a flat series gets a range of its own around its value.
    static ChartRange covering(const std::vector<ChartSeries>& series);
};

struct ChartLook {
    Colour background{1.0f, 1.0f, 1.0f, 0.85f};
    Colour axes{0.25f, 0.25f, 0.25f, 1.0f};
    Colour grid{0.6f, 0.6f, 0.6f, 0.6f};
    // Horizontal grid lines between the bottom and the top axis.
    int gridLines = 3;
};

// Draws a line chart into rect: background, grid, the left and bottom axes, and each series as an
// anti-aliased polyline two pixels thick. Series with fewer than two values draw a dot or nothing.
void drawLineChart(const RenderContext& context, const ScreenRect& rect,
                   const std::vector<ChartSeries>& series, const ChartRange& range,
                   const ChartLook& look = {});

// An anti-aliased line between two points in logical screen pixels (origin bottom-left, y up).
void drawSmoothLine(const RenderContext& context, Vec2 from, Vec2 to, Colour colour);

}  // namespace engine
