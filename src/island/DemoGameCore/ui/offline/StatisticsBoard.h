#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class DemoIdleGame;
namespace engine {
class Resources;
class ObjectBuilder;
}  // namespace engine

// The play screen's statistics: a button that opens a board with the amounts of coins, wood and
// carbon over the last hour and their change per second over the last hundred seconds (charts),
// what each construction kind stands and really paid and gained per second over the last ten
// seconds, and what the government and the organization did this run. Closed by its button or a
// click beside it; its mask keeps every click from the map. Refreshed once a logic second while open.
class StatisticsBoard : public engine::Component {
public:
    static constexpr const char* NAME = "StatisticsPanel";
    static constexpr const char* OPEN_BUTTON = "openButton";
    static constexpr const char* BOARD = "board";
    static constexpr const char* MASK = "board/mask";
    static constexpr const char* CLOSE_BUTTON = "board/panel/closeButton";
    static constexpr const char* KINDS_TEXT = "board/panel/kinds";
    static constexpr const char* ACTORS_TEXT = "board/panel/actors";
    // Charts "board/panel/amount0".."amount2" and "board/panel/change0".."change2", each with the
    // texts "title", "high", "low", "start" and "end".
    static constexpr const char* AMOUNT_CHART = "board/panel/amount";
    static constexpr const char* CHANGE_CHART = "board/panel/change";

    static void build(engine::ObjectBuilder& canvas, engine::Resources& resources);

    // Wires the buttons; the board shows the game's statistics.
    void attach(DemoIdleGame& game);
    void open();
    void close();
    bool isOpen() const;
    void refresh();

protected:
    void onFrame(double deltaSeconds) override;

private:
    DemoIdleGame* game = nullptr;
    int64_t refreshedAtFrame = -1;
};
