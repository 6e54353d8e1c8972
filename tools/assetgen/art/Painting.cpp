/*
 * Turns a base colour and a shape into layered fills: rims, gradients, shadows, sheens, noise
 * paints and three kinds of tree. Everything is painted back to front on the caller's canvas, with
 * y growing downwards, so heights are subtracted from baseY. The two larger trees take their small
 * variations from a seed, so equal arguments repeat the same tree.
 */
#include "assetgen/art/Painting.h"

#include <cmath>

namespace assetgen::painting {

Color rimOf(Color fill) {
    // The alpha is set back to the fill's own, so a translucent fill gets an equally translucent
    // rim.
    return mix(fill, palette::INK, 0.5f).withAlpha(fill.a);
}

void softFill(Canvas& c, const Shape& s, Color base, float rimWidth, float lightness) {
    const float top = s.bounds.y0;
    const float bottom = s.bounds.y1;
    c.fillOutlined(
        s, paint::linear({0, top}, shade(base, lightness), {0, bottom}, shade(base, -lightness * 0.6f)),
        rimOf(base), rimWidth);
}

void dropShadow(Canvas& c, const Shape& s, float dx, float dy, float softness, float opacity) {
    c.fill(shape::translate(s, dx, dy), palette::SHADOW.withAlpha(opacity), softness);
}

void sheen(Canvas& c, const Shape& s, float inset, float opacity) {
    const float top = s.bounds.y0;
    const float height = s.bounds.y1 - s.bounds.y0;
    // The overlap of the inset shape with a copy moved up by 45 % of the height keeps the upper
    // part and follows its outline. For height 100 and inset 4 the band runs from 4 to 51, while
    // the gradient is already clear at 50, so its lower edge stays invisible.
    const Shape band = shape::intersect(shape::offset(s, -inset),
                                        shape::translate(shape::offset(s, -inset), 0, -height * 0.45f));
    c.fill(band, paint::linear({0, top}, palette::WHITE.withAlpha(opacity), {0, top + height * 0.5f},
                               palette::WHITE.withAlpha(0.0f)));
}

Paint mottled(Color base, float scale, float strength, std::uint32_t seed) {
    // Captured by value, because the paint is called after this function has returned. The scale
    // is a divisor and must not be zero; larger values give broader patches.
    return [=](float x, float y) {
        return shade(base, (fractalNoise(x / scale, y / scale, 3, seed) - 0.5f) * strength);
    };
}

void roundTree(Canvas& c, float x, float baseY, float size, std::uint32_t seed) {
    Rng rng(seed);
    c.fill(shape::ellipse(x + size * 0.15f, baseY, size * 0.85f, size * 0.32f), palette::SHADOW, 2.0f);
    // The trunk ends 0.9 sizes above the ground and the canopy, drawn later, starts at about 0.73,
    // so its end is hidden.
    const float trunkTop = baseY - size * 0.9f;
    c.fillOutlined(shape::capsule({x, baseY - 1.0f}, {x, trunkTop}, size * 0.16f),
                   paint::solid(palette::TRUNK), rimOf(palette::TRUNK), 1.2f);
    const float cy = baseY - size * 1.45f;
    const Color leaf = mix(palette::LEAF, palette::LEAF_LIGHT, rng.uniform(0.0f, 0.35f));
    std::vector<Shape> blobs{
        shape::circle(x, cy, size * 0.72f), shape::circle(x - size * 0.45f, cy + size * 0.22f, size * 0.5f),
        shape::circle(x + size * 0.45f, cy + size * 0.2f, size * 0.52f),
        shape::circle(x + rng.uniform(-0.15f, 0.15f) * size, cy - size * 0.45f, size * 0.5f)};
    // One united shape gets a single rim around the whole canopy instead of one around each
    // circle.
    const Shape canopy = shape::uniteAll(blobs);
    c.fillOutlined(
        canopy, paint::linear({0, cy - size}, shade(leaf, 0.12f), {0, cy + size * 0.7f}, shade(leaf, -0.22f)),
        rimOf(palette::LEAF_DARK), 1.5f);
    // Light from the top left: a brighter cluster inside the canopy.
    c.fill(shape::circle(x - size * 0.25f, cy - size * 0.3f, size * 0.32f),
           palette::LEAF_LIGHT.withAlpha(0.55f), 2.0f);
    c.fill(shape::circle(x - size * 0.32f, cy - size * 0.38f, size * 0.12f), palette::WHITE.withAlpha(0.25f),
           1.5f);
}

void pineTree(Canvas& c, float x, float baseY, float size, std::uint32_t seed) {
    Rng rng(seed);
    c.fill(shape::ellipse(x + size * 0.15f, baseY, size * 0.7f, size * 0.28f), palette::SHADOW, 2.0f);
    c.fillOutlined(shape::capsule({x, baseY - 1.0f}, {x, baseY - size * 0.6f}, size * 0.14f),
                   paint::solid(palette::TRUNK), rimOf(palette::TRUNK), 1.2f);
    const Color needles = mix(palette::PINE, palette::PINE_LIGHT, rng.uniform(0.0f, 0.3f));
    for (int tier = 0; tier < 3; ++tier) {
        const float w = size * (0.85f - 0.2f * static_cast<float>(tier));
        // Tiers go from the ground up, each narrower and painted over the tip below. In sizes
        // above baseY, the first spans 0.45 to 1.5 and the second starts at 1.0, so they overlap
        // by half a size.
        const float bottom = baseY - size * (0.45f + 0.55f * static_cast<float>(tier));
        const float top = bottom - size * 1.05f;
        const Shape layer = shape::offset(shape::polygon({{x, top}, {x + w, bottom}, {x - w, bottom}}), 1.5f);
        c.fillOutlined(
            layer, paint::linear({x - w, top}, shade(needles, 0.15f), {x + w, bottom}, shade(needles, -0.2f)),
            rimOf(palette::PINE), 1.4f);
        c.fill(shape::polygon({{x, top + 3}, {x - w * 0.1f, bottom - 2}, {x - w * 0.65f, bottom - 2}}),
               palette::WHITE.withAlpha(0.14f));
    }
}

void sapling(Canvas& c, float x, float baseY, float size) {
    c.fill(shape::ellipse(x, baseY, size * 0.7f, size * 0.28f), palette::SOIL_DARK.withAlpha(0.55f), 1.5f);
    c.fill(shape::capsule({x, baseY}, {x, baseY - size * 0.9f}, 1.2f), palette::LEAF_DARK);
    const float top = baseY - size * 0.9f;
    const Shape left = shape::ellipse(x - size * 0.38f, top - size * 0.12f, size * 0.4f, size * 0.2f);
    // The right leaf sits 0.1 sizes higher than the left, which keeps the sapling from looking
    // mirrored.
    const Shape right = shape::ellipse(x + size * 0.38f, top - size * 0.22f, size * 0.4f, size * 0.2f);
    c.fillOutlined(left, paint::solid(palette::LEAF_LIGHT), rimOf(palette::LEAF), 1.0f);
    c.fillOutlined(right, paint::solid(palette::LEAF_LIGHT), rimOf(palette::LEAF), 1.0f);
}

}  // namespace assetgen::painting
