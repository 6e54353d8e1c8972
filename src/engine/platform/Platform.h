#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t;

enum class LogLevel { Info, Warning, Error };

// Services of the device the game runs on: the log, a writable folder, quitting, the kind of device.
class Platform {
public:
    // organisation and application name the writable folder; runsOnAndroid overrides the build's
    // own answer (tests, or a desktop build that plays the phone layout).
    Platform(std::string organisation, std::string application,
             std::optional<bool> runsOnAndroid = std::nullopt);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // One line to the platform log (SDL_Log: the console, or logcat on Android).
    void log(LogLevel level, std::string_view message) const;
    void log(std::string_view message) const { log(LogLevel::Info, message); }
    void logWarning(std::string_view message) const { log(LogLevel::Warning, message); }
    void logError(std::string_view message) const { log(LogLevel::Error, message); }

    // Where the platform log's lines end up, instead of the console (mirroring to a file, tests);
    // an empty function restores the console.
    using LogOutput = std::function<void(LogLevel level, std::string_view message)>;
    void setLogOutput(LogOutput output);

    // The per-application folder for saves, created on first use; the embedding program can set its own.
    // An error when the platform gives none.
    const std::filesystem::path& writableFolder();
    // The same folder found without a platform (before SDL starts, before the window): an error
    // ("The platform gives no writable folder: ...") when there is none.
    static std::filesystem::path findWritableFolder(const std::string& organisation,
                                                    const std::string& application);
    void setWritableFolder(std::filesystem::path folder) { writableFolder_ = std::move(folder); }

    // Asks the application to quit at the end of the current frame.
    void quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    bool isAndroid() const { return android_; }

    // The window's fullscreen state, through the control its owner lends (the application does);
    // without one the platform only remembers what was asked.
    void setFullscreenControl(std::function<bool()> query, std::function<void(bool)> change);
    bool isFullscreen() const { return fullscreenQuery_ ? fullscreenQuery_() : fullscreenAsked_; }
    void setFullscreen(bool on);
    // The key that toggles fullscreen wherever the game is (the application takes it before any
    // scene sees it); Key::Unknown for none. F11 unless changed. The listener hears each toggle by
    // the key, with the new state, so that a game can keep the choice.
    Key fullscreenKey() const { return fullscreenKey_; }
    void setFullscreenKey(Key key) { fullscreenKey_ = key; }
    void setFullscreenKeyListener(std::function<void(bool)> listener) {
        fullscreenKeyListener_ = std::move(listener);
    }
    void noteFullscreenToggledByKey() {
        if (fullscreenKeyListener_) fullscreenKeyListener_(isFullscreen());
    }

    // A message box of the system (SDL_ShowSimpleMessageBox) with one button, for what stops a
    // program before or without its window, so that a player who started it from a menu sees it.
    // Works before SDL starts; false when none could be shown (no display).
    static bool showMessageBox(const std::string& title, const std::string& message);

    // The folder of the running program; the working folder when unknown.
    static std::filesystem::path executableFolder();
    // A program's assets: "assets" beside its executable (a build tree), else, for a program installed
    // in <prefix>/bin, <prefix>/share/<package>/assets when that exists; without a package name, or
    // when neither exists, the folder beside it.
    static std::filesystem::path assetsFolder(const std::filesystem::path& executableFolder,
                                              std::string_view package);
    // Whether a window can be shown: a desktop session's display, or a video driver chosen
    // explicitly (SDL_VIDEODRIVER, as headless runs do). Without one SDL may still start on a
    // fallback driver that shows nothing.
    static bool displayAvailable();

private:
    static void forwardLog(void* platform, int category, int priority, const char* message);

    std::string organisation_;
    std::string application_;
    std::optional<std::filesystem::path> writableFolder_;
    bool android_;
    bool quitRequested_ = false;
    bool fullscreenAsked_ = false;
    std::function<bool()> fullscreenQuery_;
    std::function<void(bool)> fullscreenChange_;
    Key fullscreenKey_;
    std::function<void(bool)> fullscreenKeyListener_;
    LogOutput logOutput_;
    void* consoleOutput_ = nullptr;
    void* consoleUserData_ = nullptr;
};

}  // namespace engine
