#pragma once

#include "assetgen/raster/Canvas.h"

namespace assetgen {
class TextRenderer;
}

namespace assetgen::tutorial {

enum class PageLanguage { CN, EN };

// Page index 0..5; phone draws the touch version (only page 2 has one).
Canvas page(const TextRenderer& text, PageLanguage language, int index, bool phone);

}  // namespace assetgen::tutorial
