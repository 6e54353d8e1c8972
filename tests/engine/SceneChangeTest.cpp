/*
 * Checks when one scene replaces another and in what order the old one is taken down. Small
 * components report to variables outside the scene, a counter or a journal, so their traces can be
 * read after the objects are gone. A change can be requested by a component during a frame or by
 * the test through the application; in both cases the next step() carries it out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "RecordingComponent.h"

namespace {

using enginetest::EngineTest;
using enginetest::Recorder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counts its own destruction, to see the old scene go.
class Lifetime : public engine::Component {
public:
    // Holds a pointer to a counter that must outlive the scene, since the destructor writes to it.
    explicit Lifetime(int& destroyed) : destroyed_(&destroyed) {}
    ~Lifetime() override { ++*destroyed_; }

private:
    int* destroyed_;
};

// Writes its tag into a journal when it goes.
class Goes : public engine::Component {
public:
    Goes(std::vector<std::string>& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}
    ~Goes() override { journal_->push_back(tag_); }

private:
    std::vector<std::string>* journal_;
    std::string tag_;
};

class Loader : public engine::Component {
public:
    explicit Loader(std::vector<std::string>& j) : journal(&j) {}
    std::vector<std::string>* journal;
    std::string next;

protected:
    // Runs in the middle of a frame, which is the case of interest: the component asks for the
    // removal of the scene it belongs to.
    void onFrame(double) override {
        if (!next.empty()) {
            loadScene(next);
            // Cleared so that the request is made once.
            next.clear();
            // The switch waits for the end of the frame: this scene still runs.
            journal->push_back("requested in " + scene().name());
        }
    }
};

class SceneChange : public EngineTest {
protected:
    std::vector<std::string> journal;
    int destroyed = 0;
    Loader* loader = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scene("Title", [this](engine::SceneBuilder& s) {
            s.object("screen", [this](engine::ObjectBuilder& o) {
                // Added before the Recorder, so its frame callback comes first and "requested in
                // Title" stands before "menu:frame". The pointer is valid as long as this scene is
                // loaded.
                loader = &o.add<Loader>(journal);
                o.with<Recorder>(journal, "menu").with<Lifetime>(destroyed);
            });
        });
        scene("Play",
              [this](engine::SceneBuilder& s) { s.object("screen").with<Recorder>(journal, "play"); });
    }
};

TEST_F(SceneChange, TheEntrySceneIsTheFirstRegisteredUnlessSetOtherwise) {
    // Has to come before the first step, which builds the entry scene. Without it the first
    // registered scene, "Title", would run.
    app().setEntryScene("Play");
    step();
    EXPECT_EQ(app().scene().name(), "Play");
    EXPECT_THROW(app().setEntryScene("Nowhere"), std::invalid_argument);
    // A scene name can be registered once; a second builder for "Title" is refused and does not
    // replace the first.
    EXPECT_THROW(app().registerScene("Title", [](engine::SceneBuilder&) {}), std::invalid_argument);
}

TEST_F(SceneChange, LoadTakesEffectAtTheEndOfTheFrame) {
    // Builds the title scene and runs its first frame, so that the journal can be cleared of the
    // start-up entries.
    step(0.001);
    EXPECT_EQ(app().scene().name(), "Title");
    journal.clear();
    loader->next = "Play";
    step(0.001);
    // Same frame: the menu ran to its end, then it was destroyed and the play scene built and created.
    EXPECT_THAT(journal, ElementsAre("requested in Title", "menu:frame", "play:created"));
    // The counter proves that the old objects were destroyed within the same step and not merely
    // set aside.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(app().scene().name(), "Play");
    // Both scenes have an object called "screen". That this one has no Loader shows it is the new
    // one.
    EXPECT_EQ(app().scene().find("screen")->getComponent<Loader>(), nullptr);
    journal.clear();
    step(0.001);
    // The new scene was created at the end of the frame before, but its first callbacks come with
    // this one.
    EXPECT_THAT(journal, ElementsAre("play:first", "play:frame"));
}

// A screen built before the panels it holds pointers to may still reach them while it goes.
TEST_F(SceneChange, TheOldSceneGoesInTheOrderItWasBuilt) {
    // Local to the test, so the "Layers" scene must be gone before the test returns. Loading
    // "Play" below sees to that.
    std::vector<std::string> gone;
    scene("Layers", [&gone](engine::SceneBuilder& s) {
        s.object("screen", [&gone](engine::ObjectBuilder& o) {
            o.add<Goes>(gone, "screen:a");
            o.add<Goes>(gone, "screen:b");
            o.child("part", [&gone](engine::ObjectBuilder& p) { p.add<Goes>(gone, "part"); });
        });
        s.object("canvas", [&gone](engine::ObjectBuilder& o) {
            o.add<Goes>(gone, "canvas");
            o.child("panel", [&gone](engine::ObjectBuilder& p) { p.add<Goes>(gone, "panel"); });
            o.child("popup", [&gone](engine::ObjectBuilder& p) { p.add<Goes>(gone, "popup"); });
        });
    });
    app().setEntryScene("Layers");
    step();
    app().loadScene("Play");
    step();
    // An object's own components go first, in the order they were added, then its children, and
    // after them the next object at the top level.
    EXPECT_THAT(gone, ElementsAre("screen:a", "screen:b", "part", "canvas", "panel", "popup"));
}

TEST_F(SceneChange, UnknownSceneIsRefusedAtOnce) {
    step();
    try {
        // The name is checked when the load is requested and not at the end of the frame, so the
        // error reaches the caller that made the mistake.
        app().loadScene("Plya");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"Plya\""));
    }
    // A refused request must leave nothing pending: the next frame still runs the title scene.
    step();
    EXPECT_EQ(app().scene().name(), "Title");
}

TEST_F(SceneChange, ReloadingBuildsAFreshSceneAndDropsTheUiHook) {
    step();
    // Claims that the pointer is over the UI wherever it is. If the hook survived the reload, the
    // last check would still see true.
    app().input().setPointerOverUiHook([](engine::Vec2) { return true; });
    EXPECT_TRUE(app().input().isPointerOverUi());
    app().loadScene("Title");
    step();
    // The name is the same before and after, so the counter is what shows that the old scene was
    // really replaced.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(app().scene().name(), "Title");
    EXPECT_FALSE(app().input().isPointerOverUi());
}

}  // namespace
