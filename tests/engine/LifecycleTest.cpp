/*
 * Builds small scenes whose components note their callbacks in a journal as "name:kind", then
 * compares the journal with the exact order expected. Creation runs when the application starts,
 * when an object is first activated or when a component is added; the first, fixed and frame calls
 * come from step(), and quit requests are answered at the end of a frame. Clearing the journal
 * between phases keeps earlier entries out of the next comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include "EngineTestFixture.h"
#include "RecordingComponent.h"

namespace {

using enginetest::EngineTest;
using enginetest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public EngineTest {
protected:
    // Frames too short to reach a fixed step in these tests.
    static constexpr double SHORT = 0.001;

    // Components write here while they live, so it has to outlast them: as a fixture member it
    // still exists when TearDown() destroys the application.
    std::vector<std::string> journal;

    // Keeps only the entries of one callback kind, in order.
    std::vector<std::string> only(const std::string& what) const {
        std::vector<std::string> out;
        for (const auto& e : journal) {
            // The colon ties the match to the whole kind, so one kind cannot match the tail of a
            // longer one.
            if (e.ends_with(":" + what)) {
                out.push_back(e);
            }
        }
        return out;
    }
};

TEST_F(Lifecycle, OrderWithinOneFrameAndAcrossObjects) {
    scene("Main", [this](engine::SceneBuilder& s) {
        s.object("parent", [this](engine::ObjectBuilder& p) {
            p.with<Recorder>(journal, "p1").with<Recorder>(journal, "p2");
            p.child("child", [this](engine::ObjectBuilder& c) { c.with<Recorder>(journal, "c"); });
        });
        s.object("sibling", [this](engine::ObjectBuilder& o) { o.with<Recorder>(journal, "s"); });
    });
    app().start();
    // Nothing runs while building; then creation goes parent first, depth first, in authoring order.
    EXPECT_THAT(journal, ElementsAre("p1:created", "p2:created", "c:created", "s:created"));
    journal.clear();

    // 0.02 s is long enough for one fixed step. Each phase goes through all objects before the
    // next begins, so the four first entries come before the four fixed ones.
    step(0.02);
    EXPECT_THAT(journal, ElementsAre("p1:first", "p2:first", "c:first", "s:first",  //
                                     "p1:fixed", "p2:fixed", "c:fixed", "s:fixed",  //
                                     "p1:frame", "p2:frame", "c:frame", "s:frame"));
    journal.clear();

    step(0.01);  // no fixed step is due
    EXPECT_THAT(journal, ElementsAre("p1:frame", "p2:frame", "c:frame", "s:frame"));
    journal.clear();

    inject().quit();
    EXPECT_FALSE(step(0.01));
    EXPECT_THAT(only("quit"), ElementsAre("p1:quit", "p2:quit", "c:quit", "s:quit"));
    EXPECT_TRUE(app().hasQuit());
    EXPECT_FALSE(step(0.01));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivationAndStartsInTheNextFrame) {
    scene("Main", [this](engine::SceneBuilder& s) {
        s.object("popup", [this](engine::ObjectBuilder& p) {
            p.inactive().with<Recorder>(journal, "popup");
            // This child is not marked inactive itself; it waits because its parent is, and is
            // created along with it.
            p.child("inner", [this](engine::ObjectBuilder& c) { c.with<Recorder>(journal, "inner"); });
        });
    });
    steps(3, SHORT);
    EXPECT_THAT(journal, IsEmpty());

    engine::SceneObject& popup = app().scene().require("popup");
    popup.setActive(true);
    // At once, inside setActive, parent first.
    EXPECT_THAT(journal, ElementsAre("popup:created", "inner:created"));
    journal.clear();
    step(SHORT);
    EXPECT_THAT(journal, ElementsAre("popup:first", "inner:first", "popup:frame", "inner:frame"));

    // A second activation creates nothing again.
    popup.setActive(false);
    popup.setActive(true);
    journal.clear();
    step(SHORT);
    EXPECT_THAT(only("created"), IsEmpty());
    EXPECT_THAT(only("first"), IsEmpty());
}

// Creation runs inside setActive(true), but the first callback waits for a frame in which the
// object is active. The two frames run while it is off add nothing, and the later activation does
// not create it again.
TEST_F(Lifecycle, ActivatedAndDeactivatedInOneGoHasRunItsCreationOnly) {
    scene("Main", [this](engine::SceneBuilder& s) {
        s.object("popupRoot", [this](engine::ObjectBuilder& root) {
            root.child("board",
                       [this](engine::ObjectBuilder& b) { b.inactive().with<Recorder>(journal, "board"); });
        });
    });
    app().start();
    engine::SceneObject& board = app().scene().require("popupRoot/board");
    board.setActive(true);
    board.setActive(false);
    EXPECT_THAT(journal, ElementsAre("board:created"));
    steps(2, SHORT);
    EXPECT_THAT(journal, ElementsAre("board:created"));
    board.setActive(true);
    step(SHORT);
    EXPECT_THAT(journal, ElementsAre("board:created", "board:first", "board:frame"));
}

TEST_F(Lifecycle, ObjectUnderInactiveParentWaitsForTheParent) {
    scene("Main", [this](engine::SceneBuilder& s) {
        s.object("outer", [this](engine::ObjectBuilder& o) {
            o.inactive().child("inner",
                               [this](engine::ObjectBuilder& c) { c.with<Recorder>(journal, "inner"); });
        });
    });
    app().start();
    engine::SceneObject& inner = app().scene().require("outer/inner");
    EXPECT_TRUE(inner.activeSelf());
    EXPECT_FALSE(inner.activeInHierarchy());
    // Toggling the child's own flag under an inactive parent creates nothing. The flag ends
    // switched on, so activating the parent is enough to create the child.
    inner.setActive(false);
    inner.setActive(true);
    EXPECT_THAT(journal, IsEmpty());
    app().scene().require("outer").setActive(true);
    EXPECT_THAT(journal, ElementsAre("inner:created"));
    EXPECT_TRUE(inner.activeInHierarchy());
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButGetsNoFrameCallbacksUntilEnabled) {
    Recorder* recorder = nullptr;
    scene("Main", [&](engine::SceneBuilder& s) {
        recorder = &s.object("o").add<Recorder>(journal, "r");
        recorder->setEnabled(false);
    });
    // Frames of 0.02 s are long enough for fixed steps, so their entries are missing because the
    // component is disabled, not because the frames are short.
    steps(2, 0.02);
    EXPECT_THAT(journal, ElementsAre("r:created"));
    recorder->setEnabled(true);
    step(0.02);
    EXPECT_THAT(journal, ElementsAre("r:created", "r:first", "r:fixed", "r:frame"));
}

TEST_F(Lifecycle, ComponentAddedAtRunTimeIsCreatedAtOnceAndCalledFromTheNextFrame) {
    class Adder : public engine::Component {
    public:
        explicit Adder(std::vector<std::string>& j) : journal(&j) {}
        std::vector<std::string>* journal;
        bool added = false;

    protected:
        void onFrame(double) override {
            // Without the flag each frame would add another Recorder, and the second frame would
            // note a new creation.
            if (!added) {
                added = true;
                // The creation callback runs before addComponent() returns, so late:created comes
                // before added; the first and frame calls wait for the next step.
                sceneObject().addComponent<Recorder>(*journal, "late");
                journal->push_back("added");
            }
        }
    };
    scene("Main", [&](engine::SceneBuilder& s) { s.object("o").with<Adder>(journal); });
    step(SHORT);
    EXPECT_THAT(journal, ElementsAre("late:created", "added"));
    step(SHORT);
    EXPECT_THAT(journal, ElementsAre("late:created", "added", "late:first", "late:frame"));
}

TEST_F(Lifecycle, ApplicationQuitRequestedFromACallbackEndsTheLoopAfterThatFrame) {
    class Quitter : public engine::Component {
    protected:
        // The request comes from inside a frame callback, and the same step() still calls the quit
        // callbacks and returns false.
        void onFrame(double) override { platform().quit(); }
    };
    scene("Main",
          [this](engine::SceneBuilder& s) { s.object("o").with<Quitter>().with<Recorder>(journal, "r"); });
    EXPECT_FALSE(step());
    EXPECT_THAT(only("quit"), ElementsAre("r:quit"));
}

// Answers the quit requests as told, and notes each one.
class Keeper : public engine::Component {
public:
    Keeper(std::vector<std::string>& journal, bool keeps) : journal(&journal), keeps(keeps) {}
    // Returning true lets the application quit, false keeps it open. For a signal the component is
    // still asked, but its answer changes nothing.
    bool onQuitRequested(engine::QuitRequest request) override {
        journal->push_back(request == engine::QuitRequest::Signal ? "k:signal" : "k:closed");
        return !keeps;
    }
    std::vector<std::string>* journal;
    bool keeps;
};

// Closing the window asks the scene first: a component may keep the window open, and the next close
// it lets through quits.
TEST_F(Lifecycle, AClosedWindowAsksTheSceneWhichMayKeepItOpen) {
    Keeper* keeper = nullptr;
    scene("Main", [this, &keeper](engine::SceneBuilder& s) {
        s.object("o", [this, &keeper](engine::ObjectBuilder& o) {
            keeper = &o.add<Keeper>(journal, true);
            o.with<Recorder>(journal, "r");
        });
    });
    step(SHORT);
    journal.clear();
    inject().quit();
    EXPECT_TRUE(step(SHORT));
    EXPECT_THAT(journal, ElementsAre("r:frame", "k:closed")) << "asked at the end of the frame";
    EXPECT_FALSE(app().hasQuit());

    journal.clear();
    keeper->keeps = false;
    inject().quit();
    EXPECT_FALSE(step(SHORT));
    // The refused close above gave no r:quit: the quit callbacks run once the request is let
    // through, after the frame and the question.
    EXPECT_THAT(journal, ElementsAre("r:frame", "k:closed", "r:quit"));
}

// A host hiding the application (a browser page hidden or left) reaches every component at the end
// of the next frame; the loop goes on.
TEST_F(Lifecycle, AHostHidingTheApplicationTellsEveryComponentAtOnce) {
    class Hidden : public engine::Component {
    public:
        explicit Hidden(std::vector<std::string>& journal) : journal(&journal) {}
        void onHidden() override { journal->push_back("h:hidden"); }
        std::vector<std::string>* journal;
    };
    scene("Main", [this](engine::SceneBuilder& s) {
        s.object("o",
                 [this](engine::ObjectBuilder& o) { o.with<Hidden>(journal).with<Recorder>(journal, "r"); });
    });
    step(SHORT);
    journal.clear();
    app().hostHides();
    // hostHides() calls no component itself; the callback comes in the next step, after the frame
    // callbacks.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(step(SHORT));
    EXPECT_THAT(journal, ElementsAre("r:frame", "h:hidden"));
    journal.clear();
    EXPECT_TRUE(step(SHORT));
    EXPECT_THAT(journal, ElementsAre("r:frame")) << "once";
}

// SIGTERM, SIGINT and SIGHUP are quit requests too, which no component can refuse; without the
// application the signals do what they did before it.
TEST_F(Lifecycle, QuitSignalsAreRequestsThatAlwaysQuit) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Declared outside the block so that it outlives the engine whose components write to it.
        std::vector<std::string> notes;
        {
            // Made anew for each signal and destroyed at the end of the block, so the check below
            // sees the handler that is left after the engine is gone. This test does not call the
            // fixture's app(), so no second application is made.
            headless::HeadlessEngine fresh;
            fresh.app().registerScene("Main", [&notes](engine::SceneBuilder& s) {
                s.object("o", [&notes](engine::ObjectBuilder& o) {
                    o.with<Keeper>(notes, true);
                    o.with<Recorder>(notes, "r");
                });
            });
            fresh.step(SHORT);
            notes.clear();
            // The default action of these signals ends the process, so getting past this line
            // shows that the signal was caught. raise() returns only after the handler has run.
            ASSERT_EQ(::raise(signal), 0) << "the process is still here";
            EXPECT_FALSE(fresh.step(SHORT));
            EXPECT_THAT(notes, ElementsAre("r:frame", "k:signal", "r:quit"));
        }
        // With a null new action sigaction() only reads the current handler. SIG_DFL is the right
        // answer when the test process itself started with the default action.
        struct sigaction now {};
        ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "the handler before the application is back";
    }
}

}  // namespace
