#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "NewUI/board/DisabledReason.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"

class BaseConstruction;
class BoardManager;
class IdleGameplayContext;
class IdleGameplayExport;
struct PlayerSettings;

namespace engine {
class Text;
}

namespace NewUI {

// No share shown yet in a percent caption: the next refresh writes one.
inline constexpr int32_t NO_PERCENT = -1000000;

// What the boards read of their play screen: the game's gameplay export and the current area.
struct BoardParent {
    IdleGameplayExport* gameplayExport = nullptr;
    std::function<const std::string&()> area;
    // The player's settings (the number display); full digits without them.
    const PlayerSettings* settings = nullptr;

    IdleGameplayContext* context() const;
    // The run's language; Chinese until one is fixed, as the island's texts fall back to it.
    Language language() const;
    NumberNotation notation() const;
};

// One construction board: shows its model's numbers and offers the actions of its kind. The
// elements are children of the board's object, found by the names beside each controller when the
// board manager is created (the boards start hidden, so their own creation comes later).
class BoardController : public engine::Component {
public:
    // Every board's heading: the construction's shown name.
    static constexpr std::string_view TITLE_NAME = "title";
    // The line under a button that tells why it is disabled: the button's name and this.
    static constexpr std::string_view REASON_SUFFIX = "Reason";

    // Stores both, then attaches the button actions (once, however often it is called).
    void postTemplateInitialization(const BoardParent& parent, BoardManager& boardManager);
    // Stores the construction and refreshes the board.
    virtual void setModel(const std::shared_ptr<BaseConstruction>& construction);
    // Writes the model's numbers into the board; nothing without a model.
    virtual void BoardUpdate() = 0;
    // Looks up the board's elements under its object; a missing one is an error naming it.
    virtual void findElements() = 0;

    const std::shared_ptr<BaseConstruction>& currentModel() const { return model; }

    engine::Text* title = nullptr;

protected:
    virtual void attachButtonActions() = 0;
    // Texts that depend only on the kind of construction shown (heading, button labels, captions):
    // written when the model changes, not at every refresh.
    virtual void onModelChanged();
    // Stores the model; calls onModelChanged when it is another construction than before.
    void storeModel(const std::shared_ptr<BaseConstruction>& construction);
    engine::Text* findText(std::string_view path) const;
    // The line under a button that says why it is disabled (without a text when the board has none).
    ReasonLine findReasonLine(std::string_view buttonName) const;
    // Writes why the button is disabled under it (nothing while it is enabled).
    void showReason(ReasonLine& line, const DisabledReason& reason) const;

    std::shared_ptr<BaseConstruction> model;
    BoardParent parent;
    BoardManager* boardManager = nullptr;

private:
    bool actionsAttached = false;
};

}  // namespace NewUI
