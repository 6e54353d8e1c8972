#pragma once

#include <optional>
#include <vector>

#include "engine/render/RenderContext.h"

namespace engine {

// Where two draw lists can leave different pixels on a screen of the given size: a few boxes, none
// when both draw the same picture. std::nullopt when the whole screen is to be drawn again: the
// background or a clip changed, or the boxes would cover most of the screen anyway. A small animation
// frame then costs the redrawing of its own box, not of the whole frame.
std::optional<std::vector<PixelBox>> drawDamage(const DrawList& shown, const DrawList& next, int screenWidth,
                                                int screenHeight);

}  // namespace engine
