// The program's informational arguments answer at once, without a display or a window.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "DemoGameCore/IslandProgram.h"

namespace {

// Describes the program for the tests. Its scene callback fails the test when it is called, so
// each test also checks that the arguments are answered before the game would open.
IslandProgram verdalo() {
    IslandProgram program;
    program.programName = "verdalo";
    program.windowTitle = "Verdalo Island";
    program.applicationName = "VerdaloIsland";
    program.registerScenes = [](engine::Application&, DemoIdleGameContainer&) {
        ADD_FAILURE() << "an informational argument opened the game";
    };
    return program;
}

// The neighbouring literals join into one line, so the output must match to the last character:
// name, space, version and newline.
TEST(ProgramArguments, VersionIsTheProjectsOwn) {
    EXPECT_EQ(islandVersion(), VERDALO_PROJECT_VERSION);
    std::ostringstream out;
    const char* argv[] = {"verdalo", "--version"};
    EXPECT_EQ(runIslandProgram(verdalo(), 2, argv, out), 0);
    EXPECT_EQ(out.str(), "verdalo " VERDALO_PROJECT_VERSION "\n");
}

// The asked option comes after a complete --renderer pair, so help must be found behind other
// arguments too.
TEST(ProgramArguments, HelpNamesEveryOptionInBothLanguages) {
    for (const char* asked : {"--help", "-h"}) {
        std::ostringstream out;
        const char* argv[] = {"verdalo", "--renderer", "software", asked};
        EXPECT_EQ(runIslandProgram(verdalo(), 4, argv, out), 0) << asked;
        const std::string help = out.str();
        for (const char* part : {"Usage: verdalo", "--renderer", "--version", "--help", "VERDALO_RENDERER",
                                 "VerdaloIsland/save.json", "用法：verdalo"}) {
            EXPECT_NE(help.find(part), std::string::npos) << asked << " lacks " << part;
        }
    }
}

// One letter more than --version: options must match whole, not by their beginning. The result is
// 2, and nothing goes to the normal output.
TEST(ProgramArguments, AnUnknownArgumentStillFails) {
    std::ostringstream out;
    const char* argv[] = {"verdalo", "--versions"};
    EXPECT_EQ(runIslandProgram(verdalo(), 2, argv, out), 2);
    EXPECT_TRUE(out.str().empty());
}

}  // namespace
