#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The main menu's list of earlier islands (the restore points beside the save), newest first, a page
// of ROWS at a time: each line tells when and why it was kept and what it holds, with a button to go
// back to it (none for one that cannot be read).
class EarlierIslandsBoard : public engine::Component {
public:
    static constexpr std::size_t ROWS = 5;
    static constexpr std::string_view TITLE = "panel/title";
    static constexpr std::string_view EMPTY = "panel/empty";
    // Row i is "panel/rows/row<i>" with these two children.
    static constexpr std::string_view ROW_PREFIX = "panel/rows/row";
    static constexpr std::string_view ROW_TEXT = "text";
    static constexpr std::string_view ROW_BUTTON = "restoreButton";
    static constexpr std::string_view PREVIOUS_BUTTON = "panel/previousButton";
    static constexpr std::string_view NEXT_BUTTON = "panel/nextButton";
    static constexpr std::string_view PAGE = "panel/page";
    static constexpr std::string_view BACK_BUTTON = "panel/backButton";

    struct Row {
        std::string line;
        // Empty for one that cannot be gone back to.
        std::function<void()> restore;
    };
    struct Texts {
        std::string title;
        std::string empty;
        std::string restore;
        std::string back;
    };

    void show(const Texts& texts, std::vector<Row> rows);
    void close();
    void showPage(std::size_t page);
    std::size_t page() const { return page_; }
    std::size_t pages() const;

private:
    void find();

    bool found = false;
    engine::Text* title = nullptr;
    engine::Text* empty = nullptr;
    engine::Text* pageText = nullptr;
    std::array<engine::SceneObject*, ROWS> rowObjects{};
    std::array<engine::Text*, ROWS> rowTexts{};
    std::array<engine::Button*, ROWS> rowButtons{};
    std::array<float, ROWS> rowFontSizes{};
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    std::vector<Row> rows;
    std::size_t page_ = 0;
};
