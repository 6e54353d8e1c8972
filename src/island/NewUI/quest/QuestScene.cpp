/*
 * Builds the object tree of the quest interface under a canvas: a small panel that starts visible,
 * and two popups and a mask that start inactive. Positions are offsets from an anchor corner or
 * edge, so a negative y moves down from the top, and both popups subtract the insets of the paper
 * picture to find where text may go. Texts that change during play are created empty under fixed
 * names, while captions are chosen here by language. AchieveManager and QuestManager are each
 * added after the children of their object.
 */
#include "NewUI/quest/QuestScene.h"

#include <string>

#include "NewUI/quest/AchieveManager.h"
#include "NewUI/quest/QuestManager.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "panels/PanelPaper.h"
#include "panels/PanelScenes.h"
#include "panels/SmallPanels.h"

namespace NewUI {
namespace {

using engine::ObjectBuilder;
using engine::TextAlign;
using engine::UiRect;
using engine::Vec2;

// Anchor and pivot are both the top-left corner, so at(x, -y) puts the rectangle's own top-left
// corner x to the right of the parent's and y below it.
UiRect topLeft(float width, float height) {
    return UiRect({0.0f, 1.0f}, {0.0f, 1.0f}, {width, height});
}
// Hung from the middle of the top edge: at(0, -y) keeps the rectangle centred whatever its width,
// with its top y below the parent's.
UiRect topCentre(float width, float height) {
    return UiRect({0.5f, 1.0f}, {0.5f, 1.0f}, {width, height});
}

// Adds a child with a rectangle and one text. The callback captures the arguments by reference, so
// child has to run it before returning; the lookup of "Progress" below counts on that too.
void text(ObjectBuilder& parent, const char* name, float x, float y, UiRect rect, const std::string& value,
          float size, engine::Colour colour, TextAlign align) {
    parent.child(name, [&](ObjectBuilder& t) {
        t.at(x, y).with<UiRect>(rect);
        t.with<engine::Text>(value, size, colour, align);
    });
}

}  // namespace

// Any language other than EN gets the Chinese captions.
void buildQuestPanel(ObjectBuilder& canvas, const panels::PanelArt& art, Language language) {
    const bool english = language == Language::EN;
    canvas.child(QUESTS_OBJECT, [&](ObjectBuilder& root) {
        // The root fills the canvas, so the corners its children are anchored to are the canvas's
        // own.
        root.with<UiRect>(UiRect::stretch());
        root.child("QuestPanel", [&](ObjectBuilder& panel) {
            panel.at(6, 8)
                .with<UiRect>(UiRect({0.0f, 0.0f}, {0.0f, 0.0f}, {324, 104}))
                .with<engine::Image>(art.panelDark);
            // Three lines share the panel's height of 104: this one spans 8 to 30 below the top,
            // the name 32 to 60 and the description 62 to 100.
            text(panel, "QuestNum", 12, -8, topLeft(120, 22), "", 15.0f, panels::TEXT_LIGHT,
                 TextAlign::MiddleLeft);
            // Right-aligned up to the list button, on one line (drawn smaller when long).
            text(panel, "Progress", 136, -8, topLeft(128, 22), "", 15.0f, panels::GAIN_LIGHT,
                 TextAlign::MiddleRight);
            // The text ends at x = 136 + 128 = 264 and the button starts at 324 - 8 - 44 = 272,
            // which leaves a gap of 8. The lookup is by name, so it has to follow the call that
            // creates the text.
            panel.object().require("Progress").requireComponent<engine::Text>().setWraps(false);
            text(panel, "QuestName", 12, -32, topLeft(250, 28), "", 21.0f, panels::TEXT_LIGHT,
                 TextAlign::MiddleLeft);
            text(panel, "Description", 12, -62, topLeft(250, 38), "", 15.0f, panels::TEXT_LIGHT,
                 TextAlign::UpperLeft);
            panel.child("ViewButton", [&](ObjectBuilder& b) {
                b.at(-8, -8).with<UiRect>(UiRect({1.0f, 1.0f}, {1.0f, 1.0f}, {44, 44}));
                b.with<engine::Image>(art.iconQuest).with<engine::Button>();
            });
        });
        // This mask is a sibling of the achievement board, not its parent, so the two have to be
        // shown and hidden together.
        root.child("MaskBoard", [&](ObjectBuilder& mask) {
            mask.inactive().with<UiRect>(UiRect::stretch()).with<engine::Image>(art.mask);
        });
        root.child("AchievementBoard", [&](ObjectBuilder& board) {
            // On the paper of the stretched panel picture, from its top: the trophy, the name, the
            // condition, the story, the award; the close button on its bottom.
            constexpr Vec2 SIZE{620, 480};
            const panels::Insets paper = panels::panelPaper(SIZE.x, SIZE.y);
            const float width = SIZE.x - paper.left - paper.right;
            board.inactive().with<UiRect>(UiRect::centred(SIZE)).with<engine::Image>(art.panel);
            // Hung 7 below the paper's top and 80 tall, the trophy covers 7 to 87; the bob widens
            // that to 2 to 92, and the first row starts at exactly 92.
            board.child("Trophy", [&](ObjectBuilder& t) {
                // Its bob of 5 up and down stays on the paper.
                t.at(0, -paper.top - 7).with<UiRect>(topCentre(80, 80)).with<engine::Image>(art.trophy);
                t.add<FloatingTitle>().zhenFu = 5.0f;
            });
            float y = paper.top + 92;
            // Each call places a row at the current y and then moves y past it with a gap of 2, so
            // the order of the calls is the order on the board.
            const auto row = [&](const char* name, float height, float size, engine::Colour colour,
                                 TextAlign align) {
                text(board, name, 0, -y, topCentre(width, height), "", size, colour, align);
                y += height + 2;
            };
            // Measured from the paper's top, the rows span 92 to 128, 130 to 156, 158 to 254 and
            // 256 to 284. A taller row pushes the later ones down towards the close button, which
            // is anchored to the bottom and doesn't move.
            row("QuestName", 36, 26.0f, panels::TEXT_DARK, TextAlign::MiddleCenter);
            row("Description", 26, 17.0f, panels::GAIN, TextAlign::MiddleCenter);
            row("Con", 96, 16.0f, panels::TEXT_DARK, TextAlign::UpperCenter);
            row("Award", 28, 20.0f, panels::GAIN, TextAlign::MiddleCenter);
            board.child("CloseButton", [&](ObjectBuilder& b) {
                b.at(0, paper.bottom)
                    .with<UiRect>(UiRect({0.5f, 0.0f}, {0.5f, 0.0f}, {170, 46}))
                    .with<engine::Image>(art.buttonGreen);
                b.with<engine::Button>();
                b.child("label", [&](ObjectBuilder& l) {
                    l.with<UiRect>(UiRect::stretch())
                        .with<engine::Text>(english ? "Great!" : "太好了", 22.0f, panels::TEXT_LIGHT);
                });
            });
            board.add<AchieveManager>();
        });
        root.child("QuestListBoard", [&](ObjectBuilder& list) {
            // Here the mask is the popup's own background with the panel as its child, so
            // activating this one object shows both.
            list.inactive().with<UiRect>(UiRect::stretch()).with<engine::Image>(art.mask);
            list.child("Panel", [&](ObjectBuilder& panel) {
                // The title and the close button along the paper's top, the list under them.
                constexpr Vec2 SIZE{700, 600};
                const panels::Insets paper = panels::panelPaper(SIZE.x, SIZE.y);
                const float width = SIZE.x - paper.left - paper.right;
                // The title is 44 high, so the list starts 4 below it and takes what is left down
                // to the paper's lower edge.
                const float listTop = paper.top + 48;
                const float listHeight = SIZE.y - listTop - paper.bottom;
                panel.with<UiRect>(UiRect::centred(SIZE)).with<engine::Image>(art.panel);
                // Taking 120 off the width leaves 60 free on each side of the centred title,
                // enough for the close button of 44 on the right.
                text(panel, "Title", 0, -paper.top, topCentre(width - 120, 44), english ? "Quests" : "任务",
                     30.0f, panels::TEXT_DARK, TextAlign::MiddleCenter);
                panel.child("ScrollView", [&](ObjectBuilder& view) {
                    view.at(0, -listTop).with<UiRect>(topCentre(width, listHeight));
                    auto& scroll = view.add<engine::ScrollView>();
                    scroll.setHorizontal(false);
                    scroll.setVertical(true);
                    view.child("Content", [&](ObjectBuilder& content) {
                        // The content starts as large as the view, so there is nothing to scroll
                        // until it is made taller.
                        content.at(0, 0).with<UiRect>(topCentre(width, listHeight));
                        // The name comes from QuestManager, so the template and the code that asks
                        // for it can't drift apart. It stays inactive because it is a pattern for
                        // rows and not a row itself.
                        content.child(std::string(QuestManager::ROW_TEMPLATE_NAME), [&](ObjectBuilder& row) {
                            // The row is 6 lower than ROW_HEIGHT, which leaves a gap of 6 between
                            // rows set ROW_HEIGHT apart.
                            row.inactive().with<UiRect>(topCentre(width - 10, QuestManager::ROW_HEIGHT - 6));
                            row.with<engine::Image>(art.panelDark, engine::Colour{1.0f, 1.0f, 1.0f, 0.16f});
                            // The name and the condition on the left, the mark or the count on the right.
                            constexpr float MARK_WIDTH = 96.0f;
                            // The row is width - 10 wide. Taken off are a margin of 18 on both
                            // sides (36), the mark, and a gap of 8 between text and mark.
                            const float textWidth = width - 10 - 36 - MARK_WIDTH - 8;
                            text(row, "Name", 18, -6, topLeft(textWidth, 28), "", 20.0f, panels::TEXT_DARK,
                                 TextAlign::MiddleLeft);
                            text(row, "Description", 18, -36, topLeft(textWidth, 24), "", 15.0f,
                                 panels::TEXT_DARK, TextAlign::MiddleLeft);
                            row.child("Done", [&](ObjectBuilder& d) {
                                d.at(-18, 0).with<UiRect>(
                                    UiRect({1.0f, 0.5f}, {1.0f, 0.5f}, {MARK_WIDTH, 40}));
                                d.add<engine::Text>("", 18.0f, panels::GAIN, TextAlign::MiddleRight)
                                    .setWraps(false);
                            });
                        });
                    });
                    // The scroll view is handed the content's rectangle only now, because require
                    // needs the child to exist.
                    scroll.setContent(&view.object().require("Content").requireComponent<UiRect>());
                });
                panel.child("CloseButton", [&](ObjectBuilder& b) {
                    b.at(-paper.right, -paper.top).with<UiRect>(UiRect({1.0f, 1.0f}, {1.0f, 1.0f}, {44, 44}));
                    b.with<engine::Image>(art.iconClose).with<engine::Button>();
                });
            });
        });
        // The manager sits on the root, which stays active while the popups below it are inactive.
        auto& quests = root.add<QuestManager>();
        // Both prefixes end in a space, so a number can follow them directly.
        quests.questNumPrefix = english ? "Quests " : "任务 ";
        quests.progressPrefix = english ? "Progress " : "进度 ";
        quests.allDoneName = english ? "All quests completed" : "所有任务已完成";
        quests.doneMark = english ? "Done" : "已完成";
        quests.doneColour = panels::GAIN;
        quests.lockedColour = panels::TEXT_DARK;
        quests.language = language;
    });
}

}  // namespace NewUI
