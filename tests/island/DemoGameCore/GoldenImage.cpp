/*
 * Judges a frame against a stored PNG and answers with a Google Test result that carries the
 * reason for a failure. Update mode, a missing golden and a differing size are handled in that
 * order, and each returns early, so the pixel loop meets two pictures of equal size. Each failing
 * path saves the frame first.
 */
#include "DemoGameCore/GoldenImage.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// Largest gap in any of the four 8-bit channels, alpha included: 0xFF102030 against 0xFF132030
// gives 3. The casts to int come before the subtraction, which would wrap if unsigned.
int channelDifference(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        worst = d > worst ? d : worst;
    }
    return worst;
}

// Only the exact value "1" counts; unset, empty or "true" still compares.
bool updating() {
    const char* value = std::getenv("VERDALO_UPDATE_GOLDENS");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

::testing::AssertionResult matchesGolden(const engine::PixelImage& actual, const std::string& name) {
    const fs::path golden = fs::path(VERDALO_TEST_DATA_DIR) / "golden" / (name + ".png");
    // Passes without comparing, so such a run says nothing about the picture.
    if (updating()) {
        actual.savePng(golden);
        return ::testing::AssertionSuccess() << "written " << golden;
    }
    const fs::path out = fs::path(VERDALO_TEST_OUTPUT_DIR) / "golden";
    const fs::path actualFile = out / (name + ".actual.png");
    if (!fs::exists(golden)) {
        actual.savePng(actualFile);
        return ::testing::AssertionFailure() << "no golden " << golden << " (frame written to " << actualFile
                                             << "; make the goldens with scripts/update-goldens.sh)";
    }
    const engine::PixelImage expected = engine::PixelImage::loadPng(golden);
    // Must precede the loop, which indexes both pictures by the golden's pixel count.
    if (expected.width() != actual.width() || expected.height() != actual.height()) {
        actual.savePng(actualFile);
        return ::testing::AssertionFailure()
               << name << ": frame is " << actual.width() << "x" << actual.height() << ", golden "
               << expected.width() << "x" << expected.height() << " (frame written to " << actualFile << ")";
    }
    engine::PixelImage difference(actual.width(), actual.height());
    const auto& want = expected.argbRows();
    const auto& got = actual.argbRows();
    auto& diff = difference.argbRows();
    std::size_t differing = 0;
    int worst = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const int d = channelDifference(want[i], got[i]);
        if (d > GOLDEN_CHANNEL_TOLERANCE) {
            ++differing;
            worst = d > worst ? d : worst;
            diff[i] = 0xFFFF0000u;
        } else {
            // The golden at a quarter of its brightness, so the red stands out where it lies.
            const std::uint32_t p = want[i];
            // The shift pushes each channel's two lowest bits into its neighbour and the mask
            // clears them: 0xFF804020 becomes 0xFF201008.
            diff[i] = 0xFF000000u | ((p >> 2) & 0x003F3F3Fu);
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    const fs::path diffFile = out / (name + ".diff.png");
    actual.savePng(actualFile);
    difference.savePng(diffFile);
    return ::testing::AssertionFailure()
           << name << ": " << differing << " pixels differ from " << golden << " (largest channel difference "
           << worst << "); actual " << actualFile << ", difference " << diffFile
           << "; if the change is meant, regenerate with scripts/update-goldens.sh";
}
