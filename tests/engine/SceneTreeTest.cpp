/*
 * Checks the tree of scene objects: look-up by path and by component type, positions through
 * parents, copying of templates, and deferred destruction. Scenes are declared with nested
 * builders, then started or stepped, and the tests work on the objects that result. Recorder
 * components write their callbacks to a journal, which shows when an object is created, when it
 * runs and when it falls silent. Two rules return throughout: destroy() only marks an object until
 * the frame ends, and a list of children must not change while it is being walked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "RecordingComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"

namespace {

using enginetest::EngineTest;
using enginetest::Recorder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Points at a renderer on a child; copies must point at their own child's renderer.
class Holder : public engine::Clonable<Holder> {
public:
    engine::SpriteRenderer* target = nullptr;
    engine::SceneObject* outside = nullptr;
    int value = 0;
    // At this point the pointers still hold the template's values. remap() turns a pointer to
    // something inside the template into its counterpart in the copy, and returns a pointer to
    // anything else unchanged. Without this call the copy would keep pointing at the template's
    // renderer.
    void onCloned(const engine::CloneMap& map) override {
        target = map.remap(target);
        outside = map.remap(outside);
    }
};

// Derives from Component directly, not through Clonable, so it has no clone hook.
class NotCopyable : public engine::Component {};

class SceneTree : public EngineTest {
protected:
    std::vector<std::string> journal;

    // Builds board > childrenRoot > row1, row2 and hidden, with a textButton under each row and an
    // inactive branch under hidden. "other" is a second root. The numbers expected by the tests
    // below depend on the positions and the scale given here.
    void buildBoard() {
        scene("Main", [this](engine::SceneBuilder& s) {
            s.object("board", [this](engine::ObjectBuilder& board) {
                board.at(1, 2).scale(2).child("childrenRoot", [this](engine::ObjectBuilder& root) {
                    root.at(1, 0);
                    for (const char* name : {"row1", "row2"}) {
                        root.child(name, [this, name](engine::ObjectBuilder& stage) {
                            stage.child("textButton").with<Recorder>(journal, name);
                        });
                    }
                    root.child("hidden", [](engine::ObjectBuilder& h) { h.inactive().child("deep"); });
                });
            });
            s.object("other");
        });
        app().start();
    }
};

TEST_F(SceneTree, ChildPathsFindNestedObjectsActiveOrNot) {
    buildBoard();
    engine::Scene& sc = app().scene();
    engine::SceneObject& button = sc.require("board/childrenRoot/row2/textButton");
    EXPECT_EQ(button.name(), "textButton");
    EXPECT_EQ(button.parent()->name(), "row2");
    EXPECT_EQ(button.path(), "board/childrenRoot/row2/textButton");
    // A path given to an object starts at its children and leaves out the object's own name.
    EXPECT_EQ(&sc.require("board").require("childrenRoot/row2/textButton"), &button);
    EXPECT_NE(sc.find("board/childrenRoot/hidden/deep"), nullptr);
    EXPECT_EQ(sc.require("board").parent(), nullptr);

    // Besides names that do not exist, empty parts fail too: a double slash, a trailing slash and
    // the empty path are not forgiven.
    for (const char* missing : {"board/childrenRoot/row3", "board//childrenRoot", "", "board/", "nothing"}) {
        EXPECT_EQ(sc.find(missing), nullptr) << missing;
    }
    try {
        sc.require("board").require("childrenRoot/row3/textButton");
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The message carries both the path and the object it was asked of, since the path alone
        // is relative.
        EXPECT_THAT(e.what(), HasSubstr("\"childrenRoot/row3/textButton\""));
        EXPECT_THAT(e.what(), HasSubstr("'board'"));
    }
}

TEST_F(SceneTree, WorldPositionAndScaleFollowTheParents) {
    buildBoard();
    engine::SceneObject& root = app().scene().require("board/childrenRoot");
    // The board is at (1, 2) with scale 2 and the child at (1, 0), so x = 1 + 2 * 1 = 3 and y = 2
    // + 2 * 0 = 2.
    EXPECT_EQ(root.worldPosition(), (engine::Vec3{3, 2, 0}));
    EXPECT_EQ(root.worldScale(), (engine::Vec2{2, 2}));
    // The way back: (5 - 1) / 2 = 2 and (6 - 2) / 2 = 2. The scale has only x and y, so z stays
    // -1.
    root.setWorldPosition({5, 6, -1});
    EXPECT_EQ(root.localPosition(), (engine::Vec3{2, 2, -1}));

    engine::SceneObject& other = app().scene().require("other");
    other.setLocalPosition({10, 10, 0});
    // With true the object keeps its place in the world and its local position is worked out anew,
    // here x = (10 - 5) / 2 = 2.5 and y = (10 - 6) / 2 = 2.
    other.setParent(&root, true);
    EXPECT_EQ(other.worldPosition(), (engine::Vec3{10, 10, 0}));
    EXPECT_EQ(other.parent(), &root);
    // A scene path starts at a root, and "other" is no longer one.
    EXPECT_EQ(app().scene().find("other"), nullptr);
    // "other" is now a child of root, so this would close a loop in the tree.
    EXPECT_THROW(root.setParent(&other), std::invalid_argument);
    EXPECT_THROW(root.setLayer(32), std::invalid_argument);
}

TEST_F(SceneTree, TypedLookUpOnTheObjectAndInItsChildren) {
    buildBoard();
    engine::SceneObject& board = app().scene().require("board");
    EXPECT_EQ(board.getComponent<Recorder>(), nullptr);
    Recorder* first = board.getComponentInChildren<Recorder>();
    ASSERT_NE(first, nullptr);
    // Two Recorders lie below the board; the one under row1 wins because row1 was built first.
    EXPECT_EQ(first->tag(), "row1");
    EXPECT_EQ(board.getComponentsInChildren<Recorder>().size(), 2u);
    // Asked through a component, the search starts on that component's own object.
    EXPECT_EQ(&first->requireComponent<Recorder>(), first);
    try {
        board.requireComponent<Recorder>();
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_THAT(e.what(), HasSubstr("Recorder"));
        EXPECT_THAT(e.what(), HasSubstr("'board'"));
    }
    // An answer is not kept past a component added later: missing, then found, the first of a type.
    EXPECT_EQ(board.getComponent<NotCopyable>(), nullptr);
    NotCopyable& added = board.addComponent<NotCopyable>();
    EXPECT_EQ(board.getComponent<NotCopyable>(), &added);
    // The base type matches every component, so the answer is the first one on the object.
    EXPECT_EQ(board.getComponent<engine::Component>(), &board.component(0));
    board.addComponent<NotCopyable>();
    EXPECT_EQ(board.getComponent<NotCopyable>(), &added);
    // Inactive objects are skipped unless asked for.
    app().scene().require("board/childrenRoot/hidden/deep").addComponent<Holder>();
    // The Holder's object is active itself, but its parent "hidden" is not, and that is enough to
    // skip it.
    EXPECT_EQ(board.getComponentInChildren<Holder>(), nullptr);
    EXPECT_NE(board.getComponentInChildren<Holder>(true), nullptr);
}

TEST_F(SceneTree, TemplateCopyBringsComponentsAndRepointsInnerReferences) {
    engine::SceneObject* outsider = nullptr;
    scene("Main", [&](engine::SceneBuilder& s) {
        outsider = &s.object("outsider").object();
        s.object("cellRoot");
        s.object("cellTemplate", [&](engine::ObjectBuilder& t) {
            t.at(4, 5).layer(7);
            auto& holder = t.add<Holder>();
            holder.value = 42;
            holder.outside = outsider;
            t.with<Recorder>(journal, "cell");
            // holder is a local captured by reference, so child() has to run this builder before
            // the outer one returns. The reference set here leads from the template's root to its
            // child, which is the case that remapping must handle.
            t.child("upper",
                    [&](engine::ObjectBuilder& u) { holder.target = &u.add<engine::SpriteRenderer>(); });
        });
    });
    app().start();
    // Drops the line written when the template itself was created, so that only the copies are
    // seen.
    journal.clear();
    engine::Scene& sc = app().scene();
    engine::SceneObject& cellRoot = sc.require("cellRoot");
    const engine::SceneObject& tmpl = sc.require("cellTemplate");

    engine::SceneObject& copy = sc.instantiate(tmpl, &cellRoot);
    EXPECT_THAT(journal, ElementsAre("cell:created"));  // at once, as the copy is active
    EXPECT_EQ(copy.parent(), &cellRoot);
    EXPECT_EQ(copy.name(), "cellTemplate");
    EXPECT_NE(copy.id(), tmpl.id());
    EXPECT_EQ(copy.layer(), 7);
    EXPECT_EQ(copy.localPosition(), (engine::Vec3{4, 5, 0}));

    Holder& copied = copy.requireComponent<Holder>();
    EXPECT_NE(&copied, &tmpl.requireComponent<Holder>());
    EXPECT_EQ(copied.value, 42);
    // The copy's pointer must lead to the renderer on its own "upper" child, not to the
    // template's.
    EXPECT_EQ(copied.target, copy.require("upper").getComponent<engine::SpriteRenderer>());
    EXPECT_NE(copied.target, tmpl.requireComponent<Holder>().target);
    EXPECT_EQ(copied.outside, outsider);  // outside the template: unchanged

    // Copies of an inactive template stay inactive and are created when activated.
    sc.require("cellTemplate").setActive(false);
    // tmpl is a reference to the object just deactivated, so the second copy takes over that
    // state.
    engine::SceneObject& second = sc.instantiate(tmpl, &cellRoot);
    EXPECT_FALSE(second.activeSelf());
    EXPECT_THAT(journal, ElementsAre("cell:created"));
    second.setActive(true);
    EXPECT_THAT(journal, ElementsAre("cell:created", "cell:created"));
    // Both copies sit under cellRoot, while the template is still a root of its own.
    EXPECT_EQ(cellRoot.childCount(), 2u);
}

TEST_F(SceneTree, CopyingAComponentWithoutCloneHookIsRefusedByName) {
    scene("Main", [](engine::SceneBuilder& s) { s.object("t").with<NotCopyable>(); });
    app().start();
    try {
        app().scene().instantiate(app().scene().require("t"), nullptr);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("NotCopyable"));
        EXPECT_THAT(e.what(), HasSubstr("clone hook"));
    }
    // The refused copy leaves nothing behind: the template is still the only root.
    EXPECT_EQ(app().scene().rootCount(), 1u);
}

TEST_F(SceneTree, DestroyIsDeferredToTheEndOfTheFrame) {
    class Destroyer : public engine::Component {
    public:
        engine::SceneObject* victim = nullptr;
        bool sawVictimAfterDestroy = false;

    protected:
        void onFrame(double) override {
            if (victim != nullptr) {
                // The order matters: the copy is made after the mark is set, to show that the copy
                // does not inherit it.
                victim->destroy();
                // Still in the tree during this frame, and can still serve as a template.
                sawVictimAfterDestroy = scene().find("victim/child") != nullptr;
                scene().instantiate(*victim, nullptr).setName("copy");
                // Makes this happen once, and drops a pointer that would dangle after the end of
                // the frame.
                victim = nullptr;
            }
        }
    };
    Destroyer* destroyer = nullptr;
    scene("Main", [&](engine::SceneBuilder& s) {
        // Built before the victim, so it acts first in the frame, before the victim's Recorders
        // have had their turn.
        destroyer = &s.object("destroyer").add<Destroyer>();
        s.object("victim", [&](engine::ObjectBuilder& v) {
            v.with<Recorder>(journal, "v").child("child").with<Recorder>(journal, "vc");
        });
    });
    step(0.001);
    journal.clear();
    // These references turn false when their object is gone. Raw pointers could not be tested
    // after the frame, as they would dangle.
    engine::ObjectRef victimRef(app().scene().require("victim"));
    engine::ObjectRef childRef(app().scene().require("victim/child"));
    destroyer->victim = &app().scene().require("victim");
    step(0.001);
    EXPECT_TRUE(destroyer->sawVictimAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(app().scene().find("victim"), nullptr);
    ASSERT_NE(app().scene().find("copy/child"), nullptr);
    EXPECT_FALSE(app().scene().require("copy").isDestroyPending());
    // The victim's components got no callbacks after destroy(); the copy's were created at once.
    EXPECT_THAT(journal, ElementsAre("v:created", "vc:created"));
    journal.clear();
    step(0.001);
    // The copy has its first frame here: both "first" callbacks come before either "frame"
    // callback, each time parent before child.
    EXPECT_THAT(journal, ElementsAre("v:first", "vc:first", "v:frame", "vc:frame"));
}

TEST_F(SceneTree, ChildrenMadeUnderADestroyedParentGoWithIt) {
    scene("Main", [](engine::SceneBuilder& s) { s.object("parent"); });
    app().start();
    engine::Scene& sc = app().scene();
    engine::SceneObject& parent = sc.require("parent");
    parent.destroy();
    // The parent is already marked but still in the tree, so a child can still be added. It must
    // go at the end of the same frame.
    engine::SceneObject& late = sc.createObject("late", &parent);
    late.addComponent<Holder>();
    engine::ObjectRef lateRef(late);
    late.destroy();  // queued as well; must not be freed twice
    step(0.001);
    EXPECT_FALSE(lateRef);
    EXPECT_EQ(sc.rootCount(), 0u);
}

TEST_F(SceneTree, ChangingAChildListWhileItIsWalkedIsRefusedWithAHintToDefer) {
    // Its onCreated adds a sibling under the parent whose children are being created.
    class SiblingMaker : public engine::Component {
    public:
        std::string error;

    protected:
        // The exception is caught here so that the start can go on; the message is kept for the
        // test to read.
        void onCreated() override {
            try {
                scene().createObject("sibling", sceneObject().parent());
            } catch (const std::logic_error& e) {
                error = e.what();
            }
            // Under itself is fine: its own children are not being walked yet.
            scene().createObject("own", &sceneObject());
        }
    };
    SiblingMaker* maker = nullptr;
    scene("Main", [&](engine::SceneBuilder& s) {
        s.object("parent", [&](engine::ObjectBuilder& p) { maker = &p.child("maker").add<SiblingMaker>(); });
    });
    app().start();
    EXPECT_THAT(maker->error, HasSubstr("'parent'"));
    EXPECT_THAT(maker->error, HasSubstr("defer"));
    // Only "maker" is there: the refused call did not leave a half-added sibling in the list.
    EXPECT_EQ(app().scene().require("parent").childCount(), 1u);
    EXPECT_NE(app().scene().find("parent/maker/own"), nullptr);

    engine::SceneObject& parent = app().scene().require("parent");
    // The same rule holds for a walk begun by the caller, and the exception passes out through
    // forEachChild().
    EXPECT_THROW(parent.forEachChild([&](engine::SceneObject&) { app().scene().createObject("x", &parent); }),
                 std::logic_error);
}

}  // namespace
