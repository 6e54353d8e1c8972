/*
 * Builds the object trees of the control boards in code. The construction and prototype boards
 * share nodeBoard, which lays out a scrolling column and an inactive template, and each passes a
 * function that fills the template's node. Children are named by the constants their VM components
 * look up, so a name changed on one side only breaks the lookup. In the filled nodes the VM
 * component is added last, when the children it requires exist. Positions are offsets from the
 * parent's centre, with positive y upwards.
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
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/TextButton.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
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

constexpr float BOARD_PADDING = 4.0f;
constexpr float NODE_GAP = 3.0f;
// The node sizes feed both the templates and the board size functions. The offsets and widths of
// the children further down are plain numbers fitted to these sizes, so a change here means
// checking them by hand.
constexpr float CONSTRUCTION_NODE_WIDTH = 370.0f;
constexpr float CONSTRUCTION_NODE_HEIGHT = 50.0f;
constexpr float PROTOTYPE_NODE_WIDTH = 300.0f;
constexpr float PROTOTYPE_NODE_HEIGHT = 62.0f;

void label(ObjectBuilder& parent, const std::string& name, float x, float y, float width) {
    // The text starts empty, since the node's update fills it from the model.
    parent.child(name)
        .at(x, y)
        .with<UiRect>(UiRect::centred({width, 20}))
        .with<Text>("", 13, Colour::black());
}

void textButton(ObjectBuilder& parent, const std::string& name, float x, float y, float width,
                const std::string& text, const BoardArt& art) {
    parent.child(name, [&](ObjectBuilder& button) {
        button.at(x, y)
            .with<UiRect>(UiRect::centred({width, 22}))
            .with<Image>(art.button)
            .with<engine::Button>();
        button.child(TextButton::LABEL_CHILD)
            .with<UiRect>(UiRect::stretch())
            .with<Text>(text, 12, Colour::black());
        // Comes last, when the button already has its image, its Button and its label child.
        art.textButton(button);
    });
}

void numberField(ObjectBuilder& parent, const std::string& name, float x, float y, const BoardArt& art) {
    parent.child(name, [&](ObjectBuilder& field) {
        field.at(x, y).with<UiRect>(UiRect::centred({48, 22})).with<Image>(art.button);
        field.child("text").with<UiRect>(UiRect::stretch()).with<Text>("0", 14, Colour::black());
        auto& input = field.add<engine::InputField>();
        // The input field draws through a separate Text, so the child has to be built before it
        // can be handed over here.
        input.setTextComponent(&field.object().require("text").requireComponent<Text>());
        // Gives the field itself a value that parses, so an untouched pair of fields means cell 0,
        // 0 instead of a parse error.
        input.setTextWithoutNotify("0");
    });
}

// A board of the given size with a column of nodes copied from "_templates/nodePrefab", each of the
// given height with a background, filled by fillNode.
void nodeBoard(ObjectBuilder& board, const BoardArt& art, engine::Vec2 size, float nodeHeight,
               const std::function<void(ObjectBuilder&)>& fillNode) {
    board.with<UiRect>(UiRect::centred(size));
    buildBoardBackground(board, art);
    board.child("_nodesRoot")
        .with<UiRect>(UiRect::stretch())
        .with<engine::LayoutGroup>(engine::LayoutGroup::Direction::Vertical, NODE_GAP, BOARD_PADDING);
    auto& scroll = board.add<engine::ScrollView>();
    scroll.setHorizontal(false);
    scroll.setVertical(true);
    // Scrolling moves this object, so it has to be built before the scroll view is pointed at it.
    scroll.setContent(&board.object().require("_nodesRoot").requireComponent<UiRect>());
    board.child("_templates", [&](ObjectBuilder& templates) {
        // Inactive, so the template itself is not shown while its copies can be.
        templates.inactive().with<UiRect>(UiRect::stretch());
        templates.child("nodePrefab", [&](ObjectBuilder& node) {
            // Takes the padding off both sides again: a construction board 378 wide gives 378 - 2
            // * 4 = 370, the node width it was computed from.
            node.with<UiRect>(UiRect::centred({size.x - 2 * BOARD_PADDING, nodeHeight}));
            buildBoardBackground(node, art);
            // Runs after the background is in place, because both fill functions end by adding a
            // component that requires a background child.
            fillNode(node);
        });
    });
}

}  // namespace

engine::Vec2 constructionControlBoardSize() {
    // There is one gap fewer than there are nodes. With 3 nodes, for example, the height would be
    // 3 * 50 + 2 * 3 + 2 * 4 = 164.
    const float nodes = static_cast<float>(FixedConstructionControlBoardVM::FIXED_NODE_NUM);
    return {CONSTRUCTION_NODE_WIDTH + 2 * BOARD_PADDING,
            nodes * CONSTRUCTION_NODE_HEIGHT + (nodes - 1) * NODE_GAP + 2 * BOARD_PADDING};
}

engine::Vec2 constructionPrototypeControlBoardSize() {
    // Same sum as for the construction board with the taller prototype node: 3 nodes would give 3
    // * 62 + 2 * 3 + 2 * 4 = 200.
    const float nodes = static_cast<float>(FixedConstructionPrototypeControlBoardVM::FIXED_NODE_NUM);
    return {PROTOTYPE_NODE_WIDTH + 2 * BOARD_PADDING,
            nodes * PROTOTYPE_NODE_HEIGHT + (nodes - 1) * NODE_GAP + 2 * BOARD_PADDING};
}

void buildConstructionControlBoard(ObjectBuilder& board, const BoardArt& art) {
    // The children builder leaves the board's own component to its caller, so the same tree can
    // serve a board with a different one.
    buildConstructionControlBoardChildren(board, art);
    board.with<FixedConstructionControlBoardVM>();
}

// Two rows: name, proficiency and position above; the buttons below, each wide enough for its
// longest label in both languages on one line.
void buildConstructionControlBoardChildren(ObjectBuilder& board, const BoardArt& art) {
    nodeBoard(board, art, constructionControlBoardSize(), CONSTRUCTION_NODE_HEIGHT, [&](ObjectBuilder& node) {
        label(node, ConstructionControlNodeVM::NAME_LABEL_CHILD, -112, 12, 140);
        label(node, ConstructionControlNodeVM::PROFICIENCY_LABEL_CHILD, 30, 12, 150);
        label(node, ConstructionControlNodeVM::POSITION_LABEL_CHILD, 140, 12, 64);
        // The lower row is packed tightly within the node's -185 to 185: this button spans -182 to
        // -102, the level group -98 to -12, upgrade -8 to 68, transform 71 to 131 and destroy 134
        // to 178. Widening one means moving its neighbours.
        textButton(node, ConstructionControlNodeVM::CLICK_EFFECT_BUTTON_CHILD, -142, -11, 80, "", art);
        node.child("group", [&](ObjectBuilder& group) {
            group.at(-55, -11).with<UiRect>(UiRect::centred({86, 22}));
            // The names in this group are written out because the node's constants hold whole
            // paths such as "group/downWorkingLevelButton"; the two must be kept in step by hand.
            // The parts span -43 to -21, -20 to 20 and 21 to 43, which fills the group's width of
            // 86.
            textButton(group, "downWorkingLevelButton", -32, 0, 22, "-", art);
            label(group, "workingLevelLabel", 0, 0, 40);
            textButton(group, "upWorkingLevelButton", 32, 0, 22, "+", art);
        });
        textButton(node, ConstructionControlNodeVM::UPGRADE_BUTTON_CHILD, 30, -11, 76, "", art);
        textButton(node, ConstructionControlNodeVM::TRANSFORM_BUTTON_CHILD, 101, -11, 60, "", art);
        textButton(node, ConstructionControlNodeVM::DESTORY_BUTTON_CHILD, 156, -11, 44, "", art);
        node.with<ConstructionControlNodeVM>();
    });
}

namespace {

// The cost's heading on the left of its row of icons, each with its amount and name.
void costRow(ObjectBuilder& node, float y) {
    node.child(ConstructionPrototypeControlNodeVM::COST_LABEL_CHILD)
        .at(-98, y)
        .with<UiRect>(UiRect::centred({96, 18}))
        .with<Text>("", 11, Colour::black(), engine::TextAlign::MiddleLeft);
    // Spans -50 to 146, starting where the heading ends. Two cost nodes of 94 with a gap of 4 take
    // 192 of its 196.
    node.child(ConstructionPrototypeControlNodeVM::COST_NODES_CHILD)
        .at(48, y)
        .with<UiRect>(UiRect::centred({196, 20}))
        .with<engine::LayoutGroup>(engine::LayoutGroup::Direction::Horizontal, 4.0f, 0.0f);
    // This holder belongs to the node and is separate from the board's own "_templates". The cost
    // template's path is resolved from the node, so each copied node carries its own.
    node.child("_templates", [](ObjectBuilder& templates) {
        templates.inactive().with<UiRect>(UiRect::stretch());
        templates.child("costNode", [](ObjectBuilder& costNode) {
            costNode.with<UiRect>(UiRect::centred({94, 20})).with<ResourceAmountPairNode>();
            // The icon spans -47 to -29 and the label -27 to 47, which uses the full 94 of the
            // cost node.
            costNode.child(ResourceAmountPairNode::IMAGE_CHILD)
                .at(-38, 0)
                .with<UiRect>(UiRect::centred({18, 18}))
                .with<Image>();
            costNode.child(ResourceAmountPairNode::LABEL_CHILD)
                .at(10, 0)
                .with<UiRect>(UiRect::centred({74, 18}))
                .with<Text>("", 11, Colour::black(), engine::TextAlign::MiddleLeft);
        });
    });
}

void prototypeBoard(ObjectBuilder& board, const BoardArt& art, bool typedCells) {
    // The cost has a row of its own across the node: a kind's cost lists every resource it takes.
    nodeBoard(
        board, art, constructionPrototypeControlBoardSize(), PROTOTYPE_NODE_HEIGHT, [&](ObjectBuilder& node) {
            label(node, ConstructionPrototypeControlNodeVM::NAME_LABEL_CHILD, -70, 19, 150);
            costRow(node, 2);
            // Adds both fields or neither, as the node's lookup demands. Without them targetCell
            // falls back to the nearest free cell.
            if (typedCells) {
                numberField(node, ConstructionPrototypeControlNodeVM::X_INPUT_FIELD_CHILD, -112, -17, art);
                numberField(node, ConstructionPrototypeControlNodeVM::Y_INPUT_FIELD_CHILD, -58, -17, art);
            }
            // "buy" is only the starting label; postTemplateInitialization replaces it when the
            // game's dictionary supplies a text.
            textButton(node, ConstructionPrototypeControlNodeVM::CLICK_EFFECT_BUTTON_CHILD, 70, -17, 100,
                       "buy", art);
            node.with<ConstructionPrototypeControlNodeVM>();
        });
    board.with<FixedConstructionPrototypeControlBoardVM>();
}

}  // namespace

void buildConstructionPrototypeControlBoard(ObjectBuilder& board, const BoardArt& art) {
    prototypeBoard(board, art, true);
}

void buildFreeCellPrototypeControlBoard(ObjectBuilder& board, const BoardArt& art) {
    prototypeBoard(board, art, false);
}

void buildGameAreaControlBoard(ObjectBuilder& board, const BoardArt& art) {
    board.with<UiRect>(UiRect::centred({300, 48}));
    board.child(GameAreaControlBoardVM::NODES_ROOT_CHILD)
        .with<UiRect>(UiRect::stretch())
        .with<engine::LayoutGroup>(engine::LayoutGroup::Direction::Horizontal, 4.0f, 0.0f,
                                   engine::LayoutGroup::Alignment::Center);
    // Three copies of this 96 wide template with gaps of 4 take 3 * 96 + 2 * 4 = 296 of the
    // board's 300, and fewer are centred by the layout.
    board.child("_templates", [&](ObjectBuilder& templates) {
        templates.inactive().with<UiRect>(UiRect::stretch());
        templates.child("nodeTemplate", [&](ObjectBuilder& node) {
            node.with<UiRect>(UiRect::centred({96, 40})).with<Image>(art.button).with<engine::Button>();
            node.with<GameAreaControlNodeVM>();
        });
    });
    board.with<GameAreaControlBoardVM>();
}
