/*
 * Holds chart data with its value range and hands both to drawLineChart.
 */
#include "engine/ui/LineChart.h"

#include "engine/ui/UiFrame.h"

namespace engine {

void LineChart::setSeries(std::vector<ChartSeries> series) {
    // The range has to be computed before the move, which leaves series without dependable
    // contents.
    range_ = ChartRange::covering(series);
    series_ = std::move(series);
}

void LineChart::setSeries(std::vector<ChartSeries> series, ChartRange range) {
    series_ = std::move(series);
    range_ = range;
}

void LineChart::drawUi(RenderContext& context, const UiFrame& frame) const {
    drawLineChart(context, frame.rect, series_, range_, look_);
}

}  // namespace engine
