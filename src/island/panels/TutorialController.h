#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "Map/MapInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/render/LazySprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The tutorial board: opened by its button, leafed through by clicks on the page, closed by a click
// outside its range or by turning past the last page; four quick buttons jump to its sections.
class TutorialController : public engine::Component {
public:
    static constexpr std::string_view TUTORIAL_BUTTON_PATH = "TutorialButton";
    static constexpr std::string_view BACKGROUND_PATH = "Background";
    static constexpr std::string_view RANGE_BOARD_PATH = "RangeBoard";
    static constexpr std::string_view BOARD_PATH = "RangeBoard/Board";
    static constexpr std::string_view BUTTON_PARENT_PATH = "RangeBoard/QuickButtons";
    static constexpr std::array<std::string_view, 4> QUICK_BUTTON_PATHS = {
        "RangeBoard/QuickButtons/Quick0", "RangeBoard/QuickButtons/Quick1", "RangeBoard/QuickButtons/Quick2",
        "RangeBoard/QuickButtons/Quick3"};
    static constexpr std::string_view PAGE_PRINTER_PATH = "RangeBoard/QuickButtons/PagePrinter";
    // Closes the tutorial and opens the keys page (when the scene gives one).
    static constexpr std::string_view KEYS_BUTTON_PATH = "RangeBoard/QuickButtons/KeysButton";
    // The page each quick button leads to.
    static constexpr std::array<int, 4> QUICK_PAGES = {0, 2, 3, 4};
    static constexpr int PAGE_TURN_EFFECT = 2;
    static constexpr int JUMP_EFFECT = 1;
    static constexpr float LARGER_SCALE_FACTOR = 1.2f;

    template <class PlayScreen>
    void postTemplateInitialization(PlayScreen& parent) {
        effectPlayer = parent.audioManager;
    }

    Map::IEffectPlayer* effectPlayer = nullptr;
    // The keys page, opened by the keys button; empty: the button is hidden.
    std::function<void()> openKeys;

    bool isOpen() const { return boardOpened; }
    // The tutorial key and Escape: open it, or close it.
    void toggle();

    // Scene values.
    // Loaded when shown: the board's image holds the one page shown, and lets go of it on closing.
    std::vector<engine::LazySprite> pages;
    engine::LazySprite phonePage;
    engine::Button* tutorialBtn = nullptr;
    engine::SceneObject* board = nullptr;
    engine::SceneObject* background = nullptr;
    engine::SceneObject* rangeBoard = nullptr;
    std::array<engine::Button*, 4> quickBtn{};
    engine::SceneObject* btnParent = nullptr;
    engine::Text* pagePrinter = nullptr;
    engine::Button* keysBtn = nullptr;

    float mouseClickTime = 0.2f;
    // The normal and the enlarged scale of a quick button.
    engine::Vec2 littleTrans{1.0f, 1.0f};
    engine::Vec2 largerTrans{1.2f, 1.2f};
    bool mouseDown = false;
    double mouseDownTime = 0.0;
    int nowPage = 0;
    bool boardOpened = false;

    int pageCount() const { return static_cast<int>(pages.size()); }

protected:
    void onCreated() override;
    void onFirstFrame() override;
    void onFrame(double deltaSeconds) override;

private:
    void OpenBoard();
    void CloseBoard();
    void NextPage();
    void PageChangeTo(int pageTo);
    void highlight(std::size_t k);
    void showPage(int page);
    void printPage(int shownNumber);
    void play(int effect) const;

    // The press that opened the board must not also count as a click on it.
    std::int64_t openedFrame = -1;
};
