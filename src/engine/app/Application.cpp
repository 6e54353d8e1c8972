#include "engine/app/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app/FramePacer.h"
#include "engine/app/RendererChoice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/SdlKeys.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include "engine/platform/QuitSignals.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareSpriteCache.h"
#include "engine/time/ClockConstants.h"

namespace engine {
namespace {

// SDL keeps process-wide state, so only one application may live at a time.
bool applicationAlive = false;

#ifdef __EMSCRIPTEN__
// The page cannot call into the program while its loop waits for the next frame (asyncify): it
// leaves a mark that the loop takes here.
EM_JS(int, takePageHidden, (), {
    var hidden = Module.engineHostHides ? 1 : 0;
    Module.engineHostHides = false;
    return hidden;
});
#endif

// Reads SDL's last error, so call it straight after the failing SDL call, before another one can
// replace the message.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Application::Application(ApplicationConfig config)
    : clock_(std::move(config.clock)),
      input_(Vec2{static_cast<float>(config.logicalWidth), static_cast<float>(config.logicalHeight)}),
      platform_(config.organisation, config.applicationName, config.runsOnAndroid) {
    if (applicationAlive) {
        throw std::logic_error("Only one engine::Application may exist at a time");
    }
    if (config.logicalWidth <= 0 || config.logicalHeight <= 0) {
        throw std::invalid_argument("The logical screen needs a positive size");
    }
    if (config.writableFolder) {
        platform_.setWritableFolder(*config.writableFolder);
    }
    if (config.logOutput) {
        platform_.setLogOutput(std::move(config.logOutput));
    }

    // A touch also moves the pointer (marked as coming from a touch); a mouse never makes touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL's own handlers would turn SIGINT and SIGTERM into a window close; ours tell them apart.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        fail("SDL could not start");
    }
    applicationAlive = true;
    try {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            throw std::runtime_error(std::string("PNG support could not start: ") + IMG_GetError());
        }
        if (TTF_Init() != 0) {
            throw std::runtime_error(std::string("Font support could not start: ") + TTF_GetError());
        }
        const RendererDecision decision =
            config.softwareRenderer ? RendererDecision{RendererKind::Software, "software (headless)"}
                                    : chooseRenderer(config.renderer, findRendererFacts());
        if (decision.kind == RendererKind::Software) {
            // The window's pixels go to the X server straight, not through an OpenGL texture: the
            // cheapest way, and OpenGL (Mesa, LLVM) is never loaded.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        window_ = SDL_CreateWindow(config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config.logicalWidth, config.logicalHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr) {
            fail("The window could not open");
        }
        // Vsync is not asked for: renderers claim it without having it, and the loop paces itself.
        if (decision.kind == RendererKind::Accelerated) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        }
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer_ == nullptr) {
            fail("No renderer could start");
        }
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(window_);
        const int refresh =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
        displayPeriodNs_ =
            refresh > 0 ? clock::NANOSECONDS_PER_SECOND / refresh : clock::UNSYNCED_FRAME_NANOSECONDS;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0) {
            software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            // Headless runs have no choice to tell of.
            if (!config.softwareRenderer) {
                platform_.log(LogLevel::Info, std::string("[Application] renderer: ") + info.name + ", " +
                                                  decision.reason + "; at most " +
                                                  std::to_string(refresh > 0 ? refresh : 60) +
                                                  " frames per second");
            }
        }
        hiddenPeriodNs_ = clock::NANOSECONDS_PER_SECOND / std::max(1, config.hiddenFramesPerSecond);
        // Scale the logical screen into the window, keeping its aspect (letterboxing the rest).
        SDL_RenderSetLogicalSize(renderer_, config.logicalWidth, config.logicalHeight);
    } catch (...) {
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        if (TTF_WasInit() != 0) {
            TTF_Quit();
        }
        IMG_Quit();
        SDL_Quit();
        applicationAlive = false;
        throw;
    }

    if (clock_ == nullptr) {
        clock_ = std::make_unique<SdlClock>();
    }
#ifndef __EMSCRIPTEN__
    if (config.catchQuitSignals) {
        quitSignals_ = std::make_unique<QuitSignals>();
    }
#endif
    if (software_) {
        spriteCache_ = std::make_unique<SoftwareSpriteCache>(renderer_);
    }
    audio_ = std::make_unique<AudioSystem>(platform_);
    resources_ = std::make_unique<Resources>(config.assetsRoot, renderer_, audio_.get());
    services_.time = &time_;
    services_.input = &input_;
    services_.resources = resources_.get();
    services_.platform = &platform_;
    platform_.setFullscreenControl([this] { return isFullscreen(); }, [this](bool on) { setFullscreen(on); });
    services_.sceneLoader = this;
    services_.audio = audio_.get();
    services_.screenSize = {static_cast<float>(config.logicalWidth),
                            static_cast<float>(config.logicalHeight)};
}

Application::~Application() {
    quitSignals_.reset();
    // Scene objects first (they hold sprites, fonts and clips, and audio sources hold channels), then the
    // renderer's side of every texture and the fonts, then the window. The sound goes after the window:
    // closing the audio device can take a second, and the player should not look at it.
    scene_.reset();
    spriteCache_.reset();
    resources_->releaseRenderer();
    resources_->releaseFonts();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    resources_.reset();
    audio_.reset();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    applicationAlive = false;
}

// The first scene registered becomes the entry scene until setEntryScene names another. An empty
// builder or a repeated name throws and leaves the table as it was.
void Application::registerScene(std::string name, SceneBuildFunction build) {
    if (!build) {
        throw std::invalid_argument("Scene \"" + name + "\" needs a builder");
    }
    if (scenes_.contains(name)) {
        throw std::invalid_argument("Scene \"" + name + "\" is registered twice");
    }
    if (entryScene_.empty()) {
        entryScene_ = name;
    }
    // The name is moved away here, so the copy into entryScene_ has to come before it.
    scenes_.emplace(std::move(name), std::move(build));
}

bool Application::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

void Application::setEntryScene(std::string_view name) {
    if (!hasScene(name)) {
        throw std::invalid_argument("Entry scene \"" + std::string(name) + "\" is not registered");
    }
    entryScene_ = std::string(name);
}

// Does its work once; frame calls it every time, so callers may step frames without calling run or
// start themselves.
void Application::start() {
    if (started_) {
        return;
    }
    if (entryScene_.empty()) {
        throw std::logic_error("The application has no scene to start with");
    }
    started_ = true;
    startNs_ = lastNs_ = clock_->nowNanoseconds();
    buildScene(entryScene_);
}

// Only notes the name, because the caller may be an object of the running scene, which must not be
// destroyed under it. The swap happens near the end of frame; if several scenes are requested
// before that, the last one wins.
void Application::loadScene(std::string_view sceneName) {
    if (!hasScene(sceneName)) {
        throw std::invalid_argument("Scene \"" + std::string(sceneName) + "\" is not registered");
    }
    pendingScene_ = std::string(sceneName);
}

Scene& Application::scene() const {
    if (scene_ == nullptr) {
        throw std::logic_error("No scene yet: the application has not started");
    }
    return *scene_;
}

void Application::buildScene(const std::string& name) {
    // The hook is cleared before the old scene goes, so input cannot call into a destroyed one.
    // The old scene is then destroyed before the new one is made, so the two never exist together.
    input_.setPointerOverUiHook(nullptr);
    scene_.reset();
    scene_ = std::make_unique<Scene>(name, services_);
    SceneBuilder builder(*scene_);
    scenes_.find(name)->second(builder);
    scene_->finishBuilding();
}

bool Application::frame() {
    if (quit_) {
        return false;
    }
    start();
    const std::int64_t now = clock_->nowNanoseconds();
    time_.beginFrame(now - startNs_, now - lastNs_);
    lastNs_ = now;

    input_.beginFrame();
    pollEvents();

    Scene& current = *scene_;
    current.runFirstFrames();
    while (time_.fixedStepDue()) {
        time_.beginFixedStep();
        current.fixedStep(clock::FIXED_STEP_SECONDS);
    }
    // A hidden window has no pointer over it: its hit tests would find what they found before.
    if (!hidden_) {
        current.dispatchPointerEvents();
    }
    current.runFirstFrames();
    current.frameStep(time_.deltaTime());
    current.endOfFrame();

    if (pendingScene_) {
        const std::string next = std::move(*pendingScene_);
        pendingScene_.reset();
        buildScene(next);
    }
#ifdef __EMSCRIPTEN__
    if (takePageHidden() != 0) hostHides_ = true;
#endif
    if (hostHides_) {
        hostHides_ = false;
        scene_->hidden();
    }
    const bool signalled = quitSignals_ != nullptr && quitSignals_->take() != 0;
    if (signalled || closeRequested_) {
        closeRequested_ = false;
        const QuitRequest request = signalled ? QuitRequest::Signal : QuitRequest::WindowClosed;
        if (scene_->quitRequested(request) || request == QuitRequest::Signal) {
            platform_.quit();
        }
    }
    if (platform_.isQuitRequested()) {
        quit_ = true;
        scene_->quit();
        // The last save is written: the window goes now, whatever the teardown still takes.
        SDL_HideWindow(window_);
        return false;
    }
    audio_->update(time_.realtimeSinceStartup());
    if (!hidden_) {
        presentIfChanged();
    }
    return true;
}

std::int64_t Application::framePeriodNanoseconds() const {
    return hidden_ ? hiddenPeriodNs_ : displayPeriodNs_;
}

void Application::run() {
    start();
    FramePacer pacer;
    while (frame()) {
        // Waits by the steady clock, not clock_, which the config can replace. The period is asked
        // for anew after each frame, so hiding or showing the window changes the very next wait.
        sleepUntil(pacer.nextDeadline(steadyNowNanoseconds(), framePeriodNanoseconds()));
    }
}

void Application::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            // The last window closed, or the system asked the application to quit.
            closeRequested_ = true;
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
                   platform_.fullscreenKey() != Key::Unknown &&
                   keyFromSdl(event.key.keysym.sym) == platform_.fullscreenKey()) {
            toggleFullscreen();
            platform_.noteFullscreenToggledByKey();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window.event);
        } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            redrawNeeded_ = true;
        }
        input_.handleEvent(event);
    }
}

void Application::handleWindowEvent(int windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            hidden_ = false;
            redrawNeeded_ = true;
            // Nothing was drawn or hit-tested while hidden: test the pointer again now.
            if (scene_ != nullptr) {
                scene_->notePointerSceneChange();
            }
            break;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redrawNeeded_ = true;
            break;
        default:
            // Focus changes nothing on screen.
            break;
    }
}

// Writes the scene's drawing into drawList_ without touching the renderer, so it can be compared
// before any pixel is drawn. A scene without a main camera gets a black background.
void Application::record() {
    drawList_.clear();
    RenderContext context(drawList_, services_.screenSize);
    const Camera* camera = scene_->mainCamera();
    context.setCamera(camera);
    context.clear(camera != nullptr ? camera->backgroundColour() : Colour::black());
    scene_->prepareDraw(context);
    scene_->draw(context);
}

void Application::play() {
    if (spriteCache_ != nullptr) {
        spriteCache_->beginFrame();
    }
    playDrawList(renderer_, drawList_, spriteCache_.get());
}

// Returns nothing when the whole picture must be drawn. For example, an 800 pixel wide logical
// screen in a window scaled to 1200 has a scale of 1.5, so box edges could fall between screen
// pixels.
std::optional<std::vector<PixelBox>> Application::damageSinceShown() const {
    // Only the software renderer keeps its pixels between presents, and only unscaled does a box of
    // logical pixels cover whole screen pixels.
    if (!software_ || redrawNeeded_ || !rendererHoldsShown_) {
        return std::nullopt;
    }
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    int width = 0;
    int height = 0;
    if (scaleX != 1.0f || scaleY != 1.0f || viewport.x != 0 || viewport.y != 0 ||
        SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        return std::nullopt;
    }
    // Limited to the smaller of the output and the viewport, so no box reaches past what can be
    // drawn.
    return drawDamage(shownList_, drawList_, std::min(width, viewport.w), std::min(height, viewport.h));
}

void Application::presentIfChanged() {
    record();
    if (!redrawNeeded_ && sameDrawing(drawList_, shownList_)) {
        return;
    }
    // What is drawn changed: whatever changed may also stand under the pointer now (the scene counts
    // the changes of what it hit-tests, and this catches any it does not see).
    scene_->notePointerSceneChange();
    if (const auto damage = damageSinceShown()) {
        if (spriteCache_ != nullptr) {
            spriteCache_->beginFrame();
        }
        for (const PixelBox& box : *damage) {
            playDrawListInside(renderer_, drawList_, box, spriteCache_.get());
        }
        ++partlyDrawn_;
    } else {
        play();
    }
    SDL_RenderPresent(renderer_);
    ++presented_;
    redrawNeeded_ = false;
    rendererHoldsShown_ = true;
    // The list just drawn becomes the one the next frame is compared with, and the older list is
    // cleared and reused by record.
    std::swap(shownList_, drawList_);
}

// Draws the scene as it is now, without presenting it. shownList_ is left alone because it still
// describes what the window shows.
PixelImage Application::captureFrame() {
    record();
    play();
    // The renderer now holds this picture, not necessarily the one shown: the next present draws all.
    rendererHoldsShown_ = false;
    return readScreen();
}

PixelImage Application::readScreen() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        fail("The frame size could not be read");
    }
    PixelImage capture(width, height);
    // The logical scaling would shrink the read rectangle: read the whole output unscaled.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    // Each ARGB8888 pixel takes four bytes, so a row is width * 4 bytes long. The logical size is
    // restored before the result is checked, so a failed read does not leave the scaling off.
    const int result = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                            capture.argbRows().data(), width * 4);
    SDL_RenderSetLogicalSize(renderer_, logicalWidth, logicalHeight);
    if (result != 0) {
        fail("The frame could not be read");
    }
    return capture;
}

void Application::saveFramePng(const std::filesystem::path& file) {
    captureFrame().savePng(file);
}

bool Application::isFullscreen() const {
#ifdef __EMSCRIPTEN__
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
#else
    return coversScreen_;
#endif
}

void Application::toggleFullscreen() {
    setFullscreen(!isFullscreen());
}

// On the desktop, fullscreen is a borderless window moved and sized over the whole display: the
// system's own fullscreen state is honoured only by window managers that take it up, and SDL counts
// it as granted either way, drawing for a size the window does not have when it was not. A window
// asked for a size is told the size it got, so the window and the drawing always agree.
void Application::setFullscreen(bool on) {
#ifdef __EMSCRIPTEN__
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#else
    if (on == coversScreen_) return;
    if (on) {
        SDL_Rect bounds;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
            platform_.logWarning(std::string("[Application] no fullscreen: the display is unknown: ") +
                                 SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    coversScreen_ = on;
    redrawNeeded_ = true;
#endif
}

}  // namespace engine
