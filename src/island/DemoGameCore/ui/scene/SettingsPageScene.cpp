/*
 * Lays out the settings page as a title, a column of equal rows and a bottom line, all measured
 * from the paper edges of the panel. Each row is made by one helper that places the caption and
 * then calls a function for the controls: a slider, one button or two. The constants above the
 * builder are derived from one another, so captions, sliders and buttons line up across rows
 * without numbers of their own. The page starts hidden, and its controller gets the two pictures
 * that tell a chosen button from an ordinary one.
 */
#include "DemoGameCore/ui/scene/SettingsPageScene.h"

#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "panels/SettingsPage.h"

namespace {

using uikit::centred;

// Everything lies on the paper, inside the frame of the stretched panel picture.
const uikit::Insets PAPER = uikit::panelPaper(SETTINGS_PAGE_WIDTH, SETTINGS_PAGE_HEIGHT);
// These constants are worked out from the ones before them, in order of declaration, so each has
// to stay below those it reads.
const float PAPER_LEFT = -SETTINGS_PAGE_WIDTH / 2 + PAPER.left;
const float PAPER_RIGHT = SETTINGS_PAGE_WIDTH / 2 - PAPER.right;
const float PAPER_TOP = SETTINGS_PAGE_HEIGHT / 2 - PAPER.top;
const float PAPER_BOTTOM = -SETTINGS_PAGE_HEIGHT / 2 + PAPER.bottom;

constexpr float TITLE_HEIGHT = 36.0f;
// A step of 35 with a height of 33 leaves 2 units between rows. The rows and the bottom line share
// the height of the paper, so a larger step or another row must leave the lowest 42 units free.
constexpr float ROW_STEP = 35.0f;
constexpr float ROW_HEIGHT = 33.0f;
constexpr float BUTTON_WIDTH = 128.0f;
constexpr float BUTTON_GAP = 6.0f;
constexpr float BUTTON_FONT = 17.0f;
constexpr float SLIDER_WIDTH = 220.0f;
// The handle is 36 wide and reaches half its width past either end of the track.
constexpr float SLIDER_OVERHANG = 18.0f;
constexpr float BOTTOM_HEIGHT = 42.0f;
constexpr float BACK_WIDTH = 150.0f;

const float ROW_WIDTH = PAPER_RIGHT - PAPER_LEFT;
const float ROW_TOP = PAPER_TOP - TITLE_HEIGHT - 4.0f;
// Controls sit at the rows' right end, captions fill what is left on their left.
const float RIGHT_BUTTON_X = ROW_WIDTH / 2 - BUTTON_WIDTH / 2;
// One button and one gap to the left of the right column, which is 134 units.
const float LEFT_BUTTON_X = RIGHT_BUTTON_X - BUTTON_WIDTH - BUTTON_GAP;
// The caption gives up 2 x 128 + 2 x 6 = 268 units at the right, so it ends one gap before the
// left button, even in rows that have only the right one.
const float LABEL_WIDTH = ROW_WIDTH - 2 * BUTTON_WIDTH - 2 * BUTTON_GAP;
// The overhang is kept free at the right, so the handle at full value ends flush with the row. At
// zero it reaches 18 + 220 + 18 = 256 units from the right end, still clear of the caption, which
// stops at 268.
const float SLIDER_X = ROW_WIDTH / 2 - SLIDER_OVERHANG - SLIDER_WIDTH / 2;

std::string leaf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// The index sets the height of the row and, when no name is given, also picks its name from
// SettingsPage::ROWS. The order of that list and the indexes passed by the builder have to change
// together.
void row(engine::ObjectBuilder& page, std::size_t index,
         const std::function<void(engine::ObjectBuilder&)>& control, std::string_view name = {}) {
    const float y = ROW_TOP - ROW_HEIGHT / 2 - ROW_STEP * static_cast<float>(index);
    // ROWS is read only when no name is given. The extra row relies on this: its index is
    // ROWS.size(), one past the last entry.
    page.child(std::string(name.empty() ? SettingsPage::ROWS[index] : name), [&](engine::ObjectBuilder& r) {
        uikit::place(r, centred(ROW_WIDTH, ROW_HEIGHT, (PAPER_LEFT + PAPER_RIGHT) / 2, y));
        uikit::text(r, std::string(SettingsPage::ROW_LABEL),
                    centred(LABEL_WIDTH, ROW_HEIGHT, -ROW_WIDTH / 2 + LABEL_WIDTH / 2, 0), 20,
                    assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleLeft);
        control(r);
    });
}

// The keys page and the access page, below the other rows.
void moreRow(engine::ObjectBuilder& page, const engine::SpritePtr& button) {
    // Using ROWS.size() as the index puts this row directly under the listed ones, and it moves
    // down when the list grows.
    row(
        page, SettingsPage::ROWS.size(),
        [&](engine::ObjectBuilder& o) {
            uikit::button(o, leaf(SettingsPage::KEYS_BUTTON),
                          centred(BUTTON_WIDTH, ROW_HEIGHT, LEFT_BUTTON_X, 0), button, BUTTON_FONT, false);
            uikit::button(o, leaf(SettingsPage::ACCESS_BUTTON),
                          centred(BUTTON_WIDTH, ROW_HEIGHT, RIGHT_BUTTON_X, 0), button, BUTTON_FONT, false);
        },
        SettingsPage::MORE_ROW);
}

}  // namespace

void buildSettingsPage(engine::ObjectBuilder& parent, engine::Resources& r, const std::string& name) {
    // One picture serves as the first look of the setting buttons and as the controller's
    // offSprite, so a button looks switched off until the controller changes it.
    const engine::SpritePtr button = uikit::sprite(r, assets::UI_BUTTON_GRAY);
    parent.child(name, [&](engine::ObjectBuilder& page) {
        page.inactive();
        uikit::place(page, centred(SETTINGS_PAGE_WIDTH, SETTINGS_PAGE_HEIGHT));
        page.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
        uikit::text(page, std::string(SettingsPage::TITLE),
                    centred(ROW_WIDTH, TITLE_HEIGHT, 0, PAPER_TOP - TITLE_HEIGHT / 2), 28);
        row(page, 0, [&](engine::ObjectBuilder& o) {
            uikit::slider(o, leaf(SettingsPage::MUSIC_SLIDER), centred(SLIDER_WIDTH, 22, SLIDER_X, 0), r);
        });
        row(page, 1, [&](engine::ObjectBuilder& o) {
            uikit::slider(o, leaf(SettingsPage::EFFECT_SLIDER), centred(SLIDER_WIDTH, 22, SLIDER_X, 0), r);
        });
        // The first name of a pair goes to the left button and the second to the right, so the
        // order inside the SettingsPage arrays decides what the player sees.
        auto pair = [&](engine::ObjectBuilder& o, const std::array<std::string_view, 2>& names) {
            uikit::button(o, leaf(names[0]), centred(BUTTON_WIDTH, ROW_HEIGHT, LEFT_BUTTON_X, 0), button,
                          BUTTON_FONT, false);
            uikit::button(o, leaf(names[1]), centred(BUTTON_WIDTH, ROW_HEIGHT, RIGHT_BUTTON_X, 0), button,
                          BUTTON_FONT, false);
        };
        // A single switch uses the right column, in line with the second button of the pairs.
        auto toggle = [&](engine::ObjectBuilder& o, std::string_view path) {
            uikit::button(o, leaf(path), centred(BUTTON_WIDTH, ROW_HEIGHT, RIGHT_BUTTON_X, 0), button,
                          BUTTON_FONT, false);
        };
        row(page, 2, [&](engine::ObjectBuilder& o) { pair(o, SettingsPage::LANGUAGE_BUTTONS); });
        row(page, 3, [&](engine::ObjectBuilder& o) { toggle(o, SettingsPage::INVERT_X_BUTTON); });
        row(page, 4, [&](engine::ObjectBuilder& o) { toggle(o, SettingsPage::INVERT_Y_BUTTON); });
        row(page, 5, [&](engine::ObjectBuilder& o) { pair(o, SettingsPage::NUMBER_BUTTONS); });
        row(page, 6, [&](engine::ObjectBuilder& o) { toggle(o, SettingsPage::FULLSCREEN_BUTTON); });
        row(page, 7, [&](engine::ObjectBuilder& o) { toggle(o, SettingsPage::OFFLINE_BUTTON); });
        row(page, 8, [&](engine::ObjectBuilder& o) { pair(o, SettingsPage::QUEST_TEXT_BUTTONS); });
        moreRow(page, button);
        // The bottom line: the return button on the left, the language hint beside it.
        const float bottomY = PAPER_BOTTOM + BOTTOM_HEIGHT / 2;
        // The hint takes the width left by the return button and a gap of 10, and is aligned to
        // the right edge of the paper.
        const float hintWidth = ROW_WIDTH - BACK_WIDTH - 10.0f;
        uikit::button(page, std::string(SettingsPage::RETURN_BUTTON),
                      centred(BACK_WIDTH, BOTTOM_HEIGHT, PAPER_LEFT + BACK_WIDTH / 2, bottomY),
                      uikit::sprite(r, assets::UI_BUTTON_ORANGE), 20, false);
        uikit::text(page, std::string(SettingsPage::LANGUAGE_HINT),
                    centred(hintWidth, BOTTOM_HEIGHT, PAPER_RIGHT - hintWidth / 2, bottomY), 16,
                    assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleRight);
        auto& controller = page.add<SettingsPage>();
        controller.onSprite = uikit::sprite(r, assets::UI_BUTTON_GREEN);
        controller.offSprite = button;
    });
}
