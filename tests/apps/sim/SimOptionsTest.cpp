/*
 * Hands argument lists straight to parseSimOptions and inspects the SimOptionsResult, which
 * carries either the parsed options or an error text. An accepted list is checked value by value,
 * a refused one by what its error names, and the upper limits by values on and just past
 * 100000000. These tests never start a simulation.
 */
#include "sim/SimOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(SimOptions, ReadsEveryOption) {
    SimOptionsResult r =
        parseSimOptions({"--stage", "3", "--seconds", "90", "--policy", "greedy", "--seed", "42", "--lang",
                         "cn", "--save-dir", "/tmp/x", "--continue", "--report-every", "15", "--log"});
    // Has to be an ASSERT, since the next line dereferences the options.
    ASSERT_TRUE(r.options) << r.error;
    const SimOptions& o = *r.options;
    EXPECT_EQ(o.stage, 3);
    EXPECT_EQ(o.seconds, 90);
    EXPECT_EQ(o.policy, SimPolicy::Greedy);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.language, Language::CN);
    EXPECT_EQ(o.saveDir, "/tmp/x");
    EXPECT_TRUE(o.continueGame);
    EXPECT_EQ(o.reportEverySeconds, 15);
    EXPECT_TRUE(o.log);
}

TEST(SimOptions, BadArgumentsNameTheArgument) {
    struct Case {
        std::vector<std::string> args;
        // Text the error must contain: the flag alone, or the flag with the words that say what it
        // lacks.
        std::string named;
    };
    const Case cases[] = {
        {{"--stage", "4"}, "--stage"},
        {{"--stage"}, "--stage"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "12x"}, "--seconds"},
        {{"--policy", "lazy"}, "--policy"},
        {{"--seed", "-3"}, "--seed"},
        {{"--lang", "de"}, "--lang"},
        {{"--report-every", "0"}, "--report-every"},
        {{"--continue"}, "--continue"},
        {{"--frobnicate"}, "--frobnicate"},
        // Bounded so that no count of frames can overflow.
        {{"--seconds", "100000001"}, "--seconds"},
        {{"--report-every", "100000001"}, "--report-every"},
        {{"--report-every", "9223372036854775807"}, "--report-every"},
        {{"--forecast", "-5"}, "--forecast"},
        {{"--forecast", "100000001"}, "--forecast"},
        // A forecast runs no game of its own.
        {{"--forecast", "60", "--seconds", "60"}, "--forecast"},
        {{"--policy", "greedy", "--forecast", "60"}, "--forecast"},
        {{"--seconds", "9223372036854775808"}, "--seconds"},
        // A value that starts with "--" is the next flag: the flag before it has none.
        {{"--save-dir", "--continue"}, "--save-dir needs a folder"},
        {{"--csv", "--log"}, "--csv needs a file"},
        {{"--chart", "--seconds", "10"}, "--chart needs a PNG file"},
        {{"--stage", "--seconds"}, "--stage"},
    };
    for (const Case& c : cases) {
        SimOptionsResult r = parseSimOptions(c.args);
        EXPECT_FALSE(r.options) << c.named;
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
        // The message has no line end either, not even a final one; whoever prints it adds that.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
    }
}

TEST(SimOptions, TheBoundsThemselvesAreAccepted) {
    // The limit is inclusive: 100000000 passes here, while 100000001 is refused in the cases
    // above.
    SimOptionsResult r = parseSimOptions({"--seconds", "100000000", "--report-every", "100000000"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->seconds, 100000000);
    EXPECT_EQ(r.options->reportEverySeconds, 100000000);
    // --continue needs the --save-dir here, as it is refused when given alone. A forecast may go
    // with these two, though not with --seconds or --policy.
    r = parseSimOptions({"--forecast", "100000000", "--continue", "--save-dir", "/tmp/x"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->forecastSeconds, 100000000);
}

}  // namespace
