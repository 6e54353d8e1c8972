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
#include "gamelib/portable/NumberFormat.h"

namespace {

const std::string* const SHOWN_KINDS[] = {
    &ConstructionPrototypeId::SMALL_TREE,  &ConstructionPrototypeId::SMALL_FACTORY,
    &ConstructionPrototypeId::MID_FACTORY, &ConstructionPrototypeId::BIG_FACTORY,
    &ConstructionPrototypeId::DIRT,        &ConstructionPrototypeId::RUBBISH,
    &ConstructionPrototypeId::LAKE,        &ConstructionPrototypeId::DESERT,
};

const engine::Colour LINE_COLOURS[] = {{0.85f, 0.62f, 0.05f}, {0.42f, 0.27f, 0.1f}, {0.3f, 0.3f, 0.35f}};

void buildChart(engine::ObjectBuilder& panel, const std::string& name, float x, float y) {
    panel.child(name, [&](engine::ObjectBuilder& chart) {
        uikit::place(chart, uikit::centred(200, 90, x, y));
        chart.with<engine::LineChart>();
        uikit::text(chart, "title", uikit::centred(250, 22, 0, 58), 16);
        uikit::text(chart, "high", uikit::centred(80, 18, -145, 42), 13, assets::TEXT_DARK_COLOR,
                    engine::TextAlign::MiddleRight);
        uikit::text(chart, "low", uikit::centred(80, 18, -145, -42), 13, assets::TEXT_DARK_COLOR,
                    engine::TextAlign::MiddleRight);
        uikit::text(chart, "start", uikit::centred(100, 18, -50, -56), 13, assets::TEXT_DARK_COLOR,
                    engine::TextAlign::MiddleLeft);
        uikit::text(chart, "end", uikit::centred(100, 18, 50, -56), 13, assets::TEXT_DARK_COLOR,
                    engine::TextAlign::MiddleRight);
    });
}

std::string perSecond(int64_t total, std::size_t seconds) {
    if (seconds == 0) return "0";
    return NumberFormat::getFormat(1, 1).format(static_cast<double>(total) / static_cast<double>(seconds));
}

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
            board.inactive().with<engine::UiRect>(engine::UiRect::stretch());
            board.child("mask", [&](engine::ObjectBuilder& mask) {
                mask.with<engine::UiRect>(engine::UiRect::stretch())
                    .with<engine::Image>(uikit::sprite(r, assets::UI_MASK), engine::Colour(1, 1, 1, 0.55f))
                    .with<engine::Button>();
            });
            board.child("panel", [&](engine::ObjectBuilder& panel) {
                uikit::place(panel, uikit::centred(900, 600, 0, -10));
                panel.with<engine::Image>(uikit::sprite(r, assets::UI_PANEL));
                uikit::text(panel, "title", uikit::centred(600, 36, 0, 212), 26);
                for (int i = 0; i < 3; ++i) {
                    const float x = -245.0f + 250.0f * static_cast<float>(i);
                    buildChart(panel, "amount" + std::to_string(i), x, 125);
                    buildChart(panel, "change" + std::to_string(i), x, -12);
                }
                uikit::text(panel, "kinds", uikit::centred(740, 90, 0, -122), 13, assets::TEXT_DARK_COLOR,
                            engine::TextAlign::UpperLeft);
                uikit::text(panel, "actors", uikit::centred(740, 20, 0, -180), 13, assets::TEXT_DARK_COLOR,
                            engine::TextAlign::MiddleLeft);
                uikit::button(panel, "closeButton", uikit::centred(150, 46, 0, -262),
                              uikit::sprite(r, assets::UI_BUTTON_ORANGE), 22, false);
            });
        });
    });
}

void StatisticsBoard::attach(DemoIdleGame& theGame) {
    game = &theGame;
    engine::SceneObject& self = sceneObject();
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
            lines.setSeries(
                {engine::ChartSeries{std::vector<double>(values.begin(), values.end()), LINE_COLOURS[i]}});
            setText(chart, "title", title);
            setText(chart, "high", offlinetexts::amount(static_cast<int64_t>(lines.range().high), notation));
            setText(chart, "low", offlinetexts::amount(static_cast<int64_t>(lines.range().low), notation));
            setText(chart, "start", start);
            setText(chart, "end", end);
        };
        const std::deque<int64_t>& samples = statistics->samples(i);
        const int64_t span = static_cast<int64_t>(samples.size() - 1) * IslandStatistics::SAMPLE_SECONDS;
        fill(std::string(AMOUNT_CHART) + index, samples, name, offlinetexts::secondsAgo(language, span),
             offlinetexts::now(language));
        const std::deque<int64_t>& changes = statistics->changesPerSecond(i);
        const int64_t total = std::accumulate(changes.begin(), changes.end(), int64_t{0});
        fill(std::string(CHANGE_CHART) + index, changes,
             offlinetexts::changePerSecondTitle(language, name, perSecond(total, changes.size())),
             offlinetexts::secondsAgo(language, static_cast<int64_t>(changes.size())),
             offlinetexts::now(language));
    }

    const OrderedMap<std::string, KindFlow> flow = statistics->recentFlow();
    const std::size_t seconds = statistics->recentFlowSeconds();
    std::string kinds = offlinetexts::kindsHeading(language, static_cast<int64_t>(seconds)) + "\n";
    const IdleGameplayContext& context = *gameplay.gameplayContext;
    // Kinds that produce get a line each; the others share one.
    std::string others;
    for (const std::string* id : SHOWN_KINDS) {
        const std::string& kind = *id;
        const int32_t standing = context.constructionManager->countConstructionsOfPrototype(kind);
        const KindFlow* kindFlow = flow.findValue(kind);
        const bool produces =
            BaseVerdaloConstruction::isFactory(kind) || kind == ConstructionPrototypeId::SMALL_TREE;
        if (standing == 0 && !kindFlow) continue;
        std::string line = gameplay.gameDictionary->constructionPrototypeIdToShowName(language, kind) + " ×" +
                           std::to_string(standing);
        if (!produces) {
            others += (others.empty() ? "" : "   ") + line;
            continue;
        }
        if (kindFlow) {
            for (const auto& [resource, amount] : kindFlow->paid)
                line += "  −" + offlinetexts::resourceName(language, resource) + " " +
                        perSecond(amount, seconds) + "/s";
            for (const auto& [resource, amount] : kindFlow->gained)
                line += "  +" + offlinetexts::resourceName(language, resource) + " " +
                        perSecond(amount, seconds) + "/s";
        } else {
            line += "  " + offlinetexts::producesNothing(language);
        }
        kinds += line + "\n";
    }
    kinds += others;
    setText(self, KINDS_TEXT, kinds);
    setText(self, ACTORS_TEXT, offlinetexts::actorsLine(language, statistics->tally(), notation));
}
