/*
 * Builds the notice, tutorial and team panels under the canvas as nested child objects. Each
 * builder makes a root, then its children, and adds the controller last, so the children are there
 * for it; NotificationBoardController finds its two by name. What opens later starts inactive, and
 * texts are chosen by language while building. The callbacks borrow locals by reference, which
 * relies on child() running them before it returns.
 */
#include <array>
#include <string>

#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/UiRect.h"
#include "panels/ControlNames.h"
#include "panels/KeysTexts.h"
#include "panels/NotificationBoardController.h"
#include "panels/PanelScenes.h"
#include "panels/SmallPanels.h"
#include "panels/TutorialController.h"

namespace panels {
namespace {

using engine::ObjectBuilder;
using engine::UiRect;

UiRect bottomLeft(float width, float height) {
    return UiRect({0.0f, 0.0f}, {0.0f, 0.0f}, {width, height});
}
// Measured from the middle of the parent's left edge, so at y 0 a notice of height 88 in a root of
// 92 leaves 2 units above and below.
UiRect leftMiddle(float width, float height) {
    return UiRect({0.0f, 0.5f}, {0.0f, 0.5f}, {width, height});
}

// The bottom-right corner's small round buttons.
constexpr float CORNER_BUTTON_X = 982.0f;
// On the 1024 wide reference screen the buttons end at 982 + 38 = 1020, 4 units from the edge.
constexpr float CORNER_BUTTON_SIZE = 38.0f;

void label(ObjectBuilder& button, const std::string& text, float size, engine::Colour colour) {
    button.child("label", [&](ObjectBuilder& l) {
        l.with<UiRect>(UiRect::stretch()).with<engine::Text>(text, size, colour);
    });
}

void notice(ObjectBuilder& root, const char* name, float x, const engine::SpritePtr& picture,
            const std::string& text) {
    root.child(name, [&](ObjectBuilder& n) {
        n.at(x, 0).with<UiRect>(leftMiddle(316, 88)).with<engine::Image>(picture);
        // The picture's icon takes its left quarter; the text sits in the paper to its right.
        n.child("Text", [&](ObjectBuilder& t) {
            t.with<UiRect>(UiRect({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}));
            // The rectangle must be on the object before it can be fetched here. The first inset,
            // 92, clears the icon's quarter of the width, 316 / 4 = 79, by 13 units.
            t.object().requireComponent<UiRect>().setInsets(92, 10, 14, 10);
            t.with<engine::Text>(text, 17.0f, TEXT_DARK);
        });
    });
}

}  // namespace

void buildNotifications(ObjectBuilder& canvas, const PanelArt& art, Language language) {
    const bool english = language == Language::EN;
    canvas.child(NOTIFICATIONS_OBJECT, [&](ObjectBuilder& root) {
        // The root ends at 336 + 640 = 976, 6 units before the corner buttons at 982.
        root.at(336, 8).with<UiRect>(bottomLeft(640, 92));
        // Both names must match the controller's path constants, which onCreated looks up. The
        // government's text starts empty because it is written at each showing, while the
        // organization's is final here. The second notice begins at 324, 8 past the end of the
        // first, and ends at the root's 640.
        notice(root, "GovernmentNotification", 0, art.noticeGovernment, "");
        notice(root, "OrganizationNotification", 324, art.noticeOrganization,
               english ? "An environmental group shut a factory down" : "环保组织关停了一座工厂");
        auto& controller = root.add<NotificationBoardController>();
        controller.fadeTime = 2.0f;
        // setAlpha repaints the text in TextColor, so it gets the colour that notice() used;
        // another one would recolour the text at its first showing.
        controller.TextColor = TEXT_DARK;
    });
}

void buildTutorial(ObjectBuilder& canvas, const PanelArt& art, Language language) {
    const bool english = language == Language::EN;
    // The order must be the same in both languages, since the index also names the buttons, Quick0
    // to Quick3.
    const std::array<std::string, 4> sections =
        english ? std::array<std::string, 4>{"Island", "Controls", "Carbon", "Actors"}
                : std::array<std::string, 4>{"小岛", "操作", "碳排放", "政府与组织"};
    canvas.child(TUTORIAL_OBJECT, [&](ObjectBuilder& root) {
        root.with<UiRect>(UiRect::stretch());
        root.child("TutorialButton", [&](ObjectBuilder& b) {
            b.at(CORNER_BUTTON_X, 58).with<UiRect>(bottomLeft(CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE));
            b.with<engine::Image>(art.iconHelp).with<engine::Button>();
            b.with<engine::Tooltip>(std::string(ControlNames::of(language).tutorial));
        });
        // The page pictures carry their own frame: a mask behind them and a plate for the buttons above.
        root.child("Background", [&](ObjectBuilder& bg) {
            bg.inactive().with<UiRect>(UiRect::stretch()).with<engine::Image>(art.mask);
            bg.child("Strip", [&](ObjectBuilder& f) {
                // Placed to lie behind the quick buttons: it spans 232 to 300 above the centre.
                // RangeBoard's top is at 310 and the row hangs 10 below it, so the 44 high buttons
                // span 250 to 294.
                f.at(0, 266).with<UiRect>(UiRect::centred({820, 68})).with<engine::Image>(art.panelDark);
            });
        });
        root.child("RangeBoard", [&](ObjectBuilder& range) {
            range.with<UiRect>(UiRect::centred({820, 620}));
            range.child("Board", [&](ObjectBuilder& b) {
                // The board's top is at -40 + 260 = 220, 12 units under the strip.
                b.inactive().at(0, -40).with<UiRect>(UiRect::centred({800, 520}));
                // The page is put in when the board opens (pages are loaded only while shown).
                b.with<engine::Image>(engine::SpritePtr{});
            });
            range.child("QuickButtons", [&](ObjectBuilder& row) {
                row.inactive().at(0, -10).with<UiRect>(UiRect({0.5f, 1.0f}, {0.5f, 1.0f}, {800, 56}));
                for (std::size_t i = 0; i < 4; ++i) {
                    row.child("Quick" + std::to_string(i), [&](ObjectBuilder& q) {
                        // The centres are -310, -160, -10 and 140, so the 136 wide buttons stand
                        // 14 apart and the last ends at 208.
                        q.at(-310.0f + 150.0f * static_cast<float>(i), 0)
                            .with<UiRect>(UiRect::centred({136, 44}));
                        q.with<engine::Image>(art.buttonBlue).with<engine::Button>();
                        label(q, sections[i], 18.0f, TEXT_LIGHT);
                    });
                }
                row.child("KeysButton", [&](ObjectBuilder& k) {
                    // Spans 216 to 308, between the last quick button's end at 208 and the page
                    // count's start at 310.
                    k.at(262, 0).with<UiRect>(UiRect::centred({92, 44}));
                    k.with<engine::Image>(art.buttonGreen).with<engine::Button>();
                    label(k, std::string(KeysTexts::of(language).keysButton), 18.0f, TEXT_LIGHT);
                });
                row.child("PagePrinter", [&](ObjectBuilder& p) {
                    p.at(345, 0)
                        .with<UiRect>(UiRect::centred({70, 44}))
                        .with<engine::Text>("1/6", 24.0f, TEXT_LIGHT);
                });
            });
        });
        auto& tutorial = root.add<TutorialController>();
        tutorial.pages = art.tutorialPages;
        tutorial.phonePage = art.tutorialPhonePage;
    });
}

void buildTeamBoard(ObjectBuilder& canvas, const PanelArt& art, Language language) {
    const bool english = language == Language::EN;
    const std::string credits =
        english ? "Design: the Verdalo Island team\nCode: written for this project\n"
                  "Art: drawn by the project's own generator\nSound: synthesised for this project\n\n"
                  "Thank you for playing!"
                : "设计：Verdalo Island 团队\n程序：为本项目编写\n美术：由项目自己的生成器绘制\n"
                  "音效：为本项目合成\n\n感谢游玩！";
    canvas.child(TEAM_OBJECT, [&](ObjectBuilder& root) {
        root.with<UiRect>(UiRect::stretch());
        root.child("TeamButton", [&](ObjectBuilder& b) {
            b.at(CORNER_BUTTON_X, 12).with<UiRect>(bottomLeft(CORNER_BUTTON_SIZE, CORNER_BUTTON_SIZE));
            b.with<engine::Image>(art.iconTeam).with<engine::Button>();
            b.with<engine::Tooltip>(std::string(ControlNames::of(language).team));
        });
        root.child("TeamBoard", [&](ObjectBuilder& board) {
            board.inactive().with<UiRect>(UiRect::stretch()).with<engine::Image>(art.mask);
            board.child("Panel", [&](ObjectBuilder& p) {
                p.with<UiRect>(UiRect::centred({520, 420})).with<engine::Image>(art.panel);
                p.child("Title", [&](ObjectBuilder& t) {
                    t.at(0, -82).with<UiRect>(UiRect({0.5f, 1.0f}, {0.5f, 0.5f}, {440, 56}));
                    t.with<engine::Text>("Verdalo Island", 36.0f, TEXT_DARK).with<FloatingTitle>();
                    // The component is fetched back to set zhenFu, so it must have been added
                    // first.
                    t.object().requireComponent<FloatingTitle>().zhenFu = 4.0f;
                });
                p.child("Credits", [&](ObjectBuilder& t) {
                    t.at(0, -4)
                        .with<UiRect>(UiRect::centred({440, 200}))
                        .with<engine::Text>(credits, 19.0f, TEXT_DARK);
                });
            });
            // A child of the board, not of the panel. Both share one centre, so y -122 still lies
            // inside the panel, whose lower edge is at -210.
            board.child("ReturnButton", [&](ObjectBuilder& b) {
                b.at(0, -122).with<UiRect>(UiRect::centred({160, 52})).with<engine::Image>(art.buttonGreen);
                b.with<engine::Button>();
                label(b, english ? "Back" : "返回", 22.0f, TEXT_LIGHT);
            });
        });
        root.add<TeamShowController>();
    });
}

}  // namespace panels
