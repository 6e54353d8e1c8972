#pragma once

#include <optional>
#include <string>

#include "gamelib/forecast/Forecast.h"

// The island's actors in a forecast: they announce what they did only as notification texts, read
// here as events. The government's reward and fine carry their coins (the carbon of that moment
// decides them, and the action changes no carbon), the organization's shutdown the factories' cells.
class VerdaloForecastNotices : public IForecastNoticeReader {
public:
    // Event kinds; `amount` is the change of coins (positive for a reward, negative for a fine).
    static constexpr const char* REWARD = "reward";
    static constexpr const char* FINE = "fine";
    // `subject` is the shut factories' cells as the notice names them, `amount` how many.
    static constexpr const char* SHUTDOWN = "shutdown";

    std::optional<ForecastEvent> readNotice(const std::string& text,
                                            const IdleGameplayContext& context) const override;
};
