#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/resource/PixelImage.h"

// Golden screenshots: a frame is compared with tests/data/golden/<name>.png. Two pixels match when
// no channel differs by more than GOLDEN_CHANNEL_TOLERANCE (rounding of tints and blends); every
// pixel must match. On a mismatch the actual frame and a difference picture (differing pixels red
// over a dimmed golden) are written to <test output>/golden/. With VERDALO_UPDATE_GOLDENS=1 in the
// environment the golden is written instead (scripts/update-goldens.sh).
inline constexpr int GOLDEN_CHANNEL_TOLERANCE = 2;

::testing::AssertionResult matchesGolden(const engine::PixelImage& actual, const std::string& name);
