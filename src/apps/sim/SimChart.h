#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/SimChartModule.h"

class IdleGameplayContext;

// The amounts of coins, wood and carbon over a whole run, for --chart: sampled at most about
// MAX_POINTS times however long the run, and drawn into a PNG file by the chart module.
class SimChart {
public:
    static constexpr int64_t MAX_POINTS = 2000;
    static constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The first sample is taken here.
    SimChart(const IdleGameplayContext& context, int64_t totalFrames);
    // After each logic frame.
    void onFrame(int64_t frame);
    // Draws with the chart module's `draw`. Throws std::runtime_error naming the file when it
    // cannot be written.
    void write(const std::string& file, int64_t seconds, SimChartWrite draw) const;

    int64_t sampleFrames() const { return sampleFrames_; }
    const std::vector<double>& samples(std::size_t resource) const { return samples_[resource]; }

private:
    void sample();

    const IdleGameplayContext* context;
    int64_t totalFrames;
    int64_t sampleFrames_;
    std::vector<std::vector<double>> samples_;
};
