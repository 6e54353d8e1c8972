/*
 * Checks how failures come back from the chart library that is loaded at run time. Loading reports
 * through the error field with a null write pointer, and drawing through a return value of 0 and a
 * text in the caller's buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sim/SimChartModule.h"

namespace {

TEST(SimChartModule, ALibraryThatIsNoChartModuleIsNamedInsteadOfLoaded) {
    struct Case {
        const char* name;
        const char* reason;
    };
    // The first name fails at loading; the second is a real library that loads but lacks the
    // function looked for.
    for (const Case& c : {Case{"libverdalo-no-such-module.so", "cannot be loaded"},
                          Case{"libm.so.6", "has no verdalo_sim_chart_write"}}) {
        const SimChartModule module = loadSimChartModule(c.name);
        EXPECT_EQ(module.write, nullptr) << c.name;
        EXPECT_NE(module.error.find(c.reason), std::string::npos) << module.error;
        EXPECT_NE(module.error.find(c.name), std::string::npos) << module.error;
    }
}

TEST(SimChartModule, ADrawingThatFailsReturnsItsReasonInsteadOfThrowing) {
    const SimChartModule module = loadSimChartModule();
    ASSERT_NE(module.write, nullptr) << module.error;
    const double values[] = {1.0, 2.0};
    const SimChartPanel panel{"coins", values, 2, 0.5f, 0.5f, 0.5f, "0:00:00", "0:00:20"};
    const std::string file = std::string(VERDALO_TEST_OUTPUT_DIR) + "/sim-chart-module/never.png";
    char error[256] = "";
    // The font path does not exist, so drawing fails and the reason names that path.
    EXPECT_EQ(module.write(&panel, 1, 300, 100, "/no/such/font.ttf", file.c_str(), error, sizeof error), 0);
    EXPECT_NE(std::string(error).find("/no/such/font.ttf"), std::string::npos) << error;
    // A short buffer keeps the start of the reason, terminated.
    char shortError[8];
    // Filled with x so that a terminator at index 7 can only come from the module: seven
    // characters of the reason, then the zero.
    std::memset(shortError, 'x', sizeof shortError);
    EXPECT_EQ(
        module.write(&panel, 1, 300, 100, "/no/such/font.ttf", file.c_str(), shortError, sizeof shortError),
        0);
    EXPECT_EQ(std::strlen(shortError), sizeof shortError - 1);
    EXPECT_EQ(std::string(shortError), std::string(error).substr(0, sizeof shortError - 1));
}

}  // namespace
