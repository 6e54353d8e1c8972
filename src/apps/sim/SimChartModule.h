#pragma once

// The entry point of the chart module, the one piece of the simulator that draws with the engine
// (and so with SDL). The simulator loads it only for --chart, so that a run without --chart maps
// none of SDL's libraries. The interface is plain C: no C++ type or exception crosses it.

#include <cstddef>
#include <string>

extern "C" {

// One panel of the picture: a single line of `valueCount` values in the colour (red, green, blue,
// each 0 to 1), a title above it and labels under both ends of its time axis.
struct SimChartPanel {
    const char* title;
    const double* values;
    std::size_t valueCount;
    float red;
    float green;
    float blue;
    const char* timeStartLabel;
    const char* timeEndLabel;
};

// Draws the panels top to bottom, `width` by `panelHeight` pixels each, labelled in the TrueType
// `fontFile`, into the PNG `file`, through a temporary file renamed over it (a device such as
// /dev/stdout is written in place). Returns 1 when all of it was written; otherwise 0 with the
// reason in `error` (cut to `errorSize` bytes, always terminated), and no part of a file left.
__attribute__((visibility("default"))) int verdalo_sim_chart_write(const SimChartPanel* panels,
                                                                   std::size_t panelCount, int width,
                                                                   int panelHeight, const char* fontFile,
                                                                   const char* file, char* error,
                                                                   std::size_t errorSize);
}

using SimChartWrite = decltype(&verdalo_sim_chart_write);

// The module's entry point, or null with the reason in `error`. A loaded module stays loaded: the
// SDL libraries it brings in are not made to be unloaded.
struct SimChartModule {
    SimChartWrite write = nullptr;
    std::string error;
};
SimChartModule loadSimChartModule(const char* name);
// The simulator's own module, found through the simulator's run path (the build points it at the
// module's folder).
SimChartModule loadSimChartModule();
