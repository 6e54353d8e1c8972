#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"

struct ForecastResult;

namespace engine {
class Button;
class LineChart;
class SceneObject;
class Text;
}  // namespace engine

namespace NewUI {

class BoardForecast;

// "As is" and "with this action" in the charts and their legend.
inline constexpr engine::Colour FORECAST_AS_IS_COLOUR{0.4f, 0.38f, 0.35f, 1.0f};
inline constexpr engine::Colour FORECAST_WITH_COLOUR{0.12f, 0.42f, 0.78f, 1.0f};

// The "Forecast" section beside a board: coins, wood and carbon over the next 10 minutes or hour
// (a switch), "as is" in grey beside "with this action" in blue, the amounts at the end, and the
// events ahead with the time until each. Its elements are children of its object, found by these
// names; a board without the object shows no forecast.
class ForecastSection {
public:
    static constexpr std::string_view NAME = "forecast";
    static constexpr std::string_view TITLE_NAME = "forecastTitle";
    static constexpr std::string_view TEN_MINUTES_NAME = "forecastTenMinutes";
    static constexpr std::string_view HOUR_NAME = "forecastHour";
    static constexpr std::string_view LEGEND_AS_IS_NAME = "forecastAsIs";
    static constexpr std::string_view LEGEND_WITH_NAME = "forecastWith";
    static constexpr std::string_view WITH_SWATCH_NAME = "forecastWithSwatch";
    static constexpr std::string_view STATUS_NAME = "forecastStatus";
    static constexpr std::size_t CHARTS = 3;
    static constexpr std::array<std::string_view, CHARTS> CHART_NAMES = {"forecastChart0", "forecastChart1",
                                                                         "forecastChart2"};
    static constexpr std::array<std::string_view, CHARTS> AS_IS_VALUE_NAMES = {
        "forecastAsIs0", "forecastAsIs1", "forecastAsIs2"};
    static constexpr std::array<std::string_view, CHARTS> WITH_VALUE_NAMES = {
        "forecastWith0", "forecastWith1", "forecastWith2"};
    // The sizes its lines and amounts are written in; a longer one is drawn smaller, to keep its box.
    static constexpr float LINE_FONT_SIZE = 14.0f;
    static constexpr float VALUE_FONT_SIZE = 13.0f;
    static constexpr std::size_t EVENT_LINES = 4;
    static constexpr std::array<std::string_view, EVENT_LINES> EVENT_NAMES = {
        "forecastEvent0", "forecastEvent1", "forecastEvent2", "forecastEvent3"};

    // Looks the elements up under the board; without the section's object, nothing is found.
    void find(engine::SceneObject& board);
    bool present() const { return root != nullptr; }
    // The switch's buttons, for the board to attach their clicks.
    engine::Button* tenMinutesButton() const { return tenMinutes; }
    engine::Button* hourButton() const { return hour; }

    // Writes what the forecast has; texts and charts change only when its results, the language,
    // the notation or a shown second changed. Hidden while the forecast is not active.
    void show(const BoardForecast& forecast, Language language, NumberNotation notation);

private:
    void writeCharts(const BoardForecast& forecast, NumberNotation notation);
    void writeEvents(const BoardForecast& forecast, Language language, NumberNotation notation);

    engine::SceneObject* root = nullptr;
    engine::Text* title = nullptr;
    engine::Button* tenMinutes = nullptr;
    engine::Button* hour = nullptr;
    engine::Text* legendAsIs = nullptr;
    engine::Text* legendWith = nullptr;
    engine::SceneObject* withSwatch = nullptr;
    engine::Text* status = nullptr;
    std::array<engine::LineChart*, CHARTS> charts{};
    std::array<engine::Text*, CHARTS> asIsValues{};
    std::array<engine::Text*, CHARTS> withValues{};
    std::array<engine::Text*, EVENT_LINES> events{};

    // What is on screen now.
    const ForecastResult* shownAsIs = nullptr;
    const ForecastResult* shownWith = nullptr;
    std::string shownLabel;
    int64_t shownAgeSeconds = -1;
    Language shownLanguage = Language::CN;
    NumberNotation shownNotation = NumberNotation::FULL;
    bool written = false;
};

}  // namespace NewUI
