/*
 * Checks the life of routines: step functions that a component starts under a name and that then
 * run on fixed steps or on display frames. Each test starts routines on one or two components,
 * advances time with step(seconds), and reads what ran and in what order from a shared journal. A
 * routine ends by returning Finish, by being stopped by name, or with the deactivation or
 * destruction of its object. The last tests cover position tweens, which are routines too and
 * follow the same rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/scene/Tween.h"

namespace {

using engine::RoutineCadence;
using engine::RoutineStep;
using engine::RoutineTick;
using enginetest::EngineTest;
using ::testing::ElementsAre;

class Runner : public engine::Component {
public:
    // Starts a routine that notes each step and ends after `steps` more steps (never if negative).
    void begin(std::vector<std::string>& journal, const std::string& name, RoutineCadence cadence,
               int steps) {
        // The journal is captured by reference and must outlive the routine. With steps = 2 the
        // routine notes indexes 0, 1 and 2 and finishes at 2, so it runs three times in all.
        startRoutine(name, cadence, [&journal, name, steps](const RoutineTick& tick) {
            journal.push_back(name + ":" + std::to_string(tick.stepIndex));
            return (steps >= 0 && tick.stepIndex >= steps) ? RoutineStep::Finish : RoutineStep::Continue;
        });
    }
};

class Routines : public EngineTest {
protected:
    std::vector<std::string> journal;
    Runner* a = nullptr;
    Runner* b = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scene("Main", [this](engine::SceneBuilder& s) {
            a = &s.object("a").add<Runner>();
            b = &s.object("b").add<Runner>();
        });
        // A frame of length zero brings the scene up, so that a and b are set and no time has
        // passed when a test begins.
        step(0.0);
    }
};

TEST_F(Routines, FirstStepRunsInsideTheStartingCall) {
    a->begin(journal, "glide", RoutineCadence::FixedStep, 2);
    EXPECT_THAT(journal, ElementsAre("glide:0"));
    EXPECT_TRUE(a->isRoutineRunning("glide"));
    step(0.01);  // no fixed step yet
    EXPECT_THAT(journal, ElementsAre("glide:0"));
    step(0.05);  // two fixed steps; the second returns Finish
    EXPECT_THAT(journal, ElementsAre("glide:0", "glide:1", "glide:2"));
    EXPECT_FALSE(a->isRoutineRunning("glide"));
    // A finished routine gets no more steps, so the journal stays at three entries.
    step(0.04);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(Routines, DisplayFrameRoutinesStepOncePerFrameWithTheFrameDuration) {
    std::vector<double> steps;
    a->startRoutine("fade", RoutineCadence::DisplayFrame, [&](const RoutineTick& tick) {
        steps.push_back(tick.stepSeconds);
        return RoutineStep::Continue;
    });
    step(0.1);
    step(0.03);
    EXPECT_THAT(steps, ElementsAre(0.0, 0.1, 0.03));  // the first step ran in a frame of length 0
}

TEST_F(Routines, StoppingANameStopsEveryRoutineOfThatNameOnThatComponentOnly) {
    // Names need not be unique: both "refresh" routines run side by side on the same component.
    a->begin(journal, "refresh", RoutineCadence::FixedStep, -1);
    a->begin(journal, "refresh", RoutineCadence::FixedStep, -1);
    a->begin(journal, "other", RoutineCadence::FixedStep, -1);
    b->begin(journal, "refresh", RoutineCadence::FixedStep, -1);
    // Drops the index 0 entries, which were written inside the starting calls.
    journal.clear();
    a->stopRoutines("refresh");
    EXPECT_FALSE(a->isRoutineRunning("refresh"));
    step(0.02);
    EXPECT_THAT(journal, ElementsAre("other:1", "refresh:1"));  // a's other, then b's refresh
    a->stopAllRoutines();
    b->stopRoutines("refresh");
    journal.clear();
    step(0.02);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Routines, ARoutineMayStopItselfAndStartOthersFromItsStep) {
    // loop:0 runs inside this call. The first step(0.02) gives loop:1, which stops the routine and
    // starts "next", giving next:0; the second gives next:1, which finishes. Returning Continue
    // after the stop does not revive the loop.
    a->startRoutine("loop", RoutineCadence::FixedStep, [&](const RoutineTick& tick) {
        journal.push_back("loop:" + std::to_string(tick.stepIndex));
        if (tick.stepIndex == 1) {
            a->stopRoutines("loop");
            a->begin(journal, "next", RoutineCadence::FixedStep, 1);
        }
        return RoutineStep::Continue;
    });
    step(0.02);
    step(0.02);
    // "next" ran its first step inside loop's step, and was not stepped twice in that pass.
    EXPECT_THAT(journal, ElementsAre("loop:0", "loop:1", "next:0", "next:1"));
    EXPECT_EQ(app().scene().routines().runningCount(), 0u);
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutinesAndStartingOnAnInactiveObjectIsRefused) {
    a->begin(journal, "glide", RoutineCadence::DisplayFrame, -1);
    a->sceneObject().setActive(false);
    EXPECT_FALSE(a->isRoutineRunning("glide"));
    // The refusal comes before the step function runs: the final journal holds no second
    // "glide:0".
    EXPECT_THROW(a->begin(journal, "glide", RoutineCadence::DisplayFrame, -1), std::logic_error);
    // Activating the object again does not resume the routine that was stopped.
    a->sceneObject().setActive(true);
    step();
    EXPECT_THAT(journal, ElementsAre("glide:0"));
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
    b->begin(journal, "x", RoutineCadence::FixedStep, -1);
    b->sceneObject().destroy();
    // No step follows the destroy() call, not even in the frame that is still to end.
    step(0.02);
    step(0.02);
    EXPECT_THAT(journal, ElementsAre("x:0"));
    EXPECT_EQ(app().scene().routines().runningCount(), 0u);
}

TEST_F(Routines, LocalPositionTweenEasesFromWhereItIsToTheEndInTheGivenTime) {
    engine::SceneObject& content = app().scene().createObject("content", &b->sceneObject());
    content.setLocalPosition({10, 2, 0});
    // The routine belongs to a, while the object it moves sits under b. Its first step runs in
    // this call and leaves the position as it was.
    engine::startLocalPositionTween(*a, content, {0, 2, 0}, 0.5, engine::Ease::InOutQuint);
    EXPECT_EQ(content.localPosition(), (engine::Vec3{10, 2, 0}));
    step(0.25);
    EXPECT_NEAR(content.localPosition().x, 5.0f, 1e-4f);  // half time, half way for a symmetric curve
    step(0.125);
    // 0.375 of 0.5 seconds have passed, which is 0.75 of the way in time. The distance left is 10
    // times the part of the curve still to go.
    EXPECT_NEAR(content.localPosition().x,
                10.0f * (1.0f - engine::evaluateEase(engine::Ease::InOutQuint, 0.75f)), 1e-4f);
    // The total is now 0.575 seconds, past the end. The tween must stop exactly on its target, so
    // the comparison has no tolerance.
    step(0.2);
    EXPECT_EQ(content.localPosition(), (engine::Vec3{0, 2, 0}));
    EXPECT_FALSE(a->isRoutineRunning(engine::LOCAL_POSITION_TWEEN_ROUTINE));
}

TEST_F(Routines, TweenEndsQuietlyWhenItsTargetIsGone) {
    engine::SceneObject& content = app().scene().createObject("content");
    engine::startLocalPositionTween(*a, content, {5, 0, 0}, 1.0, engine::Ease::Linear);
    content.destroy();
    // Destruction takes effect at the end of a frame, so a second step is needed to meet a target
    // that is really gone.
    step(0.1);
    step(0.1);
    EXPECT_FALSE(a->isRoutineRunning(engine::LOCAL_POSITION_TWEEN_ROUTINE));
}

}  // namespace
