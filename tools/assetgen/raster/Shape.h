#pragma once

#include <functional>
#include <vector>

#include "assetgen/raster/Color.h"

namespace assetgen {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

struct Bounds {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

// A filled region as a signed distance in pixels (negative inside) with a box that holds all of it.
// Pictures are drawn by coverage = 0.5 - distance, which anti-aliases every edge by one pixel.
struct Shape {
    std::function<float(float, float)> distance;
    Bounds bounds;
};

// A colour per pixel centre, so that fills can be gradients or textures.
using Paint = std::function<Color(float, float)>;

namespace shape {

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundedRect(float x0, float y0, float x1, float y1, float radius);
// Any simple polygon, exact distance (so it can be grown or rounded with offset()).
Shape polygon(std::vector<Point> points);
// A thick line with round ends.
Shape capsule(Point a, Point b, float radius);
// A round-ended thick polyline.
Shape stroke(const std::vector<Point>& points, float radius);
// A pointy-top regular hexagon of circumradius r.
Shape hexagon(float cx, float cy, float r);
Shape ring(float cx, float cy, float r, float halfWidth);

// Grows (positive) or shrinks the region; growing a polygon rounds its corners.
Shape offset(Shape s, float amount);
Shape unite(Shape a, Shape b);
Shape uniteAll(std::vector<Shape> shapes);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape translate(Shape s, float dx, float dy);

}  // namespace shape

namespace paint {

Paint solid(Color c);
// From c0 at p0 to c1 at p1, clamped beyond.
Paint linear(Point p0, Color c0, Point p1, Color c1);
Paint radial(Point centre, float radius, Color inner, Color outer);

}  // namespace paint

}  // namespace assetgen
