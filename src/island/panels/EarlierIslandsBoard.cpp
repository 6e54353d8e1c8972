/*
 * Lists restore points in a fixed set of row objects that are refilled for each page. show() takes
 * over the rows, sets the texts and goes to page 0; showPage() then maps the page's slice of rows
 * onto the row objects. The row listeners are added once and work out their entry from page_ when
 * clicked, so turning a page needs no rewiring. find() runs before the elements are used and does
 * its work a single time.
 */
#include "panels/EarlierIslandsBoard.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "panels/TextFit.h"

void EarlierIslandsBoard::find() {
    if (found) return;
    engine::SceneObject& root = sceneObject();
    title = &root.require(TITLE).requireComponent<engine::Text>();
    empty = &root.require(EMPTY).requireComponent<engine::Text>();
    pageText = &root.require(PAGE).requireComponent<engine::Text>();
    for (std::size_t i = 0; i < ROWS; ++i) {
        engine::SceneObject& row = root.require(std::string(ROW_PREFIX) + std::to_string(i));
        rowObjects[i] = &row;
        rowTexts[i] = &row.require(ROW_TEXT).requireComponent<engine::Text>();
        // Kept from before any shrinking, so each new line is fitted from the full size and not
        // from what a longer line left behind.
        rowFontSizes[i] = rowTexts[i]->fontSize();
        rowButtons[i] = &row.require(ROW_BUTTON).requireComponent<engine::Button>();
        rowButtons[i]->onClick().addListener([this, i] {
            // On page_ 2, row 3 stands for entry 2 * 5 + 3 = 13.
            const std::size_t index = page_ * ROWS + i;
            if (index >= rows.size() || !rows[index].restore) return;
            // The action may close the board and show another: it runs on a copy.
            const std::function<void()> restore = rows[index].restore;
            restore();
        });
    }
    previousButton = &root.require(PREVIOUS_BUTTON).requireComponent<engine::Button>();
    nextButton = &root.require(NEXT_BUTTON).requireComponent<engine::Button>();
    previousButton->setLabel("<");
    nextButton->setLabel(">");
    previousButton->onClick().addListener([this] {
        if (page_ > 0) showPage(page_ - 1);
    });
    // No upper check is needed here, as showPage limits the page to the last one.
    nextButton->onClick().addListener([this] { showPage(page_ + 1); });
    root.require(BACK_BUTTON).requireComponent<engine::Button>().onClick().addListener([this] { close(); });
    found = true;
}

std::size_t EarlierIslandsBoard::pages() const {
    // Rounds up: 11 rows give (11 + 4) / 5 = 3 pages. An empty list still counts as one page,
    // which keeps pages() - 1 in showPage from wrapping below zero.
    return rows.empty() ? 1 : (rows.size() + ROWS - 1) / ROWS;
}

void EarlierIslandsBoard::show(const Texts& texts, std::vector<Row> shownRows) {
    find();
    rows = std::move(shownRows);
    title->setText(texts.title);
    empty->setText(texts.empty);
    empty->sceneObject().setActive(rows.empty());
    for (engine::Button* button : rowButtons) button->setLabel(texts.restore);
    sceneObject().require(BACK_BUTTON).requireComponent<engine::Button>().setLabel(texts.back);
    sceneObject().setActive(true);
    showPage(0);
}

void EarlierIslandsBoard::showPage(std::size_t page) {
    find();
    page_ = std::min(page, pages() - 1);
    for (std::size_t i = 0; i < ROWS; ++i) {
        const std::size_t index = page_ * ROWS + i;
        const bool shown = index < rows.size();
        rowObjects[i]->setActive(shown);
        // A hidden row keeps its old text, and it is written again before the row is next shown.
        if (!shown) continue;
        rowTexts[i]->setText(rows[index].line);
        panels::shrinkToFit(*rowTexts[i], rowFontSizes[i]);
        // An entry without a restore action still shows its line, only without the button.
        rowButtons[i]->sceneObject().setActive(static_cast<bool>(rows[index].restore));
    }
    pageText->setText(std::to_string(page_ + 1) + "/" + std::to_string(pages()));
    previousButton->setInteractable(page_ > 0);
    nextButton->setInteractable(page_ + 1 < pages());
}

void EarlierIslandsBoard::close() {
    sceneObject().setActive(false);
}
