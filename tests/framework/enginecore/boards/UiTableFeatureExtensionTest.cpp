/*
 * Checks the helpers that fill a parent object with copies of a template row and empty it again,
 * along with the log formatting and the screen change parameters kept next to them. The fixture
 * builds one table and an inactive set of templates; rows are copied from the templates into the
 * table. Clearing takes effect in two stages: the children stop being live at once but stay
 * attached until the frame ends, so tests call step() before counting them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "BoardTestSupport.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/boards/ContainerComponent.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/boards/UiTableFeatureExtension.h"

using boardstest::liveChildren;
using engine::ObjectBuilder;
using engine::SceneObject;

namespace {

// A small component with an int as content, enough to show whether a copied row carries its own
// value. Clonable is given the concrete type so that a copy is again a NumberContainer.
class NumberContainer : public engine::Clonable<NumberContainer, ContainerComponent<int>> {};

class TableTest : public boardstest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        buildUi([](ObjectBuilder& canvas) {
            // Table and row get unusual positions and scales on purpose. A copy that kept the
            // template's values would read 7, 9 and 3 instead of the 0, 0 and 1 the tests expect.
            canvas.child("table").at(40, 50).scale(2.0f).with<engine::UiRect>(
                engine::UiRect::centred({100, 100}));
            canvas.child("_templates", [](ObjectBuilder& templates) {
                // With the templates' parent inactive, a copy can only be active in the hierarchy
                // because it now hangs under the table.
                templates.inactive();
                templates.child("row", [](ObjectBuilder& row) {
                    row.at(7, 9).scale(3.0f).with<engine::Text>("row text", 12).with<NumberContainer>();
                    row.child("inner").with<engine::Text>("inner", 12);
                });
                // Carries no row component, for the test in which adding must fail.
                templates.child("plainRow").with<engine::UiRect>();
            });
        });
    }
    SceneObject& table() { return object("table"); }
    SceneObject& rowTemplate() { return object("_templates/row"); }
};

TEST_F(TableTest, AddedCopiesAreLastChildrenAtTheOriginAndActive) {
    rowTemplate().requireComponent<NumberContainer>().setContent(5);
    SceneObject& first = UiTableFeatureExtension::AsTableAddSceneObject(table(), rowTemplate());
    // This form returns the component on the copy instead of the copy itself, hence the
    // sceneObject() calls below.
    auto& second = UiTableFeatureExtension::AsTableAdd<NumberContainer>(table(), rowTemplate());

    ASSERT_EQ(table().childCount(), 2u);
    EXPECT_EQ(&table().child(0), &first);
    EXPECT_EQ(&table().child(1), &second.sceneObject());
    for (SceneObject* copy : {&first, &second.sceneObject()}) {
        EXPECT_EQ(copy->localPosition().x, 0.0f);
        EXPECT_EQ(copy->localPosition().y, 0.0f);
        // Local scale is 1 even though the table itself is scaled by 2: the row follows its parent
        // and adds nothing of its own.
        EXPECT_EQ(copy->localScale().x, 1.0f);
        EXPECT_EQ(copy->localScale().y, 1.0f);
        EXPECT_TRUE(copy->activeInHierarchy());
        EXPECT_NE(copy->find("inner"), nullptr);
    }
    // The copy carries its own content, apart from the template's.
    EXPECT_EQ(second.Content(), 5);
    // Content() gives a reference, so this writes into the copy. The template must still read 5
    // afterwards.
    second.Content() = 8;
    EXPECT_EQ(rowTemplate().requireComponent<NumberContainer>().Content(), 5);
    // The template is untouched.
    EXPECT_EQ(rowTemplate().localPosition().x, 7.0f);
    EXPECT_EQ(rowTemplate().localScale().x, 3.0f);
}

TEST_F(TableTest, ClearRemovesEveryChildByTheEndOfTheFrame) {
    for (int i = 0; i < 3; ++i) {
        UiTableFeatureExtension::AsTableAddSceneObject(table(), rowTemplate());
    }
    UiTableFeatureExtension::AsTableClear(table());
    // The three rows are only marked for destruction here; liveChildren leaves such objects out.
    EXPECT_TRUE(liveChildren(table()).empty());
    // A row added between the clear and the end of the frame must survive, so of four attached
    // children exactly one is left after the step.
    UiTableFeatureExtension::AsTableAddSceneObject(table(), rowTemplate());
    step();
    EXPECT_EQ(table().childCount(), 1u);
    EXPECT_FALSE(table().child(0).isDestroyPending());
    // Clearing an empty parent is harmless.
    UiTableFeatureExtension::AsTableClear(table());
    step();
    UiTableFeatureExtension::AsTableClear(table());
    step();
    EXPECT_EQ(table().childCount(), 0u);
}

TEST_F(TableTest, AddOfACopyWithoutTheComponentNamesTheTemplateAndKeepsEarlierRows) {
    UiTableFeatureExtension::AsTableAdd<NumberContainer>(table(), rowTemplate());
    try {
        // plainRow has no ResourceAmountPairNode, so the lookup on the finished copy throws.
        UiTableFeatureExtension::AsTableAdd<ResourceAmountPairNode>(table(), object("_templates/plainRow"));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("ResourceAmountPairNode"), std::string::npos) << message;
        EXPECT_NE(message.find("forgotten on the template"), std::string::npos) << message;
        // The template's name has to close the message, so that whoever reads it knows which
        // template to correct.
        EXPECT_TRUE(message.ends_with("plainRow")) << message;
    }
    // The row added before stays; the failed copy is still attached, as the copy was made first.
    EXPECT_EQ(table().childCount(), 2u);
    EXPECT_NE(table().child(0).getComponent<NumberContainer>(), nullptr);
}

TEST(UiTableFeatureExtensionLog, LinesAndPushParams) {
    EXPECT_EQ(UiTableFeatureExtension::formatLog("Board", "shown"), "[Board] shown");
    EXPECT_EQ(UiTableFeatureExtension::formatError("Board", "failed", std::runtime_error("no file")),
              "[Board] failed: no file");

    engine::Platform platform("verdalo-test", "boards", false);
    // The log callback below writes into this vector by reference. It copies each message into a
    // string, since a string_view need not outlive the call.
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    platform.setLogOutput([&](engine::LogLevel level, std::string_view message) {
        lines.emplace_back(level, std::string(message));
    });
    UiTableFeatureExtension::log(platform, "A", "one");
    UiTableFeatureExtension::error(platform, "B", "two");
    // The overload with an exception appends its what() after a colon, giving "[C] three: why".
    UiTableFeatureExtension::error(platform, "C", "three", std::logic_error("why"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::make_pair(engine::LogLevel::Info, std::string("[A] one")));
    EXPECT_EQ(lines[1], std::make_pair(engine::LogLevel::Error, std::string("[B] two")));
    EXPECT_EQ(lines[2], std::make_pair(engine::LogLevel::Error, std::string("[C] three: why")));

    UiTableFeatureExtension::SetScreenChangePushParams({std::any(3), std::any(std::string("x"))});
    ASSERT_EQ(UiTableFeatureExtension::GetScreenChangePushParams().size(), 2u);
    // any_cast needs the exact stored type, here int; any other type would throw.
    EXPECT_EQ(std::any_cast<int>(UiTableFeatureExtension::GetScreenChangePushParams()[0]), 3);
    // The parameters are kept outside any object, so setting an empty list replaces the earlier
    // two and leaves nothing behind for other tests.
    UiTableFeatureExtension::SetScreenChangePushParams({});
    EXPECT_TRUE(UiTableFeatureExtension::GetScreenChangePushParams().empty());
}

}  // namespace
