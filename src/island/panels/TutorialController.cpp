/*
 * Runs a paged picture board whose state is boardOpened and nowPage, a zero-based index, while the
 * printed number counts from one. The scene references are filled in first, then the first frame
 * hooks up the buttons and reads their normal scale. While the board is open, onFrame turns short
 * clicks into NextPage or CloseBoard, and the quick buttons jump through highlight and
 * PageChangeTo. CloseBoard puts the quick buttons back to normal, which the next OpenBoard relies
 * on.
 */
#include "panels/TutorialController.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

void TutorialController::onCreated() {
    engine::SceneObject& self = sceneObject();
    // A reference already set is kept; just the empty ones are looked up by path. onFirstFrame
    // uses them without a null check, so they have to be filled here.
    if (tutorialBtn == nullptr)
        tutorialBtn = &self.require(TUTORIAL_BUTTON_PATH).requireComponent<engine::Button>();
    if (background == nullptr) background = &self.require(BACKGROUND_PATH);
    if (rangeBoard == nullptr) rangeBoard = &self.require(RANGE_BOARD_PATH);
    if (board == nullptr) board = &self.require(BOARD_PATH);
    if (btnParent == nullptr) btnParent = &self.require(BUTTON_PARENT_PATH);
    for (std::size_t i = 0; i < quickBtn.size(); ++i) {
        if (quickBtn[i] == nullptr)
            quickBtn[i] = &self.require(QUICK_BUTTON_PATHS[i]).requireComponent<engine::Button>();
    }
    if (pagePrinter == nullptr)
        pagePrinter = &self.require(PAGE_PRINTER_PATH).requireComponent<engine::Text>();
}

void TutorialController::onFirstFrame() {
    tutorialBtn->onClick().addListener([this] { OpenBoard(); });
    boardOpened = false;
    // On Android the third page is swapped for the phone's picture, provided the list is that long
    // and such a picture was given.
    if (platform().isAndroid() && pages.size() > 2 && !phonePage.empty()) pages[2] = phonePage;
    // The first quick button's scale stands for all four and replaces the defaults of both scale
    // fields.
    littleTrans = quickBtn[0]->sceneObject().localScale();
    largerTrans = littleTrans * LARGER_SCALE_FACTOR;
    for (std::size_t k = 0; k < quickBtn.size(); ++k) {
        quickBtn[k]->onClick().addListener([this, k] {
            highlight(k);
            PageChangeTo(QUICK_PAGES[k]);
        });
    }
    if (keysBtn == nullptr) {
        if (engine::SceneObject* found = sceneObject().find(KEYS_BUTTON_PATH))
            keysBtn = found->getComponent<engine::Button>();
    }
    if (keysBtn != nullptr) {
        // Decided once: openKeys has to be set before the first frame for the button to show.
        keysBtn->sceneObject().setActive(static_cast<bool>(openKeys));
        keysBtn->onClick().addListener([this] {
            CloseBoard();
            if (openKeys) openKeys();
        });
    }
}

void TutorialController::toggle() {
    if (boardOpened) {
        CloseBoard();
    } else {
        OpenBoard();
    }
}

void TutorialController::play(int effect) const {
    if (effectPlayer != nullptr) effectPlayer->AudioPlay(effect);
}

void TutorialController::printPage(int shownNumber) {
    pagePrinter->setText(std::to_string(shownNumber) + "/" + std::to_string(pageCount()));
}

void TutorialController::showPage(int page) {
    if (page < 0 || page >= pageCount()) return;
    board->requireComponent<engine::Image>().setSprite(pages[static_cast<std::size_t>(page)].get());
}

void TutorialController::highlight(std::size_t k) {
    const engine::Vec3 position = quickBtn[k]->sceneObject().localPosition();
    for (engine::Button* button : quickBtn) {
        // Buttons are matched by position, not by index. The matching one grows and stops
        // reacting, so the section being shown cannot be chosen again.
        const bool same = button->sceneObject().localPosition() == position;
        button->sceneObject().setLocalScale(same ? largerTrans : littleTrans);
        button->setInteractable(!same);
    }
}

void TutorialController::OpenBoard() {
    boardOpened = true;
    openedFrame = time().frameCount();
    board->setActive(true);
    background->setActive(true);
    btnParent->setActive(true);
    nowPage = 0;
    printPage(1);
    // Touches the first button alone, as the board starts on page 0 and CloseBoard has reset the
    // others.
    quickBtn[0]->sceneObject().setLocalScale(largerTrans);
    quickBtn[0]->setInteractable(false);
    showPage(0);
}

void TutorialController::CloseBoard() {
    play(PAGE_TURN_EFFECT);
    boardOpened = false;
    // Forgets a press still held down, so that its release after a reopening does not count as a
    // click.
    mouseDown = false;
    board->setActive(false);
    // The page's picture goes with it.
    board->requireComponent<engine::Image>().setSprite(nullptr);
    background->setActive(false);
    btnParent->setActive(false);
    for (engine::Button* button : quickBtn) {
        button->sceneObject().setLocalScale(littleTrans);
        button->setInteractable(true);
    }
}

void TutorialController::NextPage() {
    // With 6 pages, turning on from index 5 closes the board; with no pages the first turn does.
    if (nowPage >= pageCount() - 1) {
        CloseBoard();
        return;
    }
    play(PAGE_TURN_EFFECT);
    printPage(nowPage + 2);
    nowPage += 1;
    // Pages 0 and 1 belong to the first button, 2 to the second, 3 to the third and the rest to
    // the last. This has to agree with QUICK_PAGES when pages are added or moved.
    if (nowPage <= 1) {
        highlight(0);
    } else if (nowPage == 2) {
        highlight(1);
    } else if (nowPage == 3) {
        highlight(2);
    } else {
        highlight(3);
    }
    showPage(nowPage);
}

void TutorialController::PageChangeTo(int pageTo) {
    play(JUMP_EFFECT);
    nowPage = pageTo;
    printPage(pageTo + 1);
    showPage(pageTo);
}

void TutorialController::onFrame(double /*deltaSeconds*/) {
    if (!boardOpened || time().frameCount() == openedFrame) return;
    const engine::Input& in = input();
    // Press and release are tested one after the other, not as alternatives, so a click that
    // begins and ends within one frame still counts.
    if (in.wasMouseButtonPressed(engine::MouseButton::Left) && !mouseDown) {
        mouseDown = true;
        mouseDownTime = time().time();
    }
    // Only a press timed while the board was open ends in a click.
    if (in.wasMouseButtonReleased(engine::MouseButton::Left) && mouseDown) {
        mouseDown = false;
        // A drag over the board turns no page either.
        if (time().time() - mouseDownTime < mouseClickTime && in.pressMayClick()) {
            const engine::Vec2 pointer = in.pointerPosition();
            // A click inside the range but beside the page does nothing, which leaves room for the
            // quick buttons there.
            if (!rangeBoard->requireComponent<engine::UiRect>().containsScreenPoint(pointer)) {
                CloseBoard();
            } else if (board->requireComponent<engine::UiRect>().containsScreenPoint(pointer)) {
                NextPage();
            }
        }
    }
}
