#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/ApplicationConfig.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderContext.h"
#include "engine/resource/PixelImage.h"
#include "engine/resource/Resources.h"
#include "engine/scene/EngineServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/time/Time.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class AudioSystem;
class QuitSignals;
class SoftwareSpriteCache;

// The application: one resizable window with a renderer (chosen at start, see RendererChoice.h), the
// registered scenes and the loop. One at a time per process.
//
// Each display frame, in this order:
//  1. read the clock; game time advances by the frame's duration (capped, see ClockConstants.h);
//  2. input events (quit, the platform's fullscreen key (F11 unless changed) toggles fullscreen, keys,
//     mouse, touches);
//  3. pending onFirstFrame callbacks;
//  4. every fixed step due: onFixedStep callbacks, then fixed-step routines;
//  5. pointer enter / exit / click callbacks (not while the window is hidden); what lies under the
//     pointer is tested again only when the pointer moved or the scene changed (Scene::pointerSceneRevision);
//  6. onFirstFrame callbacks that became due during 4 and 5;
//  7. onFrame callbacks, then display-frame routines;
//  8. end of frame: deferred destroys, then a requested scene switch (the old scene's objects are
//     destroyed and the new scene is built, its onCreated callbacks included);
//  9. when the host hid the application: onHidden callbacks;
// 10. on the window closed or a quit signal (QuitSignals.h): onQuitRequested callbacks, which may keep a
//     closed window open; then on a quit (or the program's own quit request): onQuit callbacks, the
//     window is hidden at once (the rest of the teardown, audio above all, may take a second), and the
//     loop ends;
// 11. the audio sources bring their mixer channels in line with their play state;
// 12. drawing (which never changes state) into a draw list; only a list that differs from the one on
//     screen (or an exposed or resized window) is played on the renderer and presented, and with the
//     software renderer only inside the boxes where the two lists differ (DrawDamage.h). Nothing is
//     drawn while the window is hidden or minimised.
class Application : public ISceneLoader {
public:
    explicit Application(ApplicationConfig config);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void registerScene(std::string name, SceneBuildFunction build);
    bool hasScene(std::string_view name) const;
    // The scene start() builds; an unknown name is an error.
    void setEntryScene(std::string_view name);

    // Builds the entry scene. Called by run(), or by the first frame() if not yet called.
    void start();
    // Runs one display frame; false once the application has quit. The loop's whole body: run() paces
    // it, a host with a loop of its own (a browser's animation frames) may call it instead.
    bool frame();
    // start() then frames until quit, paced by measured time to the display's refresh rate (60 per
    // second when unknown), and to hiddenFramesPerSecond while the window is hidden.
    void run();
    // The wait between two frames run() keeps now, in nanoseconds.
    std::int64_t framePeriodNanoseconds() const;

    void loadScene(std::string_view sceneName) override;
    // Asks to quit at the end of this frame.
    void quit() { platform_.quit(); }
    // The host hides the application and may end it soon (a browser page hidden or left; in the
    // browser the page sets Module.engineHostHides): the scene's onHidden callbacks at the end of the
    // next frame.
    void hostHides() { hostHides_ = true; }
    bool hasQuit() const { return quit_; }

    // The current scene; an error before start().
    Scene& scene() const;
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Resources& resources() { return *resources_; }
    Platform& platform() { return platform_; }
    AudioSystem& audio() { return *audio_; }
    Vec2 screenSize() const { return services_.screenSize; }

    // Draws the current state (drawing changes nothing) and reads it back.
    PixelImage captureFrame();
    // Same, written as a PNG file; its folder is made if missing.
    void saveFramePng(const std::filesystem::path& file);
    // The renderer's pixels as they are, drawing nothing (after a present: what is on screen).
    PixelImage readScreen();

    // Draws and presents the next frame even if nothing changed (benchmarks of drawing).
    void requestRedraw() { redrawNeeded_ = true; }
    // Frames presented since start (unchanged frames are not).
    std::int64_t presentedFrameCount() const { return presented_; }
    // Of those, the frames drawn again only where they changed.
    std::int64_t partlyDrawnFrameCount() const { return partlyDrawn_; }
    // Hidden or minimised: nothing is drawn.
    bool isWindowHidden() const { return hidden_; }

    // Fullscreen covers the whole display (letterboxing the logical screen in it); see setFullscreen.
    bool isFullscreen() const;
    void toggleFullscreen();
    void setFullscreen(bool on);
    bool usesSoftwareRenderer() const { return software_; }
    // nullptr unless the software renderer runs.
    const SoftwareSpriteCache* softwareSpriteCache() const { return spriteCache_.get(); }
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    void pollEvents();
    void handleWindowEvent(int windowEvent);
    void buildScene(const std::string& name);
    // Records the frame into drawList_; drawing changes nothing.
    void record();
    void play();
    // Where the frame recorded differs from the one on screen, when only that part needs drawing.
    std::optional<std::vector<PixelBox>> damageSinceShown() const;
    void presentIfChanged();

    std::unique_ptr<IClock> clock_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    std::unique_ptr<SoftwareSpriteCache> spriteCache_;
    DrawList drawList_;
    // What is on screen; compared with each new frame's list.
    DrawList shownList_;
    bool redrawNeeded_ = true;
    // False after drawing that was not presented (captureFrame): the renderer's pixels are not shownList_.
    bool rendererHoldsShown_ = true;
    bool hidden_ = false;
    // Fullscreen on the desktop: the window covers the display; windowed_ is where it was before.
    bool coversScreen_ = false;
    struct WindowedRect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    } windowed_;
    std::int64_t presented_ = 0;
    std::int64_t partlyDrawn_ = 0;
    std::int64_t displayPeriodNs_ = 0;
    std::int64_t hiddenPeriodNs_ = 0;

    Time time_;
    Input input_;
    Platform platform_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Resources> resources_;
    EngineServices services_;

    std::map<std::string, SceneBuildFunction, std::less<>> scenes_;
    std::string entryScene_;
    std::optional<std::string> pendingScene_;
    std::unique_ptr<Scene> scene_;

    std::int64_t startNs_ = 0;
    std::int64_t lastNs_ = 0;
    bool started_ = false;
    // The window was closed since the last frame's end.
    bool closeRequested_ = false;
    bool hostHides_ = false;
    // Catches the quit signals while the application lives; none where there are none (the browser).
    std::unique_ptr<QuitSignals> quitSignals_;
    bool quit_ = false;
};

}  // namespace engine
