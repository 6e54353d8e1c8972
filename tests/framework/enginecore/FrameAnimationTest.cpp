/*
 * Checks how an animation turns a state time into a frame index: the time is divided by the frame
 * duration, and the play mode maps that frame number into the list. The frames are mostly their
 * own indices, so a returned key frame tells directly which index was picked. Other tests cover
 * the per-call looping override, the end of an animation, single-precision division and input
 * outside the normal range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enginecore/entities/FrameAnimation.h"

namespace {

struct ModeCase {
    PlayMode mode;
    int frameCount;
    std::vector<int> expected;  // index for state times 0, 1, 2, ... frame durations (plus a bit)
};

std::vector<int> framesOf(int count) {
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) frames.push_back(i);
    return frames;
}

TEST(FrameAnimationTest, EveryPlayModePicksTheIndexForEachFrameNumber) {
    // Ping-pong does not repeat its end frames, so its period is 2 * count - 2: three frames
    // repeat every 4 numbers as 0, 1, 2, 1. A single frame gives index 0 in each mode listed, even
    // where that period would be zero.
    const std::vector<ModeCase> cases = {
        {PlayMode::NORMAL, 3, {0, 1, 2, 2, 2}},
        {PlayMode::REVERSED, 3, {2, 1, 0, 0, 0}},
        {PlayMode::LOOP, 3, {0, 1, 2, 0, 1, 2}},
        {PlayMode::LOOP_REVERSED, 3, {2, 1, 0, 2, 1, 0}},
        {PlayMode::LOOP_PINGPONG, 3, {0, 1, 2, 1, 0, 1, 2, 1}},
        {PlayMode::LOOP_PINGPONG, 2, {0, 1, 0, 1, 0}},
        {PlayMode::LOOP_PINGPONG, 4, {0, 1, 2, 3, 2, 1, 0, 1}},
        {PlayMode::NORMAL, 1, {0, 0, 0}},
        {PlayMode::LOOP, 1, {0, 0, 0}},
        {PlayMode::LOOP_PINGPONG, 1, {0, 0, 0}},
        {PlayMode::LOOP_RANDOM, 1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        FrameAnimation<int> animation(0.5f, framesOf(c.frameCount), c.mode);
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // The extra 0.1 s puts each time inside its frame instead of on the border, where
            // rounding could pick the neighbour.
            got.push_back(animation.getKeyFrame(0.5f * static_cast<float>(i) + 0.1f));
        }
        EXPECT_EQ(got, c.expected) << "mode " << static_cast<int>(c.mode) << " frames " << c.frameCount;
    }
}

TEST(FrameAnimationTest, RandomModeKeepsTheFrameWithinAFrameNumberAndNeverDrawsTheLast) {
    // A fixed seed makes the drawn sequence the same on every run.
    RandomSource random(7);
    FrameAnimation<std::string> animation(1.0f, {"a", "b", "c", "d"}, PlayMode::LOOP_RANDOM);
    animation.setRandomSource(&random);
    // Frame number 0 equals the remembered start time's frame number: the remembered index 0.
    EXPECT_EQ(animation.getKeyFrameIndex(0.3f), 0);
    std::vector<bool> seen(4, false);
    // Starts at 1 because frame number 0 draws nothing. Each number is asked twice, at .1 and .7:
    // the second call must return the remembered index instead of drawing again.
    for (int n = 1; n < 200; ++n) {
        int first = animation.getKeyFrameIndex(static_cast<float>(n) + 0.1f);
        EXPECT_EQ(animation.getKeyFrameIndex(static_cast<float>(n) + 0.7f), first);
        ASSERT_GE(first, 0);
        // With four frames the highest index drawn is 2, so the flag for index 3 stays false over
        // all 199 draws.
        ASSERT_LE(first, 2);
        seen[static_cast<size_t>(first)] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_FALSE(seen[3]);
}

TEST(FrameAnimationTest, LoopingOverrideChangesOnlyThatCall) {
    FrameAnimation<int> once(1.0f, framesOf(3));
    // 4.5 s is frame number 4. Looping gives 4 mod 3 = 1, while the animation's own NORMAL mode
    // stops at the last index, 2.
    EXPECT_EQ(once.getKeyFrame(4.5f, true), 1);
    EXPECT_EQ(once.getPlayMode(), PlayMode::NORMAL);
    EXPECT_EQ(once.getKeyFrame(4.5f), 2);

    FrameAnimation<int> onceBack(1.0f, framesOf(3), PlayMode::REVERSED);
    EXPECT_EQ(onceBack.getKeyFrame(4.5f, true), 1);  // LOOP_REVERSED: 3 - (4 mod 3) - 1
    EXPECT_EQ(onceBack.getKeyFrame(3.5f, true), 2);
    EXPECT_EQ(onceBack.getPlayMode(), PlayMode::REVERSED);

    FrameAnimation<int> looping(1.0f, framesOf(3), PlayMode::LOOP);
    // With looping off, a LOOP animation is read as NORMAL and holds its last frame; the next
    // plain call loops again.
    EXPECT_EQ(looping.getKeyFrame(4.5f, false), 2);
    EXPECT_EQ(looping.getPlayMode(), PlayMode::LOOP);
    EXPECT_EQ(looping.getKeyFrame(4.5f), 1);

    FrameAnimation<int> loopBack(1.0f, framesOf(3), PlayMode::LOOP_REVERSED);
    // Reversed without looping counts down and stops at 0, where looping would give 3 - (4 mod 3)
    // - 1 = 1.
    EXPECT_EQ(loopBack.getKeyFrame(4.5f, false), 0);
    EXPECT_EQ(loopBack.getPlayMode(), PlayMode::LOOP_REVERSED);

    FrameAnimation<int> pingpong(1.0f, framesOf(3), PlayMode::LOOP_PINGPONG);
    EXPECT_EQ(pingpong.getKeyFrame(3.5f, false), 2);
    // Frame number 3 in ping-pong is index 1. A plain LOOP would give 0, so this shows that the
    // override keeps a mode that already loops.
    EXPECT_EQ(pingpong.getKeyFrame(3.5f, true), 1);
    EXPECT_EQ(pingpong.getPlayMode(), PlayMode::LOOP_PINGPONG);
}

TEST(FrameAnimationTest, FinishedOncePastTheLastFrameInEveryMode) {
    for (PlayMode mode : {PlayMode::NORMAL, PlayMode::LOOP, PlayMode::LOOP_PINGPONG}) {
        FrameAnimation<int> animation(0.25f, framesOf(4), mode);
        EXPECT_FALSE(animation.isAnimationFinished(0.99f));
        // Four frames of 0.25 s end at 1.0 s, and the end itself already counts as finished. For
        // looping modes this means that one pass is over.
        EXPECT_TRUE(animation.isAnimationFinished(1.0f));
    }
}

TEST(FrameAnimationTest, TheFrameNumberIsDividedInSinglePrecision) {
    // Each of these quotients is one frame lower when the float fields are divided as doubles.
    float sixtieths = 0.0f;
    // Summing in float, as a frame clock would, keeps the rounding error that this case needs.
    for (int i = 0; i < 42; ++i) sixtieths += 1.0f / 60.0f;
    const struct {
        const char* what;
        float stateTime;
        int expected;
    } cases[] = {
        {"0.7 s", 0.7f, 7},
        {"42 frames of 1/60 s", sixtieths, 7},
        {"385.5 s", 385.5f, 3855},
    };
    // More frames than the largest expected number, 3855, so that looping never wraps and the
    // index equals the frame number.
    FrameAnimation<int> animation(0.1f, framesOf(10000), PlayMode::LOOP);
    for (const auto& c : cases) EXPECT_EQ(animation.getKeyFrameIndex(c.stateTime), c.expected) << c.what;

    FrameAnimation<int> sevenFrames(0.1f, framesOf(7));
    EXPECT_TRUE(sevenFrames.isAnimationFinished(0.7f));
    EXPECT_EQ(sevenFrames.getKeyFrameIndex(0.69f), 6);
}

TEST(FrameAnimationTest, DurationsFollowTheFrameCount) {
    FrameAnimation<int> animation(0.5f, framesOf(4));
    EXPECT_FLOAT_EQ(animation.getAnimationDuration(), 2.0f);
    animation.setFrameDuration(0.25f);
    EXPECT_FLOAT_EQ(animation.getFrameDuration(), 0.25f);
    EXPECT_FLOAT_EQ(animation.getAnimationDuration(), 1.0f);
    EXPECT_EQ(animation.getKeyFrames().size(), 4u);
}

TEST(FrameAnimationTest, OutOfDomainInputStaysInRange) {
    FrameAnimation<int> looping(1.0f, framesOf(3), PlayMode::LOOP);
    EXPECT_EQ(looping.getKeyFrame(-5.0f), 0);
    FrameAnimation<int> broken(0.0f, framesOf(3), PlayMode::LOOP_PINGPONG);
    // A frame duration of zero has no usable frame number; the result must still be a valid index.
    EXPECT_EQ(broken.getKeyFrame(10.0f), 0);
    FrameAnimation<int> empty(1.0f, {});
    // An empty list can be constructed; only asking it for a frame throws.
    EXPECT_THROW(empty.getKeyFrame(0.0f), std::logic_error);
}

}  // namespace
