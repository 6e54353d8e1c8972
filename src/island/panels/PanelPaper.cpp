/*
 * Scales the margins drawn on a 128 px picture to a panel's size: a width of 256 gives sides of
 * 16.2 / 128 * 256 = 32.4.
 */
#include "panels/PanelPaper.h"

namespace panels {

Insets panelPaper(float width, float height) {
    constexpr float PICTURE = 128.0f;
    constexpr float CORNER = 3.0f;
    const float side = (13.2f + CORNER) / PICTURE * width;
    return Insets{side, side, (12.2f + CORNER) / PICTURE * height, (16.2f + CORNER) / PICTURE * height};
}

}  // namespace panels
