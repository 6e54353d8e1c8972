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
#include "panels/PanelScenes.h"
#include "panels/SmallPanels.h"

namespace NewUI {
namespace {

using engine::ObjectBuilder;
using engine::TextAlign;
using engine::UiRect;

UiRect topLeft(float width, float height) {
    return UiRect({0.0f, 1.0f}, {0.0f, 1.0f}, {width, height});
}
UiRect topCentre(float width, float height) {
    return UiRect({0.5f, 1.0f}, {0.5f, 1.0f}, {width, height});
}

void text(ObjectBuilder& parent, const char* name, float x, float y, UiRect rect, const std::string& value,
          float size, engine::Colour colour, TextAlign align) {
    parent.child(name, [&](ObjectBuilder& t) {
        t.at(x, y).with<UiRect>(rect);
        t.with<engine::Text>(value, size, colour, align);
    });
}

}  // namespace

void buildQuestPanel(ObjectBuilder& canvas, const panels::PanelArt& art, Language language) {
    const bool english = language == Language::EN;
    canvas.child(QUESTS_OBJECT, [&](ObjectBuilder& root) {
        root.with<UiRect>(UiRect::stretch());
        root.child("QuestPanel", [&](ObjectBuilder& panel) {
            panel.at(6, 8)
                .with<UiRect>(UiRect({0.0f, 0.0f}, {0.0f, 0.0f}, {324, 104}))
                .with<engine::Image>(art.panelDark);
            text(panel, "QuestNum", 12, -8, topLeft(120, 22), "", 15.0f, panels::TEXT_LIGHT,
                 TextAlign::MiddleLeft);
            // Right-aligned up to the list button.
            text(panel, "Progress", 136, -8, topLeft(128, 22), "", 15.0f, panels::GAIN_LIGHT,
                 TextAlign::MiddleRight);
            text(panel, "QuestName", 12, -32, topLeft(250, 28), "", 21.0f, panels::TEXT_LIGHT,
                 TextAlign::MiddleLeft);
            text(panel, "Description", 12, -62, topLeft(250, 38), "", 15.0f, panels::TEXT_LIGHT,
                 TextAlign::UpperLeft);
            panel.child("ViewButton", [&](ObjectBuilder& b) {
                b.at(-8, -8).with<UiRect>(UiRect({1.0f, 1.0f}, {1.0f, 1.0f}, {44, 44}));
                b.with<engine::Image>(art.iconQuest).with<engine::Button>();
            });
        });
        root.child("MaskBoard", [&](ObjectBuilder& mask) {
            mask.inactive().with<UiRect>(UiRect::stretch()).with<engine::Image>(art.mask);
        });
        root.child("AchievementBoard", [&](ObjectBuilder& board) {
            board.inactive().with<UiRect>(UiRect::centred({600, 420})).with<engine::Image>(art.panel);
            board.child("Trophy", [&](ObjectBuilder& t) {
                t.at(0, -42).with<UiRect>(topCentre(96, 96)).with<engine::Image>(art.trophy);
                t.add<FloatingTitle>().zhenFu = 5.0f;
            });
            text(board, "QuestName", 0, -142, topCentre(440, 40), "", 30.0f, panels::TEXT_DARK,
                 TextAlign::MiddleCenter);
            text(board, "Description", 0, -182, topCentre(440, 28), "", 18.0f, panels::GAIN,
                 TextAlign::MiddleCenter);
            text(board, "Con", 0, -212, topCentre(440, 56), "", 18.0f, panels::TEXT_DARK,
                 TextAlign::UpperCenter);
            text(board, "Award", 0, -272, topCentre(440, 30), "", 22.0f, panels::GAIN,
                 TextAlign::MiddleCenter);
            board.child("CloseButton", [&](ObjectBuilder& b) {
                b.at(0, 52)
                    .with<UiRect>(UiRect({0.5f, 0.0f}, {0.5f, 0.0f}, {170, 52}))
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
            list.inactive().with<UiRect>(UiRect::stretch()).with<engine::Image>(art.mask);
            list.child("Panel", [&](ObjectBuilder& panel) {
                panel.with<UiRect>(UiRect::centred({700, 600})).with<engine::Image>(art.panel);
                text(panel, "Title", 0, -62, topCentre(400, 40), english ? "Quests" : "任务", 30.0f,
                     panels::TEXT_DARK, TextAlign::MiddleCenter);
                panel.child("ScrollView", [&](ObjectBuilder& view) {
                    view.at(0, -100).with<UiRect>(topCentre(560, 420));
                    auto& scroll = view.add<engine::ScrollView>();
                    scroll.setHorizontal(false);
                    scroll.setVertical(true);
                    view.child("Content", [&](ObjectBuilder& content) {
                        content.at(0, 0).with<UiRect>(topCentre(560, 420));
                        content.child(std::string(QuestManager::ROW_TEMPLATE_NAME), [&](ObjectBuilder& row) {
                            row.inactive().with<UiRect>(topCentre(550, QuestManager::ROW_HEIGHT - 6));
                            row.with<engine::Image>(art.panelDark, engine::Colour{1.0f, 1.0f, 1.0f, 0.16f});
                            text(row, "Name", 18, -6, topLeft(300, 28), "", 20.0f, panels::TEXT_DARK,
                                 TextAlign::MiddleLeft);
                            text(row, "Description", 18, -36, topLeft(400, 24), "", 15.0f, panels::TEXT_DARK,
                                 TextAlign::MiddleLeft);
                            row.child("Done", [&](ObjectBuilder& d) {
                                d.at(-18, 0).with<UiRect>(UiRect({1.0f, 0.5f}, {1.0f, 0.5f}, {110, 40}));
                                d.with<engine::Text>("", 18.0f, panels::GAIN, TextAlign::MiddleRight);
                            });
                        });
                    });
                    scroll.setContent(&view.object().require("Content").requireComponent<UiRect>());
                });
                panel.child("CloseButton", [&](ObjectBuilder& b) {
                    b.at(-30, -30).with<UiRect>(UiRect({1.0f, 1.0f}, {1.0f, 1.0f}, {48, 48}));
                    b.with<engine::Image>(art.iconClose).with<engine::Button>();
                });
            });
        });
        auto& quests = root.add<QuestManager>();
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
