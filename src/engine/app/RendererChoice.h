#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Which of SDL's renderers the application starts with. Measured on a machine without a GPU (Mesa's
// llvmpipe behind the accelerated renderer): the accelerated renderer costs several times the CPU of
// SDL's software renderer for the same picture, and loads Mesa and LLVM (tens of MB), and the
// software renderer presenting through the X server directly (no framebuffer acceleration) is the
// cheapest. So "auto" takes the accelerated renderer only where a GPU device is found.
enum class RendererKind { Software, Accelerated };

struct RendererFacts {
    // A GPU device node (/dev/dri/renderD*, /dev/dri/card*) exists.
    bool gpuDevice = false;
    // Mesa is told to rasterise in software anyway (LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER=llvmpipe...).
    bool softwareGlForced = false;
};

struct RendererDecision {
    RendererKind kind = RendererKind::Software;
    // For the log line: what was asked and why this renderer.
    std::string reason;
};

// Looks at this machine.
RendererFacts findRendererFacts();

// wish: "auto", "software" or "accelerated"; anything else is taken as "auto" and said in the reason.
RendererDecision chooseRenderer(std::string_view wish, const RendererFacts& facts);

// The wish from the command line ("--renderer NAME" or "--renderer=NAME"), else the value of the
// environment variable the program reads for it (nullptr when it has none or it is not set), else "auto". Arguments other than these are left to the caller.
std::string rendererWish(int argc, const char* const* argv, const char* environmentValue);

// The value of a "--renderer" argument at index i (and how many arguments it took), or nothing.
std::optional<std::pair<std::string, int>> rendererArgument(int argc, const char* const* argv, int i);

}  // namespace engine
