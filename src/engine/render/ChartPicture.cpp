/*
 * Renders stacked chart panels with their labels into an image, off screen. A surface is laid over
 * the image's pixels and a software renderer draws the charts into it, so no copy back is needed.
 * Labels are gathered in the panel loop and written straight to the surface once the renderer has
 * finished. Failing to start the text library, open the font or make the surface or renderer
 * throws, and the owning objects clean up.
 */
#include "engine/render/ChartPicture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

constexpr int FONT_SIZE = 16;
// Space in pixels around each plot: value labels go to the left, the title above and the time
// labels below.
constexpr float LEFT_MARGIN = 96.0f;
constexpr float RIGHT_MARGIN = 24.0f;
constexpr float TOP_MARGIN = 34.0f;
constexpr float BOTTOM_MARGIN = 30.0f;

// Starts SDL_ttf only when it is not yet running and stops only what it started, so a session
// opened by the surrounding program survives.
struct TtfSession {
    TtfSession() {
        started = TTF_WasInit() == 0;
        if (started && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    }
    ~TtfSession() {
        if (started) TTF_Quit();
    }
    bool started;
};

// Text with its top-left corner at (x, top) in surface pixels; right-aligned ends at x instead.
void drawLabel(SDL_Surface* target, TTF_Font* font, const std::string& text, int x, int top,
               bool alignRight) {
    if (text.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 40, 40, 255});
    // A label that cannot be rendered is left out rather than failing the whole picture.
    if (rendered == nullptr) return;
    SDL_Rect place{alignRight ? x - rendered->w : x, top, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, target, &place);
    SDL_FreeSurface(rendered);
}

}  // namespace

PixelImage drawChartPicture(int width, int panelHeight, const std::vector<ChartPanel>& panels,
                            const std::filesystem::path& fontFile,
                            const std::function<std::string(double)>& formatValue) {
    // An empty list still gives an image one panel high, with only the background.
    const int height = panelHeight * static_cast<int>(std::max<std::size_t>(panels.size(), 1));
    PixelImage image(width, height, Rgba8{250, 250, 246, 255});
    // Declared before the font, because locals are destroyed in reverse order and the font must be
    // closed before TTF_Quit.
    TtfSession ttf;
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(fontFile.string().c_str(), FONT_SIZE),
                                                        TTF_CloseFont);
    if (!font) throw std::runtime_error("cannot open the font " + fontFile.string() + ": " + TTF_GetError());

    // The surface borrows the pixels and does not free them, so image has to outlive it. Rows are
    // width * 4 bytes apart: four bytes per pixel and no padding.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.argbRows().data(), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    // The renderer draws into the surface, so it is declared later and thus destroyed first.
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer);
    if (!renderer) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());

    const RenderContext context(renderer.get(), Vec2{static_cast<float>(width), static_cast<float>(height)});
    struct Label {
        std::string text;
        int x;
        int top;
        bool right;
    };
    std::vector<Label> labels;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const ChartPanel& panel = panels[i];
        // Screen rectangles count from the bottom; panel 0 is the top one.
        const float panelBottom = static_cast<float>(height - panelHeight * static_cast<int>(i + 1));
        // With two panels of height 200, panel 0 has its bottom at 200, and its plot runs from 230
        // to 366.
        const ScreenRect plot{LEFT_MARGIN, panelBottom + BOTTOM_MARGIN,
                              static_cast<float>(width) - LEFT_MARGIN - RIGHT_MARGIN,
                              static_cast<float>(panelHeight) - TOP_MARGIN - BOTTOM_MARGIN};
        const ChartRange range = ChartRange::covering(panel.series);
        drawLineChart(context, plot, panel.series, range);
        // Labels go directly onto the surface, where y counts down from the top, unlike the plot
        // rectangle. In the same example panel 1 has plotTop 234 and plotBottom 370, the edges of
        // its plot seen from above.
        const int panelTop = panelHeight * static_cast<int>(i);
        const int plotTop = panelTop + static_cast<int>(TOP_MARGIN);
        const int plotBottom = panelTop + panelHeight - static_cast<int>(BOTTOM_MARGIN);
        labels.push_back({panel.title, static_cast<int>(LEFT_MARGIN), panelTop + 8, false});
        // Half the font size upwards roughly centres the value on the plot's edge.
        labels.push_back(
            {formatValue(range.high), static_cast<int>(LEFT_MARGIN) - 6, plotTop - FONT_SIZE / 2, true});
        labels.push_back(
            {formatValue(range.low), static_cast<int>(LEFT_MARGIN) - 6, plotBottom - FONT_SIZE / 2, true});
        labels.push_back({panel.timeStartLabel, static_cast<int>(LEFT_MARGIN), plotBottom + 4, false});
        labels.push_back({panel.timeEndLabel, width - static_cast<int>(RIGHT_MARGIN), plotBottom + 4, true});
    }
    // SDL may hold drawing commands back; presenting carries them out, so the charts are in the
    // surface before the labels go over them.
    SDL_RenderPresent(renderer.get());
    for (const Label& label : labels)
        drawLabel(surface.get(), font.get(), label.text, label.x, label.top, label.right);
    return image;
}

}  // namespace engine
