// The chart module: --chart's picture drawn by the engine's software renderer and saved as PNG.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/render/ChartPicture.h"
#include "gamelib/save/file/AtomicFile.h"
#include "sim/SimChartModule.h"

namespace {

void copyError(const char* text, char* error, std::size_t errorSize) {
    if (errorSize == 0) return;
    std::strncpy(error, text, errorSize - 1);
    error[errorSize - 1] = '\0';
}

}  // namespace

int verdalo_sim_chart_write(const SimChartPanel* panels, std::size_t panelCount, int width, int panelHeight,
                            const char* fontFile, const char* file, char* error, std::size_t errorSize) {
    try {
        std::vector<engine::ChartPanel> chartPanels;
        for (std::size_t i = 0; i < panelCount; ++i) {
            const SimChartPanel& p = panels[i];
            chartPanels.push_back({p.title,
                                   {{std::vector<double>(p.values, p.values + p.valueCount),
                                     engine::Colour{p.red, p.green, p.blue}}},
                                   p.timeStartLabel,
                                   p.timeEndLabel});
        }
        // Amounts are whole numbers of a resource.
        const engine::PixelImage picture =
            engine::drawChartPicture(width, panelHeight, chartPanels, fontFile,
                                     [](double v) { return std::to_string(std::llround(v)); });
        // Whole or not at all: a full disk leaves the old file (or none), never a cut picture.
        const std::vector<std::uint8_t> png = picture.encodePng();
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder);
        AtomicFile::write(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        return 1;
    } catch (const std::exception& e) {
        copyError(e.what(), error, errorSize);
    } catch (...) {
        copyError("the chart could not be drawn", error, errorSize);
    }
    return 0;
}
