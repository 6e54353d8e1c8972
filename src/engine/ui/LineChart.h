#pragma once

#include <vector>

#include "engine/render/ChartDrawing.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// A line chart filling its object's rectangle (see drawLineChart). Its labels are texts of their
// own, placed by the author; range() tells them what the axis shows.
class LineChart : public Clonable<LineChart, UiGraphic> {
public:
    LineChart() : Clonable<LineChart, UiGraphic>(Colour::white(), false) {}

    // The range follows the values unless one is given.
    void setSeries(std::vector<ChartSeries> series);
    void setSeries(std::vector<ChartSeries> series, ChartRange range);
    const std::vector<ChartSeries>& series() const { return series_; }
    const ChartRange& range() const { return range_; }
    void setLook(const ChartLook& look) { look_ = look; }

    void drawUi(RenderContext& context, const UiFrame& frame) const override;

private:
    std::vector<ChartSeries> series_;
    ChartRange range_;
    ChartLook look_;
};

}  // namespace engine
