/*
 * Builds shapes as signed distance functions, negative inside, each paired with a box that
 * encloses it. Simple outlines come first, and the combining functions wrap the distances of their
 * inputs in a new one. Paints are likewise functions from a position to a colour. Everything is
 * captured by value or through shared ownership, so a result stays valid after its inputs are
 * gone. Nothing is drawn until a caller evaluates the functions at its pixel centres.
 */
#include "assetgen/raster/Shape.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace assetgen {

namespace {

float segmentDistance(float px, float py, Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // t is the place along the segment nearest the point, 0 at a and 1 at b; the clamp makes
    // points past an end measure to that end. A segment of no length uses t = 0, so the result is
    // the distance to a.
    float t = lengthSquared > 0.0f ? ((px - a.x) * dx + (py - a.y) * dy) / lengthSquared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = px - (a.x + t * dx);
    const float ey = py - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

Bounds grow(Bounds b, float amount) {
    return {b.x0 - amount, b.y0 - amount, b.x1 + amount, b.y1 + amount};
}

Bounds join(Bounds a, Bounds b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

namespace shape {

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; },
            {cx - r, cy - r, cx + r, cy + r}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    // Distance scaled by the gradient length: exact on the outline, which is all anti-aliasing needs.
    return {[=](float x, float y) {
                // With radii 10 and 5, a point 12 right of the centre has k = 1.2 and g = 0.12,
                // giving 0.2 * 1.2 / 0.12 = 2, its true distance.
                const float nx = (x - cx) / rx;
                const float ny = (y - cy) / ry;
                const float k = std::sqrt(nx * nx + ny * ny);
                const float gx = nx / rx;
                const float gy = ny / ry;
                const float g = std::sqrt(gx * gx + gy * gy);
                // At the centre the gradient vanishes, so the depth is given directly as the
                // smaller radius.
                if (k < 1e-6f) return -std::min(rx, ry);
                return (k - 1.0f) * k / std::max(g, 1e-6f);
            },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape roundedRect(float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) * 0.5f;
    const float cy = (y0 + y1) * 0.5f;
    // Half sizes of the inner box that the radius is added around; the radius should not exceed
    // half the shorter side, or these turn negative. For a 10 by 6 box with radius 2 they are 3
    // and 1, and the sharp corner has qx = qy = 2, so its distance is 2.83 - 2 = 0.83, outside.
    const float hx = (x1 - x0) * 0.5f - radius;
    const float hy = (y1 - y0) * 0.5f - radius;
    return {[=](float x, float y) {
                const float qx = std::abs(x - cx) - hx;
                const float qy = std::abs(y - cy) - hy;
                const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            {x0, y0, x1, y1}};
}

// Needs at least one point, as the box starts from the first. The outline closes itself, and areas
// it covers twice count as outside.
Shape polygon(std::vector<Point> points) {
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const auto& p : points) b = join(b, {p.x, p.y, p.x, p.y});
    // Moved only after the box is computed. Copies of the shape share this one list.
    auto pts = std::make_shared<const std::vector<Point>>(std::move(points));
    return {[pts](float x, float y) {
                const auto& v = *pts;
                float best = 1e30f;
                bool inside = false;
                // j trails i and starts at the last point, which supplies the closing edge.
                for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    best = std::min(best, segmentDistance(x, y, v[j], v[i]));
                    // Counts edges crossed to the right of the point; an odd count means inside.
                    // Comparing with > on both ends counts a shared corner once and skips level
                    // edges, which would divide by zero.
                    if ((v[i].y > y) != (v[j].y > y) &&
                        x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
                        inside = !inside;
                    }
                }
                return inside ? -best : best;
            },
            b};
}

Shape capsule(Point a, Point b, float radius) {
    return {[=](float x, float y) { return segmentDistance(x, y, a, b) - radius; },
            {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
             std::max(a.y, b.y) + radius}};
}

// Needs two or more points: fewer make no capsule, and uniteAll must have at least one part. The
// round ends of the capsules also fill the joints.
Shape stroke(const std::vector<Point>& points, float radius) {
    std::vector<Shape> parts;
    for (std::size_t i = 1; i < points.size(); ++i)
        parts.push_back(capsule(points[i - 1], points[i], radius));
    return uniteAll(std::move(parts));
}

Shape hexagon(float cx, float cy, float r) {
    std::vector<Point> corners;
    for (int i = 0; i < 6; ++i) {
        // Starts at 90 degrees and steps by 60, so a corner points up; the sine is subtracted
        // because y grows downwards. r is the distance from centre to corner.
        const float angle =
            static_cast<float>(M_PI) / 2.0f + static_cast<float>(i) * static_cast<float>(M_PI) / 3.0f;
        corners.push_back({cx + r * std::cos(angle), cy - r * std::sin(angle)});
    }
    return polygon(std::move(corners));
}

Shape ring(float cx, float cy, float r, float halfWidth) {
    return {[=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth; },
            grow({cx - r, cy - r, cx + r, cy + r}, halfWidth)};
}

// A negative amount shrinks the shape. The box is then left as it was, which is larger than needed
// but still encloses it.
Shape offset(Shape s, float amount) {
    auto d = std::move(s.distance);
    return {[d, amount](float x, float y) { return d(x, y) - amount; },
            grow(s.bounds, std::max(amount, 0.0f))};
}

Shape unite(Shape a, Shape b) {
    auto da = std::move(a.distance);
    auto db = std::move(b.distance);
    return {[da, db](float x, float y) { return std::min(da(x, y), db(x, y)); }, join(a.bounds, b.bounds)};
}

// The list must not be empty, since the box starts from the first part.
Shape uniteAll(std::vector<Shape> shapes) {
    Bounds b = shapes.front().bounds;
    for (const auto& s : shapes) b = join(b, s.bounds);
    auto all = std::make_shared<const std::vector<Shape>>(std::move(shapes));
    return {[all](float x, float y) {
                float best = 1e30f;
                for (const auto& s : *all) {
                    // Parts whose box is far away cannot be nearest; skipping them keeps big unions fast.
                    const float bx = std::max({s.bounds.x0 - x, 0.0f, x - s.bounds.x1});
                    const float by = std::max({s.bounds.y0 - y, 0.0f, y - s.bounds.y1});
                    // Relies on each box enclosing its part: with best at 3, a part whose box
                    // starts 5 to the right is skipped.
                    if (bx > best || by > best) continue;
                    best = std::min(best, s.distance(x, y));
                }
                return best;
            },
            b};
}

Shape intersect(Shape a, Shape b) {
    auto da = std::move(a.distance);
    auto db = std::move(b.distance);
    // For shapes well apart the box turns inside out, x0 beyond x1, and Canvas::fill then visits
    // no pixels.
    const Bounds box{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                     std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[da, db](float x, float y) { return std::max(da(x, y), db(x, y)); }, box};
}

// Negating b's distance swaps its inside and outside. Cutting away cannot enlarge a, so a's box
// still fits.
Shape subtract(Shape a, Shape b) {
    auto da = std::move(a.distance);
    auto db = std::move(b.distance);
    return {[da, db](float x, float y) { return std::max(da(x, y), -db(x, y)); }, a.bounds};
}

Shape translate(Shape s, float dx, float dy) {
    auto d = std::move(s.distance);
    // The sample point moves back by the offset, which makes the shape appear moved forward.
    return {[d, dx, dy](float x, float y) { return d(x - dx, y - dy); },
            {s.bounds.x0 + dx, s.bounds.y0 + dy, s.bounds.x1 + dx, s.bounds.y1 + dy}};
}

}  // namespace shape

namespace paint {

Paint solid(Color c) {
    return [c](float, float) { return c; };
}

// Projects the point onto the line from p0 to p1: a quarter of the way gives t = 0.25, and beyond
// the ends the end colours continue. If both points coincide, the lower limit on the length avoids
// 0 / 0 and c0 is used everywhere.
Paint linear(Point p0, Color c0, Point p1, Color c1) {
    const float dx = p1.x - p0.x;
    const float dy = p1.y - p0.y;
    const float lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) {
        return mix(c0, c1, clamp01(((x - p0.x) * dx + (y - p0.y) * dy) / lengthSquared));
    };
}

// Beyond radius the outer colour continues. radius must be above zero because it divides the
// distance.
Paint radial(Point centre, float radius, Color inner, Color outer) {
    return [=](float x, float y) {
        return mix(inner, outer, clamp01(std::hypot(x - centre.x, y - centre.y) / radius));
    };
}

}  // namespace paint

}  // namespace assetgen
