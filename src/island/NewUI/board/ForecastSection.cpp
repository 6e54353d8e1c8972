/*
 * Puts a forecast on screen in the elements found under a board: a chart and end amounts for each
 * resource, a legend, and the events ahead. find has to run first, as show works through the
 * pointers it stores and does nothing while the section's object is missing. show compares the
 * results, label, language, notation and age in seconds with those it wrote last, and calls
 * writeCharts and writeEvents only on a difference. Calling it at every refresh therefore costs
 * little while nothing changes.
 */
#include "NewUI/board/ForecastSection.h"

#include <algorithm>
#include <vector>

#include "NewUI/board/BoardForecast.h"
#include "NewUI/board/BoardWidgets.h"
#include "NewUI/board/ForecastTexts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "gamelib/forecast/Forecast.h"
#include "gamelib/portable/PortableFeatures.h"
#include "panels/TextFit.h"

namespace NewUI {
namespace {

engine::Text* textUnder(engine::SceneObject& root, std::string_view name) {
    return &root.require(name).requireComponent<engine::Text>();
}

// One value per sample, in the order of the samples, so the charts of both results run along the
// same kind of axis.
std::vector<double> seriesOf(const ForecastResult& result, std::size_t resource) {
    std::vector<double> values;
    values.reserve(result.samples.size());
    for (const ForecastSample& sample : result.samples)
        values.push_back(static_cast<double>(sample.amounts[resource]));
    return values;
}

// Written as setText does; a text longer than its box is drawn smaller than `fontSize`.
void setFitted(engine::Text* text, std::string_view value, float fontSize) {
    // The fit is worked out only when setText returns true; otherwise the text keeps the size it
    // has.
    if (setText(text, value)) panels::shrinkToFit(*text, fontSize);
}

}  // namespace

void ForecastSection::find(engine::SceneObject& board) {
    root = board.find(NAME);
    // The section is optional, so a missing root ends the search here. Once there is a root, its
    // parts are looked up with require, as show uses them without a null check.
    if (root == nullptr) return;
    title = textUnder(*root, TITLE_NAME);
    tenMinutes = &root->require(TEN_MINUTES_NAME).requireComponent<engine::Button>();
    hour = &root->require(HOUR_NAME).requireComponent<engine::Button>();
    legendAsIs = textUnder(*root, LEGEND_AS_IS_NAME);
    legendWith = textUnder(*root, LEGEND_WITH_NAME);
    withSwatch = &root->require(WITH_SWATCH_NAME);
    status = textUnder(*root, STATUS_NAME);
    for (std::size_t i = 0; i < CHARTS; ++i) {
        charts[i] = &root->require(CHART_NAMES[i]).requireComponent<engine::LineChart>();
        asIsValues[i] = textUnder(*root, AS_IS_VALUE_NAMES[i]);
        withValues[i] = textUnder(*root, WITH_VALUE_NAMES[i]);
    }
    for (std::size_t i = 0; i < EVENT_LINES; ++i) events[i] = textUnder(*root, EVENT_NAMES[i]);
}

void ForecastSection::show(const BoardForecast& forecast, Language language, NumberNotation notation) {
    if (root == nullptr) return;
    setShown(root, forecast.active());
    // Leaving here keeps the remembered state, so a section shown again rewrites only what differs
    // from its last contents.
    if (!forecast.active()) return;
    const ForecastTexts& texts = ForecastTexts::of(language);
    // The remembered language and notation start at CN and FULL, which may be the run's real ones;
    // `written` is what makes the first call write the words anyway.
    const bool wordsChanged = !written || language != shownLanguage || notation != shownNotation;
    if (wordsChanged) {
        setText(title, texts.title);
        if (tenMinutes->label() != nullptr) tenMinutes->setLabel(std::string(texts.tenMinutes));
        if (hour->label() != nullptr) hour->setLabel(std::string(texts.hour));
        setFitted(legendAsIs, texts.asIs, LINE_FONT_SIZE);
    }
    markChosen(tenMinutes, forecast.horizon() == BoardForecast::Horizon::TEN_MINUTES);
    markChosen(hour, forecast.horizon() == BoardForecast::Horizon::HOUR);

    // Results are told apart by address, not by content, so the samples need not be compared at
    // each refresh.
    const ForecastResult* asIs = forecast.asIs().get();
    const ForecastResult* with = forecast.withAction().get();
    const std::string_view label =
        forecast.shownAction() ? std::string_view(forecast.shownAction()->label) : "";
    const bool resultsChanged = asIs != shownAsIs || with != shownWith || label != shownLabel;
    if (wordsChanged || resultsChanged) {
        // A result without a label gets no legend entry: the label is empty when no action is
        // shown, and "with {0}" would have nothing to name.
        const bool withShown = with != nullptr && !label.empty();
        setShown(&legendWith->sceneObject(), withShown);
        setShown(withSwatch, withShown);
        if (withShown)
            setFitted(legendWith, PortableFeatures::stringFormat(texts.withAction, std::string(label)),
                      LINE_FONT_SIZE);
        writeCharts(forecast, notation);
    }
    // Ages are in frames, and the whole division makes the events change once a second: at 30
    // frames per second, ages 60 to 89 all give 2. Without a result the age counts as 0.
    const int64_t ageSeconds = asIs == nullptr ? 0 : forecast.ageOf(*asIs) / forecast.framesPerSecond();
    if (wordsChanged || resultsChanged || ageSeconds != shownAgeSeconds)
        writeEvents(forecast, language, notation);

    written = true;
    shownLanguage = language;
    shownNotation = notation;
    shownAsIs = asIs;
    shownWith = with;
    // `label` is only a view into the forecast's action, so its characters are copied for the
    // comparison at the next call.
    shownLabel.assign(label);
    shownAgeSeconds = ageSeconds;
}

void ForecastSection::writeCharts(const BoardForecast& forecast, NumberNotation notation) {
    const ForecastResult* asIs = forecast.asIs().get();
    // The second curve needs both a shown action and its result; a result left without an action
    // is not drawn.
    const ForecastResult* with = forecast.shownAction() ? forecast.withAction().get() : nullptr;
    // The index picks the chart and also the resource in each sample's amounts, so the order of
    // CHART_NAMES must match the order of the amounts.
    for (std::size_t i = 0; i < CHARTS; ++i) {
        std::vector<engine::ChartSeries> series;
        if (asIs != nullptr && !asIs->samples.empty())
            series.push_back({seriesOf(*asIs, i), FORECAST_AS_IS_COLOUR});
        if (with != nullptr && !with->samples.empty())
            series.push_back({seriesOf(*with, i), FORECAST_WITH_COLOUR});
        // A little room above and below, so a line along the top or the bottom stays in sight.
        engine::ChartRange range = engine::ChartRange::covering(series);
        // The range covers both curves, so they share one scale. For a range of 100 to 200 the
        // margin is 8, and the chart runs from 92 to 208.
        const double margin = (range.high - range.low) * 0.08;
        range.low -= margin;
        range.high += margin;
        charts[i]->setSeries(std::move(series), range);
        if (asIs != nullptr && !asIs->samples.empty()) {
            setFitted(asIsValues[i], formatAmount(asIs->samples.back().amounts[i], notation),
                      VALUE_FONT_SIZE);
        } else {
            setText(asIsValues[i], "");
        }
        // Without samples the amount is hidden and its old text stays in it; it is written again
        // before it can matter, as both hang on the same condition.
        setShown(&withValues[i]->sceneObject(), with != nullptr && !with->samples.empty());
        if (with != nullptr && !with->samples.empty())
            setFitted(withValues[i], formatAmount(with->samples.back().amounts[i], notation),
                      VALUE_FONT_SIZE);
    }
}

// Fills the event lines from one result, then uses the status line for what does not fit. Events
// are listed in the order the result holds them; nothing is sorted here.
void ForecastSection::writeEvents(const BoardForecast& forecast, Language language, NumberNotation notation) {
    const ForecastTexts& texts = ForecastTexts::of(language);
    // The events of the action when one is shown: what it would set off is what the player weighs.
    const ForecastResult* result =
        forecast.shownAction() && forecast.withAction() ? forecast.withAction().get() : forecast.asIs().get();
    // No result yet: the status says so, and the lines are emptied so that events of an earlier
    // result do not stay beside it.
    if (result == nullptr) {
        setFitted(status, texts.computing, VALUE_FONT_SIZE);
        for (engine::Text* line : events) setText(line, "");
        return;
    }
    // Those already behind the game are left out.
    const int64_t age = forecast.ageOf(*result);
    std::size_t shown = 0;
    // `ahead` counts the events still to come, `shown` those given a line. With six events, one of
    // them past, `ahead` is 5, `shown` stops at 4 and the status tells of 1 more.
    std::size_t ahead = 0;
    for (const ForecastEvent& event : result->events) {
        // An event on the very frame the game has reached is still listed.
        if (event.frame < age) continue;
        ++ahead;
        if (shown < EVENT_LINES) {
            setFitted(events[shown],
                      eventText(event, forecast.secondsUntil(*result, event.frame), language, notation),
                      LINE_FONT_SIZE);
            ++shown;
        }
    }
    // Clears the lines left over from a longer list: with one event ahead, the second to fourth
    // are emptied.
    for (std::size_t i = shown; i < EVENT_LINES; ++i) setText(events[i], "");
    if (ahead == 0) {
        // Has to follow the clearing loop, which empties this same line when no event was shown.
        setFitted(events[0], texts.noEvents, LINE_FONT_SIZE);
        setText(status, "");
    } else if (ahead > EVENT_LINES) {
        setFitted(status,
                  PortableFeatures::stringFormat(texts.moreEvents, std::to_string(ahead - EVENT_LINES)),
                  VALUE_FONT_SIZE);
    } else {
        setText(status, "");
    }
}

}  // namespace NewUI
