#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "NewUI/board/BoardForecast.h"
#include "NewUI/board/BulkToggle.h"
#include "NewUI/board/DisabledReason.h"
#include "NewUI/board/ForecastSection.h"
#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"
#include "panels/AccessChoices.h"

class BaseConstruction;
class BoardManager;
class ForecastService;
class IdleGameplayContext;
class IdleGameplayExport;
struct PlayerSettings;

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace NewUI {

// No share shown yet in a percent caption: the next refresh writes one.
inline constexpr int32_t NO_PERCENT = -1000000;

// What the boards read of their play screen: the game's gameplay export and the current area.
struct BoardParent {
    IdleGameplayExport* gameplayExport = nullptr;
    std::function<const std::string&()> area;
    // The player's settings (the number display); full digits without them.
    const PlayerSettings* settings = nullptr;
    // Makes the service that runs the boards' forecasts; without it the boards show none.
    std::function<std::unique_ptr<ForecastService>()> makeForecastService;
    // The game's logic clock: frames run so far.
    std::function<int64_t()> logicClock;
    // The player's access choices; the default look without them.
    const AccessChoices* access = nullptr;

    IdleGameplayContext* context() const;
    // The run's language; Chinese until one is fixed, as the island's texts fall back to it.
    Language language() const;
    NumberNotation notation() const;
    bool colourBlindSafe() const { return access != nullptr && access->colourBlindSafe; }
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
    // The forecast section and the bulk toggle, where the board has them.
    void findPlanAheadElements();
    // What the board wants of its forecast now: the action under the pointer or last clicked, and
    // the prices of its grey buttons. None by default.
    virtual PlanAhead planAhead() { return {}; }
    // After a refresh: the forecast is asked for what the board wants and shown.
    void showPlanAhead();

    const std::shared_ptr<BaseConstruction>& currentModel() const { return model; }
    const BulkToggle& bulk() const { return bulkToggle; }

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
    // The same, and when a price is all it lacks, when the store will cover it if nobody clicks.
    // `price` may be nullptr (none).
    void showReason(ReasonLine& line, const DisabledReason& reason, const ResourcePairs* price) const;
    // Asks the forecast when the store covers the price, when the price is all the button lacks.
    static void askWhenAffordable(PlanAhead& plan, const DisabledReason& reason, const ResourcePairs* price);
    static bool hovered(const engine::Button* button);
    // How many constructions an action of this board takes: the bulk choice, 1 without the toggle.
    int32_t bulkLimitOfBoard() const;
    // The constructions a bulk `action` takes now: up to that many like the model, nearest first,
    // the model first; none when the model itself cannot be acted on, since its button is grey.
    BulkPlan bulkPlan(const ConstructionAction& action) const;
    // At a click: `action` on the model, or as a bulk on the constructions of bulkPlan, each through
    // the core's own check; the forecast hears that the player acted.
    void act(const ConstructionAction& action, bool bulk);
    // What the button would do now, with its label and, for a bulk of several, the count; none when
    // it can do nothing now.
    std::optional<PlannedAction> plannedAction(const ConstructionAction& action, std::string_view label,
                                               bool bulk) const;
    // The hovered button's action where it can act, else the one last clicked where it can.
    std::optional<PlannedAction> pickAction(
        std::initializer_list<std::pair<const engine::Button*, std::optional<PlannedAction>>> buttons) const;

    ForecastSection forecastSection;
    BulkToggle bulkToggle;
    // The action last clicked on this board, forgotten when the model changes.
    std::optional<ConstructionAction> lastChosen;

    std::shared_ptr<BaseConstruction> model;
    BoardParent parent;
    BoardManager* boardManager = nullptr;

private:
    bool actionsAttached = false;
};

}  // namespace NewUI
