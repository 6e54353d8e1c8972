/*
 * Opens a shared library at run time and looks up its drawing function by name; a null write tells
 * the caller that it failed.
 */
#include "sim/SimChartModule.h"

#include <dlfcn.h>

SimChartModule loadSimChartModule(const char* name) {
    SimChartModule module;
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror may return null, which must not be added to a string, so the name stands in.
        const char* reason = dlerror();
        module.error = std::string("the chart module cannot be loaded: ") + (reason ? reason : name);
        return module;
    }
    module.write = reinterpret_cast<SimChartWrite>(dlsym(handle, "verdalo_sim_chart_write"));
    if (module.write == nullptr) {
        module.error = std::string(name) + " is no chart module: it has no verdalo_sim_chart_write";
        dlclose(handle);
    }
    return module;
}

SimChartModule loadSimChartModule() {
    return loadSimChartModule(VERDALO_SIM_CHART_MODULE);
}
