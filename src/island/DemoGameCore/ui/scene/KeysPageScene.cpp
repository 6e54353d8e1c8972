/*
 * Builds the keys page and the access page of the settings, two panels of the same size that start
 * inactive. Rows are laid out downwards from the top of the panel's paper, and the bottom buttons
 * are set from its lower edge. Object names come from the constants of KeysPage and AccessPage, so
 * a change of the tree here must keep to them. Each page gets its controller component last, when
 * its children exist, together with the sprites it needs.
 */
#include "DemoGameCore/ui/scene/KeysPageScene.h"

#include "DemoGameCore/ui/scene/SettingsPageScene.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "panels/AccessPage.h"
#include "panels/KeysPage.h"

namespace {

using uikit::centred;

// As the panel is placed by its centre, these edges count from there with y upwards. The insets
// may differ from side to side, so the paper's middle need not be at 0.
const uikit::Insets PAPER = uikit::panelPaper(SETTINGS_PAGE_WIDTH, SETTINGS_PAGE_HEIGHT);
const float PAPER_LEFT = -SETTINGS_PAGE_WIDTH / 2 + PAPER.left;
const float PAPER_RIGHT = SETTINGS_PAGE_WIDTH / 2 - PAPER.right;
const float PAPER_TOP = SETTINGS_PAGE_HEIGHT / 2 - PAPER.top;
const float PAPER_BOTTOM = -SETTINGS_PAGE_HEIGHT / 2 + PAPER.bottom;
const float PAPER_WIDTH = PAPER_RIGHT - PAPER_LEFT;

constexpr float TITLE_HEIGHT = 36.0f;
constexpr float BOTTOM_HEIGHT = 42.0f;
constexpr float BOTTOM_BUTTON_WIDTH = 150.0f;
// The actions in two columns.
constexpr int ROWS_PER_COLUMN = 8;
// Leaves 2 between rows of height 32.
constexpr float KEY_ROW_STEP = 34.0f;
constexpr float KEY_ROW_HEIGHT = 32.0f;
constexpr float COLUMN_GAP = 10.0f;
constexpr float KEY_WIDTH = 82.0f;
constexpr float LABEL_FONT = 16.0f;
constexpr float KEPT_HEIGHT = 44.0f;
constexpr float MESSAGE_HEIGHT = 28.0f;

// The part both pages share: frame, picture and title. The page stays hidden until something
// activates it.
void page(engine::ObjectBuilder& page, engine::Resources& r, std::string_view title) {
    page.inactive();
    uikit::place(page, centred(SETTINGS_PAGE_WIDTH, SETTINGS_PAGE_HEIGHT));
    page.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
    uikit::text(page, std::string(title), centred(PAPER_WIDTH, TITLE_HEIGHT, 0, PAPER_TOP - TITLE_HEIGHT / 2),
                28);
}

}  // namespace

void buildKeysPage(engine::ObjectBuilder& parent, engine::Resources& r, const std::string& name) {
    const engine::SpritePtr keySprite = uikit::sprite(r, assets::UI_BUTTON_GRAY);
    parent.child(name, [&](engine::ObjectBuilder& keys) {
        page(keys, r, KeysPage::TITLE);
        const float columnWidth = (PAPER_WIDTH - COLUMN_GAP) / 2;
        // The label gets what the key button and a gap of 6 leave of the column.
        const float labelWidth = columnWidth - KEY_WIDTH - 6.0f;
        const float top = PAPER_TOP - TITLE_HEIGHT - 6.0f;
        for (int i = 0; i < KeysPage::ROW_COUNT; ++i) {
            const int column = i / ROWS_PER_COLUMN;
            const int line = i % ROWS_PER_COLUMN;
            const float x =
                PAPER_LEFT + columnWidth / 2 + static_cast<float>(column) * (columnWidth + COLUMN_GAP);
            const float y = top - KEY_ROW_HEIGHT / 2 - KEY_ROW_STEP * static_cast<float>(line);
            keys.child(
                std::string(KeysPage::ROW_PREFIX) + std::to_string(i), [&](engine::ObjectBuilder& row) {
                    uikit::place(row, centred(columnWidth, KEY_ROW_HEIGHT, x, y));
                    // Inside a row positions count from the row's centre: the label begins at its
                    // left edge, the key ends at its right edge.
                    uikit::text(row, std::string(KeysPage::ROW_LABEL),
                                centred(labelWidth, KEY_ROW_HEIGHT, -columnWidth / 2 + labelWidth / 2, 0),
                                LABEL_FONT, assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleLeft);
                    uikit::button(row, std::string(KeysPage::ROW_KEY),
                                  centred(KEY_WIDTH, KEY_ROW_HEIGHT, columnWidth / 2 - KEY_WIDTH / 2, 0),
                                  keySprite, 16, false);
                });
        }
        // Reserves the full eight lines (8 × 34 = 272) whatever ROW_COUNT is, so the texts below
        // stay put when actions are added within the two columns.
        const float keptY = top - KEY_ROW_STEP * ROWS_PER_COLUMN - KEPT_HEIGHT / 2;
        uikit::text(keys, std::string(KeysPage::KEPT_KEYS), centred(PAPER_WIDTH, KEPT_HEIGHT, 0, keptY), 15);
        uikit::text(keys, std::string(KeysPage::MESSAGE),
                    centred(PAPER_WIDTH, MESSAGE_HEIGHT, 0, keptY - KEPT_HEIGHT / 2 - MESSAGE_HEIGHT / 2), 16,
                    assets::TEXT_DARK_COLOR);
        // Set from the lower edge, independent of the rows; taller rows or texts above would run
        // into these buttons.
        const float bottomY = PAPER_BOTTOM + BOTTOM_HEIGHT / 2;
        uikit::button(
            keys, std::string(KeysPage::RETURN_BUTTON),
            centred(BOTTOM_BUTTON_WIDTH, BOTTOM_HEIGHT, PAPER_LEFT + BOTTOM_BUTTON_WIDTH / 2, bottomY),
            uikit::sprite(r, assets::UI_BUTTON_ORANGE), 20, false);
        uikit::button(
            keys, std::string(KeysPage::DEFAULTS_BUTTON),
            centred(BOTTOM_BUTTON_WIDTH, BOTTOM_HEIGHT, PAPER_RIGHT - BOTTOM_BUTTON_WIDTH / 2, bottomY),
            keySprite, 20, false);
        auto& controller = keys.add<KeysPage>();
        // The same sprite the keys were built with, next to a green one for the waiting state.
        controller.keySprite = keySprite;
        controller.waitingSprite = uikit::sprite(r, assets::UI_BUTTON_GREEN);
    });
}

void buildAccessPage(engine::ObjectBuilder& parent, engine::Resources& r, const std::string& name) {
    const engine::SpritePtr off = uikit::sprite(r, assets::UI_BUTTON_GRAY);
    parent.child(name, [&](engine::ObjectBuilder& access) {
        page(access, r, AccessPage::TITLE);
        constexpr float ROW_STEP = 46.0f;
        constexpr float ROW_HEIGHT = 38.0f;
        constexpr float TEXT_SIZE_WIDTH = 88.0f;
        constexpr float TOGGLE_WIDTH = 128.0f;
        const float top = PAPER_TOP - TITLE_HEIGHT - 10.0f;
        // Three size buttons and their two gaps of 6 take 276 at the right. The rows with a single
        // toggle use the same label width, so the labels line up and the toggle's 128 fits easily.
        const float labelWidth = PAPER_WIDTH - 3 * TEXT_SIZE_WIDTH - 12.0f;
        for (std::size_t i = 0; i < AccessPage::ROWS.size(); ++i) {
            const float y = top - ROW_HEIGHT / 2 - ROW_STEP * static_cast<float>(i);
            access.child(std::string(AccessPage::ROWS[i]), [&](engine::ObjectBuilder& row) {
                // Uses the middle of the paper rather than 0, because unequal insets would shift
                // it.
                uikit::place(row, centred(PAPER_WIDTH, ROW_HEIGHT, (PAPER_LEFT + PAPER_RIGHT) / 2, y));
                uikit::text(row, std::string(AccessPage::ROW_LABEL),
                            centred(labelWidth, ROW_HEIGHT, -PAPER_WIDTH / 2 + labelWidth / 2, 0), 20,
                            assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleLeft);
                // The position in AccessPage::ROWS decides the controls: row 0 has the text sizes,
                // row 1 the colour-blind toggle, and a later one the reduced-motion toggle.
                // Reordering ROWS means changing these tests.
                if (i == 0) {
                    for (std::size_t k = 0; k < AccessPage::TEXT_SIZE_BUTTONS.size(); ++k) {
                        const std::string_view path = AccessPage::TEXT_SIZE_BUTTONS[k];
                        // Counts from the right: k = 2 touches the paper's right edge, and k = 1
                        // and k = 0 lie 94 and 188 further left. 2 - k is unsigned, so a fourth
                        // button would wrap round to a huge offset.
                        const float x = PAPER_WIDTH / 2 - TEXT_SIZE_WIDTH / 2 -
                                        static_cast<float>(2 - k) * (TEXT_SIZE_WIDTH + 6);
                        // The constant is a path, while the child needs only its last part: "a/b"
                        // gives "b". Without a slash rfind() returns npos, adding 1 wraps to 0,
                        // and the whole text is used.
                        uikit::button(row, std::string(path.substr(path.rfind('/') + 1)),
                                      centred(TEXT_SIZE_WIDTH, ROW_HEIGHT, x, 0), off, 17, false);
                    }
                } else {
                    const std::string_view path =
                        i == 1 ? AccessPage::COLOUR_BLIND_BUTTON : AccessPage::REDUCED_MOTION_BUTTON;
                    uikit::button(row, std::string(path.substr(path.rfind('/') + 1)),
                                  centred(TOGGLE_WIDTH, ROW_HEIGHT, PAPER_WIDTH / 2 - TOGGLE_WIDTH / 2, 0),
                                  off, 17, false);
                }
            });
        }
        uikit::button(access, std::string(AccessPage::RETURN_BUTTON),
                      centred(BOTTOM_BUTTON_WIDTH, BOTTOM_HEIGHT, PAPER_LEFT + BOTTOM_BUTTON_WIDTH / 2,
                              PAPER_BOTTOM + BOTTOM_HEIGHT / 2),
                      uikit::sprite(r, assets::UI_BUTTON_ORANGE), 20, false);
        auto& controller = access.add<AccessPage>();
        // The choices above were all built with the off sprite, so showing which are on is left to
        // the controller, which gets both sprites.
        controller.onSprite = uikit::sprite(r, assets::UI_BUTTON_GREEN);
        controller.offSprite = off;
    });
}
