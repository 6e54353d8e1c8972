/*
 * Sets up a simulated game with a UI around it for the panel tests and offers helpers for carbon,
 * click points and screenshots. start() comes first, since the helpers use the game and scene it
 * creates.
 */
#include "PanelTestFixture.h"

#include "DemoGameCore/logic/Identifiers.h"
#include "engine/ui/UiRect.h"
#include "gamelib/resource/StorageManager.h"

namespace panelstest {

void PanelTest::start(const std::function<void(engine::ObjectBuilder&, const panels::PanelArt&)>& fill,
                      Language language) {
    game = std::make_unique<SimGame>(11, sink, sink, false, std::nullopt, language);
    game->saveHandler->gameplayLoadOrStarter(0);
    // A chain of pointers: screen points to fakeGame, which points to the gameplay owned by game,
    // so they are filled in this order.
    fakeGame = FakeGame{game->gameplay.get()};
    screen = FakePlayScreen{&fakeGame, GameArea::AREA_SINGLE, &audio};
    // Set before buildUi(), so the font is there when fill creates the texts.
    app().resources().setDefaultFont(
        app().resources().font({"fonts/wqy-microhei.ttc", enginetest::SYSTEM_FONT}));
    buildUi([this, fill, language](engine::ObjectBuilder& canvas) {
        const panels::PanelArt art = panels::loadPanelArt(app().resources(), language);
        fill(canvas, art);
    });
}

void PanelTest::setCarbon(int64_t amount) {
    StorageManager& storage = *context().storageManager;
    // The storage accepts only a difference: going from 15,000 to 20,000 adds 5,000, and a lower
    // target gives a negative change.
    const int64_t now = storage.getResourceNumOrZero(ResourceType::CARBON);
    storage.modifyAllResourceNum(ResourceAmountMap{{ResourceType::CARBON, amount - now}}, true);
}

engine::Vec2 PanelTest::centreOf(const std::string& path) {
    const engine::ScreenRect rect = component<engine::UiRect>(path).screenRect();
    return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}

std::filesystem::path PanelTest::saveScreenshot(const std::string& name) {
    const auto file = std::filesystem::path(VERDALO_TEST_OUTPUT_DIR) / "panels" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    app().saveFramePng(file);
    return file;
}

}  // namespace panelstest
