/*
 * Builds the object trees of four boards: popup info, storage info, achievement and notification.
 * Each builder sizes the board, adds the background and then the named children, and puts the
 * board's own component on last. The texts start empty and the pictures of resource nodes unset,
 * as only the layout is made here. The child names are a contract with the board components, which
 * find their parts by them, so a name must change on both sides.
 */
#include "enginecore/boards/BoardAuthoring.h"

#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "enginecore/TextButton.h"
#include "enginecore/boards/AchievementMaskBoard.h"
#include "enginecore/boards/NotificationMaskBoard.h"
#include "enginecore/boards/PopupInfoBoardVM.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/boards/StorageInfoBoardVM.h"

using engine::Colour;
using engine::Image;
using engine::LayoutGroup;
using engine::ObjectBuilder;
using engine::Text;
using engine::UiRect;

namespace {

// Picture and text side by side in a node 96 wide: the picture spans -44 to -12 and the text -8 to
// 48, which is the node's right edge.
void amountNode(ObjectBuilder& node) {
    node.with<UiRect>(UiRect::centred({96, 40})).with<ResourceAmountPairNode>();
    node.child("image").at(-28, 0).with<UiRect>(UiRect::centred({32, 32})).with<Image>();
    node.child("label").at(20, 0).with<UiRect>(UiRect::centred({56, 32})).with<Text>("", 18, Colour::black());
}

// A message board: its text above one button, whose own text is a child of the given name.
void modalBoard(ObjectBuilder& board, const BoardArt& art, const char* textChild, const char* buttonTextChild,
                bool textButton) {
    // Measured from the centre, the text spans -50 to 130 in height and the button -134 to -86, so
    // they stay 36 units apart within the board's -160 to 160.
    board.with<UiRect>(UiRect::centred({480, 320}));
    buildBoardBackground(board, art);
    board.child(textChild)
        .at(0, 40)
        .with<UiRect>(UiRect::centred({420, 180}))
        .with<Text>("", 22, Colour::black());
    board.child("button", [&](ObjectBuilder& button) {
        button.at(0, -110)
            .with<UiRect>(UiRect::centred({160, 48}))
            .with<Image>(art.button)
            .with<engine::Button>();
        button.child(buttonTextChild).with<UiRect>(UiRect::stretch()).with<Text>("", 20, Colour::black());
        // Runs after the text child is added, because a TextButton looks for its "label" child
        // when it is created.
        if (textButton) art.textButton(button);
    });
}

}  // namespace

void buildBoardBackground(ObjectBuilder& board, const BoardArt& art) {
    board.child("background").with<UiRect>(UiRect::stretch()).with<Image>(art.panel);
}

void buildPopupInfoBoard(ObjectBuilder& board, const BoardArt& art) {
    board.with<UiRect>(UiRect::centred({320, 400}));
    buildBoardBackground(board, art);
    board.child("childrenRoot")
        .with<UiRect>(UiRect::stretch())
        .with<LayoutGroup>(LayoutGroup::Direction::Vertical, 4.0f, 12.0f);
    board.child("_templates", [](ObjectBuilder& templates) {
        // The holder is inactive, so the templates under it are not shown as part of the board.
        templates.inactive().with<UiRect>(UiRect::stretch());
        templates.child("detailDescroptionConstPartTextTemplate")
            .with<UiRect>(UiRect::centred({300, 80}))
            .with<Text>("", 16, Colour::black());
        templates.child("onePackTemplate", [](ObjectBuilder& pack) {
            pack.with<UiRect>(UiRect::centred({300, 64}));
            pack.child("label")
                .at(0, 18)
                .with<UiRect>(UiRect::centred({300, 24}))
                .with<Text>("", 16, Colour::black());
            // As high as one amount node, 40; three nodes of 96 take 288 of the 300 units of
            // width.
            pack.child("nodes")
                .at(0, -12)
                .with<UiRect>(UiRect::centred({300, 40}))
                .with<LayoutGroup>(LayoutGroup::Direction::Horizontal, 4.0f, 0.0f,
                                   LayoutGroup::Alignment::Center);
        });
        // The same node layout as the storage board's "nodePrefab", so a change in amountNode
        // alters both boards.
        templates.child("resourceAmountPairNodeTemplate", amountNode);
        templates.child("maxLevelGroupTemplate").with<UiRect>(UiRect::centred({300, 40}));
    });
    board.with<PopupInfoBoardVM>();
}

void buildStorageInfoBoard(ObjectBuilder& board, const BoardArt& art) {
    board.with<UiRect>(UiRect::centred({320, 48}));
    buildBoardBackground(board, art);
    board.child("_nodesRoot")
        .with<UiRect>(UiRect::stretch())
        .with<LayoutGroup>(LayoutGroup::Direction::Horizontal, 4.0f, 0.0f, LayoutGroup::Alignment::Center);
    board.child("_templates", [](ObjectBuilder& templates) {
        templates.inactive().with<UiRect>(UiRect::stretch());
        templates.child("nodePrefab", amountNode);
    });
    board.with<StorageInfoBoardVM>();
}

void buildAchievementMaskBoard(ObjectBuilder& board, const BoardArt& art) {
    // The button's text must be called "label" and the text-button component is needed, as
    // AchievementMaskBoard requires a TextButton on this child.
    modalBoard(board, art, "congratulationLabel", "label", true);
    // Added after the children that the component looks up by name.
    board.with<AchievementMaskBoard>();
}

void buildNotificationMaskBoard(ObjectBuilder& board, const BoardArt& art) {
    // Here "label" is the message and the button's own text is "text", the other way round from a
    // text button's naming, so the button gets no text-button component.
    modalBoard(board, art, "label", "text", false);
    board.with<NotificationMaskBoard>();
}
