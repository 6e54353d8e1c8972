/*
 * Builds the object trees of the control boards in code. A board gets a root with a layout group
 * for its live nodes and an inactive "_templates" branch holding one node to copy; nodeBoard makes
 * that frame for the two construction boards and takes a callback for the node's contents, while
 * the game area board lays out its own. Children are built before the component that works with
 * them, so the component is added last at each level. Most child names come from the constants of
 * the component classes, which keeps builder and lookup in step.
 */
#include "enginecore/controls/ControlAuthoring.h"

#include <functional>
#include <string>

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/TextButton.h"
#include "enginecore/controls/ConstructionControlNodeVM.h"
#include "enginecore/controls/ConstructionPrototypeControlNodeVM.h"
#include "enginecore/controls/FixedConstructionControlBoardVM.h"
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"
#include "enginecore/controls/GameAreaControlBoardVM.h"
#include "enginecore/controls/GameAreaControlNodeVM.h"

using engine::Colour;
using engine::Image;
using engine::ObjectBuilder;
using engine::Text;
using engine::UiRect;

namespace {

// The text starts empty, for the node's component to fill. Rectangles are centred, so x and y name
// the middle: the construction node's name label at -78 with width 130 runs from -143 to -13, just
// inside the left edge of a 290-wide node at -145.
void label(ObjectBuilder& parent, const std::string& name, float x, float y, float width) {
    parent.child(name)
        .at(x, y)
        .with<UiRect>(UiRect::centred({width, 20}))
        .with<Text>("", 14, Colour::black());
}

// The button's object carries the image and the click component, and the text sits on a child
// stretched over it, so a change of width needs no change to the label.
void textButton(ObjectBuilder& parent, const std::string& name, float x, float y, float width,
                const std::string& text, const BoardArt& art) {
    parent.child(name, [&](ObjectBuilder& button) {
        button.at(x, y)
            .with<UiRect>(UiRect::centred({width, 22}))
            .with<Image>(art.button)
            .with<engine::Button>();
        button.child(TextButton::LABEL_CHILD)
            .with<UiRect>(UiRect::stretch())
            .with<Text>(text, 13, Colour::black());
        // Added after the label child, so that the label is already in place when the component
        // comes to look for it.
        button.with<DemoTextButton>();
    });
}

void numberField(ObjectBuilder& parent, const std::string& name, float x, float y, const BoardArt& art) {
    parent.child(name, [&](ObjectBuilder& field) {
        field.at(x, y).with<UiRect>(UiRect::centred({48, 22})).with<Image>(art.button);
        field.child("text").with<UiRect>(UiRect::stretch()).with<Text>("0", 14, Colour::black());
        // add gives back the component itself, where with returns the builder for chaining; the
        // reference is needed to wire the field up.
        auto& input = field.add<engine::InputField>();
        // The text child must exist by now, since require looks it up by name.
        input.setTextComponent(&field.object().require("text").requireComponent<Text>());
        // Brings the field's own value into line with the "0" its text child already shows,
        // without raising a change event during building.
        input.setTextWithoutNotify("0");
    });
}

// A 300-wide board of the given height with a column of nodes copied from "_templates/nodePrefab",
// a 290 x 48 node with a background, filled by fillNode.
void nodeBoard(ObjectBuilder& board, const BoardArt& art, float height,
               const std::function<void(ObjectBuilder&)>& fillNode) {
    // The caller must not give the board a rectangle of its own, as this one sets it.
    board.with<UiRect>(UiRect::centred({300, height}));
    buildBoardBackground(board, art);
    board.child("_nodesRoot")
        .with<UiRect>(UiRect::stretch())
        .with<engine::LayoutGroup>(engine::LayoutGroup::Direction::Vertical, 0.0f, 4.0f);
    board.child("_templates", [&](ObjectBuilder& templates) {
        templates.inactive().with<UiRect>(UiRect::stretch());
        templates.child("nodePrefab", [&](ObjectBuilder& node) {
            node.with<UiRect>(UiRect::centred({290, 48}));
            buildBoardBackground(node, art);
            // Runs inside the template while the board is being built, not once per live node:
            // what it adds is what each copy starts with. It comes after the background, so its
            // children are later siblings and are drawn on top.
            fillNode(node);
        });
    });
}

}  // namespace

// The component goes on only after the children are complete.
void buildConstructionControlBoard(ObjectBuilder& board, const BoardArt& art) {
    buildConstructionControlBoardChildren(board, art);
    board.with<FixedConstructionControlBoardVM>();
}

void buildConstructionControlBoardChildren(ObjectBuilder& board, const BoardArt& art) {
    nodeBoard(board, art, 500, [&](ObjectBuilder& node) {
        // The upper row, centred at y 12, holds three labels that do not overlap: -143 to -13, -5
        // to 75 and 82 to 142. The lower row, at y -12, holds the buttons. Moving or widening one
        // item means checking its neighbours against these spans.
        label(node, ConstructionControlNodeVM::NAME_LABEL_CHILD, -78, 12, 130);
        label(node, ConstructionControlNodeVM::PROFICIENCY_LABEL_CHILD, 35, 12, 80);
        label(node, ConstructionControlNodeVM::POSITION_LABEL_CHILD, 112, 12, 60);
        textButton(node, ConstructionControlNodeVM::CLICK_EFFECT_BUTTON_CHILD, -105, -12, 76, "", art);
        node.child("group", [&](ObjectBuilder& group) {
            // The group is exactly as wide as its contents: the buttons cover -45 to -23 and 23 to
            // 45, with the label from -20 to 20 between them, which makes 90. The names inside are
            // plain strings, so a rename must be carried by hand to the code that looks them up.
            group.at(-10, -12).with<UiRect>(UiRect::centred({90, 22}));
            textButton(group, "downWorkingLevelButton", -34, 0, 22, "-", art);
            label(group, "workingLevelLabel", 0, 0, 40);
            textButton(group, "upWorkingLevelButton", 34, 0, 22, "+", art);
        });
        textButton(node, ConstructionControlNodeVM::TRANSFORM_BUTTON_CHILD, 70, -12, 64, "transform", art);
        textButton(node, ConstructionControlNodeVM::DESTORY_BUTTON_CHILD, 124, -12, 40, "", art);
        node.with<ConstructionControlNodeVM>();
    });
}

void buildConstructionPrototypeControlBoard(ObjectBuilder& board, const BoardArt& art) {
    nodeBoard(board, art, 260, [&](ObjectBuilder& node) {
        label(node, ConstructionPrototypeControlNodeVM::NAME_LABEL_CHILD, -80, 12, 120);
        label(node, ConstructionPrototypeControlNodeVM::COST_LABEL_CHILD, 60, 12, 160);
        // The two fields span -134 to -86 and -79 to -31, which leaves the right half of the row
        // to the button at 20 to 100.
        numberField(node, ConstructionPrototypeControlNodeVM::X_INPUT_FIELD_CHILD, -110, -12, art);
        numberField(node, ConstructionPrototypeControlNodeVM::Y_INPUT_FIELD_CHILD, -55, -12, art);
        textButton(node, ConstructionPrototypeControlNodeVM::CLICK_EFFECT_BUTTON_CHILD, 60, -12, 80, "buy",
                   art);
        node.with<ConstructionPrototypeControlNodeVM>();
    });
    board.with<FixedConstructionPrototypeControlBoardVM>();
}

// Unlike the construction boards this one is a single row without a background, and its template
// is called "nodeTemplate", not "nodePrefab".
void buildGameAreaControlBoard(ObjectBuilder& board, const BoardArt& art) {
    board.with<UiRect>(UiRect::centred({300, 48}));
    board.child(GameAreaControlBoardVM::NODES_ROOT_CHILD)
        .with<UiRect>(UiRect::stretch())
        .with<engine::LayoutGroup>(engine::LayoutGroup::Direction::Horizontal, 4.0f, 0.0f,
                                   engine::LayoutGroup::Alignment::Center);
    board.child("_templates", [&](ObjectBuilder& templates) {
        templates.inactive().with<UiRect>(UiRect::stretch());
        templates.child("nodeTemplate", [&](ObjectBuilder& node) {
            // GameAreaControlNodeVM requires the rectangle, the image and the button on its own
            // object, not on children, so all three must be here.
            node.with<UiRect>(UiRect::centred({96, 40})).with<Image>(art.button).with<engine::Button>();
            node.with<GameAreaControlNodeVM>();
        });
    });
    board.with<GameAreaControlBoardVM>();
}
