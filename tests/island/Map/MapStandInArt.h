#pragma once

#include <filesystem>

namespace maptest {

// Writes small stand-ins for every picture the map loads, under the asset catalog's paths, into an
// assets folder: flat-coloured hexagons per kind (forest stages with growing trees, factory frames with
// rising smoke), a ring for the focus and a plain island. The map's tests run on these, so they do not
// wait for the asset generator; they keep the real files' world sizes and pivots.
void writeMapStandInArt(const std::filesystem::path& assetsRoot);

}  // namespace maptest
