/*
 * Builds the statistics board as a tree of named objects and fills it from the game's
 * IslandStatistics. build() lays out an inactive board behind an open button, and attach() then
 * stores the game and wires the buttons. From there open() and onFrame() both lead to refresh(),
 * which finds the charts and texts again by their paths. The names given in build() and the path
 * constants in the header must therefore change together. refreshedAtFrame links the two callers,
 * so a board that was just filled is not filled again within the same logic second.
 */
#include "DemoGameCore/ui/offline/StatisticsBoard.h"

#include <numeric>

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/ui/offline/OfflineTexts.h"
#include "DemoGameCore/ui/scene/UiKit.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

// The order here is the order of the lines on the board. The table holds addresses rather than
// copies because the strings are defined elsewhere and might not be constructed yet when this
// file's statics are.
const std::string* const SHOWN_KINDS[] = {
    &ConstructionPrototypeId::SMALL_TREE,  &ConstructionPrototypeId::SMALL_FACTORY,
    &ConstructionPrototypeId::MID_FACTORY, &ConstructionPrototypeId::BIG_FACTORY,
    &ConstructionPrototypeId::DIRT,        &ConstructionPrototypeId::RUBBISH,
    &ConstructionPrototypeId::LAKE,        &ConstructionPrototypeId::DESERT,
};

// refresh() picks the colour by the resource's index, so there must be one for each sampled
// resource.
const engine::Colour LINE_COLOURS[] = {{0.85f, 0.62f, 0.05f}, {0.42f, 0.27f, 0.1f}, {0.3f, 0.3f, 0.35f}};

// The panel's picture is stretched with its frame: everything lies on its paper.
constexpr float PANEL_WIDTH = 940.0f;
constexpr float PANEL_HEIGHT = 640.0f;
// Positions count from the panel's centre with y upwards: the paper's top is 320 less its top
// inset, its bottom is -320 plus its bottom inset.
const uikit::Insets PAPER = uikit::panelPaper(PANEL_WIDTH, PANEL_HEIGHT);
const float PAPER_WIDTH = PANEL_WIDTH - PAPER.left - PAPER.right;
const float PAPER_TOP = PANEL_HEIGHT / 2 - PAPER.top;
const float PAPER_BOTTOM = -PANEL_HEIGHT / 2 + PAPER.bottom;

// Three charts a row, each a column of the paper: its title over it (two lines when long), the
// axis's high and low on its left, the time axis's ends under it.
const float COLUMN_WIDTH = PAPER_WIDTH / 3;
constexpr float AXIS_LABEL_WIDTH = 92.0f;
constexpr float LABEL_GAP = 4.0f;
// What the column has left after the axis labels and their gap, 96 in all.
const float PLOT_WIDTH = COLUMN_WIDTH - AXIS_LABEL_WIDTH - LABEL_GAP;
constexpr float PLOT_HEIGHT = 62.0f;
constexpr float CHART_TITLE_HEIGHT = 34.0f;
constexpr float TIME_LABEL_HEIGHT = 16.0f;
// A chart reaches 67 above its plot's centre (31 half plot, 2 gap, 34 title) and 48 below it (31,
// 1 gap, 16 time labels). That makes 115, so a step of 120 leaves 5 between the rows; raise it
// when any of those heights grows.
constexpr float CHART_ROW_STEP = 120.0f;
constexpr float SMALL_TEXT = 12.0f;
const float TITLE_Y = PAPER_TOP - 16.0f;
// The paper's first 32 go to the board's title and the next 34 to the chart's own title, which
// puts the first plot's centre 97 below the paper's top.
const float FIRST_PLOT_Y = PAPER_TOP - 32.0f - CHART_TITLE_HEIGHT - PLOT_HEIGHT / 2;

// The chart's object is its plot, placed in column `column` of row `row`.
void buildChart(engine::ObjectBuilder& panel, const std::string& name, int column, int row) {
    // Column 1 of the three has its centre at 0, the others one column width to either side.
    const float columnX = -PAPER_WIDTH / 2 + COLUMN_WIDTH * (static_cast<float>(column) + 0.5f);
    // Moving the plot right by half of the label space makes its right edge meet the column's
    // right edge and leaves the 96 free on the left.
    const float plotX = columnX + (AXIS_LABEL_WIDTH + LABEL_GAP) / 2;
    const float plotY = FIRST_PLOT_Y - CHART_ROW_STEP * static_cast<float>(row);
    // Children are placed relative to the plot's centre, not to the panel's. This puts the label's
    // left edge on the column's left edge.
    const float labelX = -PLOT_WIDTH / 2 - LABEL_GAP - AXIS_LABEL_WIDTH / 2;
    panel.child(name, [&](engine::ObjectBuilder& chart) {
        uikit::place(chart, uikit::centred(PLOT_WIDTH, PLOT_HEIGHT, plotX, plotY));
        chart.with<engine::LineChart>();
        // columnX - plotX undoes the plot's shift of 48, so the title is centred over the whole
        // column, labels included.
        uikit::text(chart, "title",
                    uikit::centred(COLUMN_WIDTH - 8, CHART_TITLE_HEIGHT, columnX - plotX,
                                   PLOT_HEIGHT / 2 + 2 + CHART_TITLE_HEIGHT / 2),
                    14);
        // At 23 above and below the centre, the 16 high labels end level with the plot's upper and
        // lower edges (23 + 8 = 31).
        for (const auto& [label, y] :
             {std::pair{"high", PLOT_HEIGHT / 2 - 8}, std::pair{"low", -PLOT_HEIGHT / 2 + 8}}) {
            uikit::text(chart, label, uikit::centred(AXIS_LABEL_WIDTH, 16, labelX, y), SMALL_TEXT,
                        assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleRight);
        }
        // The two time labels take one half of the plot's width each, so a long start text cannot
        // run into the end text.
        const float timeY = -PLOT_HEIGHT / 2 - 1 - TIME_LABEL_HEIGHT / 2;
        uikit::text(chart, "start", uikit::centred(PLOT_WIDTH / 2, TIME_LABEL_HEIGHT, -PLOT_WIDTH / 4, timeY),
                    SMALL_TEXT, assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleLeft);
        uikit::text(chart, "end", uikit::centred(PLOT_WIDTH / 2, TIME_LABEL_HEIGHT, PLOT_WIDTH / 4, timeY),
                    SMALL_TEXT, assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleRight);
    });
}

// The average per second with one decimal, cut; the whole part in the player's notation (short
// notation gives only the whole part, in its form).
std::string perSecond(int64_t total, std::size_t seconds, NumberNotation notation) {
    // Keeps the divisions below from dividing by zero when no second has been counted yet.
    if (seconds == 0) return "0";
    const auto count = static_cast<int64_t>(seconds);
    const int64_t whole = total / count;
    if (notation == NumberNotation::SHORT) return offlinetexts::amount(whole, notation);
    // Division cuts towards zero and the remainder keeps the sign of the total. For 1234 over 100
    // seconds the whole part is 12, the remainder 34, and 340 / 100 gives the decimal 3: "12.3".
    const int64_t tenth = (total % count) * 10 / count;
    const bool negative = total < 0;
    // A whole part of 0 has lost the sign, so it is put back by hand: -5 over 10 seconds gives 0
    // and -5 tenths, shown as "-0.5". For -37 over 10 the whole part -3 already carries it, and
    // the decimal is only turned positive: "-3.7".
    std::string text = (negative && whole == 0 ? "-" : "") + offlinetexts::amount(whole, notation);
    return text + "." + std::to_string(negative ? -tenth : tenth);
}

// The path is relative to the given object, so the same helper serves the whole board and a single
// chart. The object and its Text are required to exist.
void setText(engine::SceneObject& root, const std::string& path, const std::string& text) {
    root.require(path).requireComponent<engine::Text>().setText(text);
}

}  // namespace

void StatisticsBoard::build(engine::ObjectBuilder& canvas, engine::Resources& r) {
    canvas.child(NAME, [&](engine::ObjectBuilder& root) {
        root.with<engine::UiRect>(engine::UiRect::stretch()).with<StatisticsBoard>();
        uikit::button(root, OPEN_BUTTON, uikit::topRight(110, 56, 176, 20),
                      uikit::sprite(r, assets::UI_BUTTON_BLUE), 22, false);
        root.child(BOARD, [&](engine::ObjectBuilder& board) {
            // Closed to begin with. This active flag is the only record of open or closed: open()
            // and close() set it and isOpen() reads it.
            board.inactive().with<engine::UiRect>(engine::UiRect::stretch());
            board.child("mask", [&](engine::ObjectBuilder& mask) {
                mask.with<engine::UiRect>(engine::UiRect::stretch())
                    .with<engine::Image>(uikit::sprite(r, assets::UI_MASK), engine::Colour(1, 1, 1, 0.55f))
                    .with<engine::Button>();
            });
            board.child("panel", [&](engine::ObjectBuilder& panel) {
                uikit::place(panel, uikit::centred(PANEL_WIDTH, PANEL_HEIGHT));
                panel.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
                uikit::text(panel, "title", uikit::centred(PAPER_WIDTH, 30, 0, TITLE_Y), 24);
                // refresh() appends the resource's index to the same two names, so a further
                // sampled resource needs another chart in both rows here, besides its colour.
                for (int i = 0; i < 3; ++i) {
                    buildChart(panel, "amount" + std::to_string(i), i, 0);
                    buildChart(panel, "change" + std::to_string(i), i, 1);
                }
                // Under the charts: the kinds (a heading and a line each), the actors, the close button.
                const float chartsBottom =
                    FIRST_PLOT_Y - CHART_ROW_STEP - PLOT_HEIGHT / 2 - TIME_LABEL_HEIGHT - 4;
                // The charts take the first 268 of the paper, and these two texts with their gap
                // of 2 end at 402. The close button is set from the paper's bottom instead, so a
                // greater height here eats into the space above it.
                constexpr float KINDS_HEIGHT = 98.0f;
                constexpr float ACTORS_HEIGHT = 34.0f;
                constexpr float CLOSE_HEIGHT = 40.0f;
                uikit::text(panel, "kinds",
                            uikit::centred(PAPER_WIDTH, KINDS_HEIGHT, 0, chartsBottom - KINDS_HEIGHT / 2),
                            SMALL_TEXT, assets::TEXT_DARK_COLOR, engine::TextAlign::UpperLeft);
                uikit::text(panel, "actors",
                            uikit::centred(PAPER_WIDTH, ACTORS_HEIGHT, 0,
                                           chartsBottom - KINDS_HEIGHT - 2 - ACTORS_HEIGHT / 2),
                            SMALL_TEXT, assets::TEXT_DARK_COLOR, engine::TextAlign::MiddleLeft);
                uikit::button(panel, "closeButton",
                              uikit::centred(150, CLOSE_HEIGHT, 0, PAPER_BOTTOM + CLOSE_HEIGHT / 2),
                              uikit::sprite(r, assets::UI_BUTTON_ORANGE), 20, false);
            });
        });
    });
}

// Call it after build(), since it looks up the built objects. The game is kept as a plain pointer
// and the listeners hold this component, so the game must outlive the board's use of it.
void StatisticsBoard::attach(DemoIdleGame& theGame) {
    game = &theGame;
    engine::SceneObject& self = sceneObject();
    // English stands in until a language has been chosen. The button labels are set once here,
    // while refresh() reads the language anew each time.
    const Language language = game->idleGameplayExport().language.value_or(Language::EN);
    self.require(OPEN_BUTTON)
        .requireComponent<engine::Button>()
        .setLabel(offlinetexts::statisticsButton(language));
    self.require(CLOSE_BUTTON).requireComponent<engine::Button>().setLabel(offlinetexts::close(language));
    self.require(OPEN_BUTTON).requireComponent<engine::Button>().onClick().addListener([this] { open(); });
    self.require(CLOSE_BUTTON).requireComponent<engine::Button>().onClick().addListener([this] { close(); });
    self.require(MASK).requireComponent<engine::Button>().onClick().addListener([this] { close(); });
}

void StatisticsBoard::open() {
    sceneObject().require(BOARD).setActive(true);
    // Fills the board at once. onFrame() alone would leave it empty during the first logic second,
    // because the starting -1 divided by the frame rate gives 0, just like the current second.
    refresh();
}

void StatisticsBoard::close() {
    sceneObject().require(BOARD).setActive(false);
}

bool StatisticsBoard::isOpen() const {
    return sceneObject().require(BOARD).activeSelf();
}

void StatisticsBoard::onFrame(double) {
    if (!game || !isOpen() || !game->statistics()) return;
    // Everything shown changes once a logic second at most.
    const int64_t frames = game->statistics()->frames();
    // Compares whole seconds, not frames: at 10 frames a second, say, going from frame 19 to 20
    // refreshes, and 21 to 29 do not. Testing for a difference instead of a greater value also
    // catches a frame count that went back.
    if (frames / DemoIdleGame::LOGIC_FRAME_PER_SECOND !=
        refreshedAtFrame / DemoIdleGame::LOGIC_FRAME_PER_SECOND)
        refresh();
}

void StatisticsBoard::refresh() {
    if (!game) return;
    engine::SceneObject& self = sceneObject();
    const IdleGameplayExport& gameplay = game->idleGameplayExport();
    const Language language = gameplay.language.value_or(Language::EN);
    const NumberNotation notation = game->playerSettings().current().numberNotation;
    setText(self, "board/panel/title", offlinetexts::statisticsTitle(language));
    const IslandStatistics* statistics = game->statistics();
    // Without statistics only the title has been set; the charts and the other texts keep what
    // they had.
    if (!statistics) return;
    refreshedAtFrame = statistics->frames();
    const std::vector<std::string>& resources = IslandStatistics::sampledResources();
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const std::string name = offlinetexts::resourceName(language, resources[i]);
        const std::string index = std::to_string(i);
        auto fill = [&](const std::string& path, const std::deque<int64_t>& values, const std::string& title,
                        const std::string& start, const std::string& end) {
            engine::SceneObject& chart = self.require(path);
            engine::LineChart& lines = chart.requireComponent<engine::LineChart>();
            // The new series must be set before range() is read below, or the high and low labels
            // would tell of the earlier values.
            lines.setSeries(
                {engine::ChartSeries{std::vector<double>(values.begin(), values.end()), LINE_COLOURS[i]}});
            setText(chart, "title", title);
            setText(chart, "high", offlinetexts::amount(static_cast<int64_t>(lines.range().high), notation));
            setText(chart, "low", offlinetexts::amount(static_cast<int64_t>(lines.range().low), notation));
            setText(chart, "start", start);
            setText(chart, "end", end);
        };
        const std::deque<int64_t>& samples = statistics->samples(i);
        // Samples are points in time, so the axis spans one interval less than there are samples:
        // 4 samples cover 3 intervals.
        const int64_t span = static_cast<int64_t>(samples.size() - 1) * IslandStatistics::SAMPLE_SECONDS;
        fill(std::string(AMOUNT_CHART) + index, samples, name, offlinetexts::secondsAgo(language, span),
             offlinetexts::now(language));
        const std::deque<int64_t>& changes = statistics->changesPerSecond(i);
        // The int64_t start value makes the sum run in 64 bits; a plain 0 would add up in int.
        // Each change stands for one second, so the number of changes serves as the divisor below
        // and as the length of the axis, with nothing subtracted.
        const int64_t total = std::accumulate(changes.begin(), changes.end(), int64_t{0});
        fill(std::string(CHANGE_CHART) + index, changes,
             offlinetexts::changePerSecondTitle(language, name, perSecond(total, changes.size(), notation)),
             offlinetexts::secondsAgo(language, static_cast<int64_t>(changes.size())),
             offlinetexts::now(language));
    }

    const OrderedMap<std::string, KindFlow> flow = statistics->recentFlow();
    // The flow holds totals over these seconds, and perSecond() turns them into rates.
    const std::size_t seconds = statistics->recentFlowSeconds();
    std::string kinds = offlinetexts::kindsHeading(language, static_cast<int64_t>(seconds)) + "\n";
    const IdleGameplayContext& context = *gameplay.gameplayContext;
    // Kinds that produce get a line each; the others share one.
    std::string others;
    for (const std::string* id : SHOWN_KINDS) {
        const std::string& kind = *id;
        const int32_t standing = context.constructionManager->countConstructionsOfPrototype(kind);
        const KindFlow* kindFlow = flow.findValue(kind);
        // Decided by the kind and not by its flow, so an idle factory still gets its own line,
        // with the text for producing nothing.
        const bool produces =
            BaseVerdaloConstruction::isFactory(kind) || kind == ConstructionPrototypeId::SMALL_TREE;
        // A kind of which none is left stays listed as "×0" while the recent flow still has an
        // entry for it.
        if (standing == 0 && !kindFlow) continue;
        std::string line = gameplay.gameDictionary->constructionPrototypeIdToShowName(language, kind) + " ×" +
                           std::to_string(standing);
        if (!produces) {
            others += (others.empty() ? "" : "   ") + line;
            continue;
        }
        if (kindFlow) {
            const std::string unit = offlinetexts::perSecondUnit(language);
            // The signs are written here, so paid and gained are both taken as positive totals: 25
            // paid over 10 seconds ends in "2.5" after the minus, or "2" in short notation.
            for (const auto& [resource, amount] : kindFlow->paid)
                line += "  −" + offlinetexts::resourceName(language, resource) + " " +
                        perSecond(amount, seconds, notation) + unit;
            for (const auto& [resource, amount] : kindFlow->gained)
                line += "  +" + offlinetexts::resourceName(language, resource) + " " +
                        perSecond(amount, seconds, notation) + unit;
        } else {
            line += "  " + offlinetexts::producesNothing(language);
        }
        kinds += line + "\n";
    }
    // Added after the loop so that the shared line comes last, wherever its kinds stand in
    // SHOWN_KINDS.
    kinds += others;
    setText(self, KINDS_TEXT, kinds);
    setText(self, ACTORS_TEXT, offlinetexts::actorsLine(language, statistics->tally(), notation));
}
