/*
 * Draws line charts from anti-aliased lines and filled rectangles. covering() chooses the value
 * range, drawLineChart uses a range to place values in the rectangle, and drawSmoothLine turns the
 * upward y into SDL's downward one. Drawing order is the layering: background, grid, series, then
 * axes on top.
 */
#include "engine/render/ChartDrawing.h"

#include <SDL.h>
#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamping first keeps values outside 0..1 from wrapping round in 8 bits; 0.5 becomes 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// 1, 2 or 5 times a power of ten, at least `raw`.
double roundStep(double raw) {
    // raw must be above 0 for the logarithm. For 30 the power is 10, and of 10, 20 and 50 the
    // first that reaches it is 50.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= raw) return m * power;
    }
    return 10.0 * power;
}

}  // namespace

ChartRange ChartRange::covering(const std::vector<ChartSeries>& series) {
    bool any = false;
    double low = 0.0;
    double high = 0.0;
    for (const ChartSeries& s : series) {
        for (double v : s.values) {
            // The first value sets both ends; starting from 0 would pull 0 into ranges that lie
            // far from it.
            if (!any) {
                low = high = v;
                any = true;
            }
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (!any) return {0.0, 1.0};
    // A flat series would give a step of 0, so it is padded by a tenth of its value, at least 1:
    // 200 becomes 180 to 220.
    if (high - low < 1e-9) {
        const double pad = std::max(1.0, std::abs(high) * 0.1);
        low -= pad;
        high += pad;
    }
    // The step is at least a quarter of the span, and both ends move outwards to a multiple of it.
    // Values from 3 to 47 give 11, rounded to 20, and so a range of 0 to 60.
    const double step = roundStep((high - low) / 4.0);
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

void drawSmoothLine(const RenderContext& context, Vec2 from, Vec2 to, Colour colour) {
    const float height = context.screenSize().y;
    aalineRGBA(context.sdlRenderer(), static_cast<Sint16>(std::lround(from.x)),
               static_cast<Sint16>(std::lround(height - from.y)), static_cast<Sint16>(std::lround(to.x)),
               static_cast<Sint16>(std::lround(height - to.y)), channel(colour.r), channel(colour.g),
               channel(colour.b), channel(colour.a));
}

void drawLineChart(const RenderContext& context, const ScreenRect& rect,
                   const std::vector<ChartSeries>& series, const ChartRange& range, const ChartLook& look) {
    context.fillRect(rect, look.background);
    // Callers can pass a range of their own, so an empty one is kept from dividing by zero.
    const double span = std::max(range.high - range.low, 1e-9);
    for (int i = 1; i <= look.gridLines; ++i) {
        const float y = rect.y + rect.height * static_cast<float>(i) / static_cast<float>(look.gridLines + 1);
        drawSmoothLine(context, {rect.x, y}, {rect.x + rect.width, y}, look.grid);
    }
    for (const ChartSeries& s : series) {
        const std::size_t n = s.values.size();
        // The last of n values falls on the right edge; a single one sits there too, as n - 1
        // would be 0. Values outside the range land outside rect, since nothing is clipped here.
        auto point = [&](std::size_t i) {
            const float x = n < 2 ? rect.x + rect.width
                                  : rect.x + rect.width * static_cast<float>(i) / static_cast<float>(n - 1);
            const float y = rect.y + rect.height * static_cast<float>((s.values[i] - range.low) / span);
            return Vec2{x, y};
        };
        if (n == 1) {
            const Vec2 p = point(0);
            context.fillRect({p.x - 2.0f, p.y - 2.0f, 4.0f, 4.0f}, s.colour);
        }
        for (std::size_t i = 1; i < n; ++i) {
            const Vec2 a = point(i - 1);
            const Vec2 b = point(i);
            // Two one-pixel lines side by side: smooth and easy to see.
            drawSmoothLine(context, a, b, s.colour);
            drawSmoothLine(context, {a.x, a.y + 1.0f}, {b.x, b.y + 1.0f}, s.colour);
        }
    }
    drawSmoothLine(context, {rect.x, rect.y}, {rect.x + rect.width, rect.y}, look.axes);
    drawSmoothLine(context, {rect.x, rect.y}, {rect.x, rect.y + rect.height}, look.axes);
}

}  // namespace engine
