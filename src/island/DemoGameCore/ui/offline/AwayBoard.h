#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"

struct AwayReport;
namespace engine {
class Resources;
class ObjectBuilder;
}  // namespace engine

// The "While you were away" board of the play scene: what the catch-up did, and one OK button.
// Its mask takes every click while it is shown.
class AwayBoard : public engine::Component {
public:
    static constexpr const char* NAME = "AwayBoard";
    static constexpr const char* TITLE = "board/title";
    static constexpr const char* BODY = "board/body";
    static constexpr const char* OK_BUTTON = "board/okButton";

    // Authors the board, hidden, under the canvas.
    static void build(engine::ObjectBuilder& canvas, engine::Resources& resources);

    // Shows the report; `onOk` runs once the board is closed by its button.
    void show(const AwayReport& report, Language language, NumberNotation notation,
              std::function<void()> onOk);
    bool isShown() const;

private:
    std::function<void()> onOk;
    bool wired = false;
    // The body's authored size, which a long report is drawn smaller than.
    float bodyFontSize = 0.0f;
};
