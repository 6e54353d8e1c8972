#include "gamelib/forecast/GameplaySnapshot.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "gamelib/TestGame.h"

using namespace testgame;

namespace {

// The test game's kinds do not copy themselves: a snapshot of it is refused with the kind's name,
// rather than running a copy that would go its own way.
TEST(GameplaySnapshot, AGameWhoseKindsDoNotCopyThemselvesIsRefused) {
    TestGame game(TestGameOptions{});
    try {
        GameplaySnapshot snapshot(game.context(), 0);
        FAIL() << "the snapshot was made";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("TestPrototype does not copy itself"), std::string::npos)
            << e.what();
    }
}

}  // namespace
