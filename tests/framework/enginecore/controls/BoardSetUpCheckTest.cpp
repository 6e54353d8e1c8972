/*
 * Runs one test over seven boards, each built active and without its set-up call, and expects the
 * first frame to throw a logic_error with a fixed text. A new board joins by adding its name and
 * build function to the list at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "ControlTestSupport.h"

namespace {

// The name serves twice: as the start of the expected message and as the test's name. It must
// match what the board reports and hold only characters that gtest accepts in test names.
struct SetUpCase {
    std::string board;
    std::function<void(engine::ObjectBuilder&, const BoardArt&)> build;
};

// Lets gtest print the board's name for a failing case instead of raw bytes.
void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << c.board;
}

// A board whose owner forgot its set-up says so on its first frame instead of failing on a null.
class BoardSetUpCheck : public controlstest::ControlTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(BoardSetUpCheck, AFirstFrameWithoutSetUpNamesTheBoardAndTheMissingCall) {
    try {
        // The object is left active here, so buildUi itself reaches the first frame and throws.
        buildUi([this](engine::ObjectBuilder& canvas) {
            canvas.child("board", [this](engine::ObjectBuilder& b) { GetParam().build(b, art()); });
        });
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  GetParam().board + ": postTemplateInitialization was not called before its first frame");
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardSetUpCheck,
                         ::testing::Values(SetUpCase{"PopupInfoBoardVM", buildPopupInfoBoard},
                                           SetUpCase{"StorageInfoBoardVM", buildStorageInfoBoard},
                                           SetUpCase{"AchievementMaskBoard", buildAchievementMaskBoard},
                                           SetUpCase{"NotificationMaskBoard", buildNotificationMaskBoard},
                                           SetUpCase{"FixedConstructionControlBoardVM",
                                                     buildConstructionControlBoard},
                                           SetUpCase{"FixedConstructionPrototypeControlBoardVM",
                                                     buildConstructionPrototypeControlBoard},
                                           SetUpCase{"GameAreaControlBoardVM", buildGameAreaControlBoard}),
                         [](const auto& info) { return info.param.board; });

}  // namespace
