#include "DemoGameCore/ui/scene/SettingsPageScene.h"

#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "panels/SettingsPage.h"

namespace {

using uikit::centred;

constexpr float ROW_TOP = 162.0f;
constexpr float ROW_STEP = 46.0f;
constexpr float ROW_WIDTH = 500.0f;
constexpr float ROW_HEIGHT = 44.0f;
// Captions fill the left half of a row, controls the right half.
constexpr float LABEL_X = -125.0f;
constexpr float CONTROL_X = 125.0f;

std::string leaf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

void row(engine::ObjectBuilder& page, std::size_t index,
         const std::function<void(engine::ObjectBuilder&)>& control) {
    const float y = ROW_TOP - ROW_STEP * static_cast<float>(index);
    page.child(std::string(SettingsPage::ROWS[index]), [&](engine::ObjectBuilder& r) {
        uikit::place(r, centred(ROW_WIDTH, ROW_HEIGHT, 0, y));
        uikit::text(r, std::string(SettingsPage::ROW_LABEL), centred(240, ROW_HEIGHT, LABEL_X, 0), 22,
                    assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleLeft);
        control(r);
    });
}

}  // namespace

void buildSettingsPage(engine::ObjectBuilder& parent, engine::Resources& r, const std::string& name) {
    const engine::SpritePtr button = uikit::sprite(r, assets::UI_BUTTON_GRAY);
    parent.child(name, [&](engine::ObjectBuilder& page) {
        page.inactive();
        uikit::place(page, centred(SETTINGS_PAGE_WIDTH, SETTINGS_PAGE_HEIGHT));
        page.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
        uikit::text(page, std::string(SettingsPage::TITLE), centred(400, 44, 0, 210), 30);
        row(page, 0, [&](engine::ObjectBuilder& o) {
            uikit::slider(o, leaf(SettingsPage::MUSIC_SLIDER), centred(210, 22, CONTROL_X, 0), r);
        });
        row(page, 1, [&](engine::ObjectBuilder& o) {
            uikit::slider(o, leaf(SettingsPage::EFFECT_SLIDER), centred(210, 22, CONTROL_X, 0), r);
        });
        auto pair = [&](engine::ObjectBuilder& o, const std::array<std::string_view, 2>& names) {
            uikit::button(o, leaf(names[0]), centred(116, 40, CONTROL_X - 61, 0), button, 20, false);
            uikit::button(o, leaf(names[1]), centred(116, 40, CONTROL_X + 61, 0), button, 20, false);
        };
        auto toggle = [&](engine::ObjectBuilder& o, std::string_view path) {
            uikit::button(o, leaf(path), centred(116, 40, CONTROL_X + 61, 0), button, 20, false);
        };
        row(page, 2, [&](engine::ObjectBuilder& o) { pair(o, SettingsPage::LANGUAGE_BUTTONS); });
        row(page, 3, [&](engine::ObjectBuilder& o) { toggle(o, SettingsPage::INVERT_X_BUTTON); });
        row(page, 4, [&](engine::ObjectBuilder& o) { toggle(o, SettingsPage::INVERT_Y_BUTTON); });
        row(page, 5, [&](engine::ObjectBuilder& o) { pair(o, SettingsPage::NUMBER_BUTTONS); });
        row(page, 6, [&](engine::ObjectBuilder& o) { toggle(o, SettingsPage::FULLSCREEN_BUTTON); });
        row(page, 7, [&](engine::ObjectBuilder& o) { toggle(o, SettingsPage::OFFLINE_BUTTON); });
        uikit::text(page, std::string(SettingsPage::LANGUAGE_HINT), centred(480, 28, 0, -200), 18);
        uikit::button(page, std::string(SettingsPage::RETURN_BUTTON), centred(180, 48, 0, -238),
                      uikit::sprite(r, assets::UI_BUTTON_ORANGE), 22, false);
        auto& controller = page.add<SettingsPage>();
        controller.onSprite = uikit::sprite(r, assets::UI_BUTTON_GREEN);
        controller.offSprite = button;
    });
}
