/*
 * Picks between SDL's software and accelerated renderer from a wish and from what the machine
 * offers. The wish is looked for in the arguments first, then in the environment value the caller
 * passes in, and falls back to auto. Gathering the machine's facts is kept apart from deciding, so
 * chooseRenderer depends on its two parameters alone and gives the same answer for the same pair
 * on any machine.
 */
#include "engine/app/RendererChoice.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

RendererFacts findRendererFacts() {
    RendererFacts facts;
#ifdef __EMSCRIPTEN__
    // In the browser the accelerated renderer is WebGL, and the browser picks the GPU behind it.
    facts.gpuDevice = true;
    return facts;
#endif
    // With the error code, a missing /dev/dri gives an empty loop instead of an exception, and
    // gpuDevice stays false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) {
            facts.gpuDevice = true;
        }
    }
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    const char* gallium = std::getenv("GALLIUM_DRIVER");
    // An empty LIBGL_ALWAYS_SOFTWARE or the value 0 counts as not set; other values force
    // software.
    facts.softwareGlForced = (always != nullptr && std::string_view(always) != "0" && *always != '\0') ||
                             (gallium != nullptr && (std::string_view(gallium) == "llvmpipe" ||
                                                     std::string_view(gallium) == "softpipe"));
    return facts;
}

RendererDecision chooseRenderer(std::string_view wish, const RendererFacts& facts) {
    if (wish == "software") {
        return {RendererKind::Software, "software (asked for)"};
    }
    if (wish == "accelerated") {
        return {RendererKind::Accelerated, "accelerated (asked for)"};
    }
    const std::string asked =
        wish == "auto" || wish.empty()
            ? ""
            : " (\"" + std::string(wish) + "\" is not a renderer: auto, software, accelerated)";
    if (!facts.gpuDevice) {
        return {RendererKind::Software,
                "software (no GPU device: the accelerated renderer would rasterise in software)" + asked};
    }
    if (facts.softwareGlForced) {
        return {RendererKind::Software, "software (OpenGL is forced to rasterise in software)" + asked};
    }
    return {RendererKind::Accelerated, "accelerated (a GPU device is there)" + asked};
}

std::optional<std::pair<std::string, int>> rendererArgument(int argc, const char* const* argv, int i) {
    const std::string_view arg = argv[i];
    constexpr std::string_view option = "--renderer";
    if (arg == option) {
        if (i + 1 < argc) {
            return std::pair<std::string, int>{argv[i + 1], 2};
        }
        // A trailing option without a name gives an empty wish. rendererWish returns it as found,
        // without consulting the environment, and chooseRenderer treats it as auto.
        return std::pair<std::string, int>{"", 1};
    }
    if (arg.starts_with("--renderer=")) {
        // The extra 1 skips the equals sign: 11 characters go, so --renderer=software leaves
        // software.
        return std::pair<std::string, int>{std::string(arg.substr(option.size() + 1)), 1};
    }
    return std::nullopt;
}

std::string rendererWish(int argc, const char* const* argv, const char* environmentValue) {
    for (int i = 1; i < argc; ++i) {
        if (auto found = rendererArgument(argc, argv, i)) {
            return found->first;
        }
    }
    if (environmentValue != nullptr && *environmentValue != '\0') {
        return environmentValue;
    }
    return "auto";
}

}  // namespace engine
