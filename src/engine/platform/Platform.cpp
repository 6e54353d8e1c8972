#include "engine/platform/Platform.h"

#include "engine/input/Input.h"

#include <cstdlib>

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr bool BUILT_FOR_ANDROID =
#ifdef __ANDROID__
    true;
#else
    false;
#endif

}  // namespace

Platform::Platform(std::string organisation, std::string application, std::optional<bool> runsOnAndroid)
    : organisation_(std::move(organisation)),
      application_(std::move(application)),
      android_(runsOnAndroid.value_or(BUILT_FOR_ANDROID)),
      fullscreenKey_(Key::F11) {}

Platform::~Platform() {
    setLogOutput(nullptr);
}

void Platform::forwardLog(void* platform, int category, int priority, const char* message) {
    (void)category;
    const auto* self = static_cast<const Platform*>(platform);
    const LogLevel level = priority >= SDL_LOG_PRIORITY_ERROR  ? LogLevel::Error
                           : priority == SDL_LOG_PRIORITY_WARN ? LogLevel::Warning
                                                               : LogLevel::Info;
    self->logOutput_(level, message);
}

void Platform::setLogOutput(LogOutput output) {
    if (output && !logOutput_) {
        SDL_LogOutputFunction console = nullptr;
        SDL_LogGetOutputFunction(&console, &consoleUserData_);
        consoleOutput_ = reinterpret_cast<void*>(console);
    }
    if (!output && logOutput_) {
        SDL_LogSetOutputFunction(reinterpret_cast<SDL_LogOutputFunction>(consoleOutput_), consoleUserData_);
    }
    logOutput_ = std::move(output);
    if (logOutput_) {
        SDL_LogSetOutputFunction(
            [](void* userdata, int category, SDL_LogPriority priority, const char* message) {
                forwardLog(userdata, category, static_cast<int>(priority), message);
            },
            this);
    }
}

void Platform::log(LogLevel level, std::string_view message) const {
    const std::string line(message);
    switch (level) {
        case LogLevel::Info:
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
            break;
        case LogLevel::Warning:
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
            break;
        case LogLevel::Error:
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str());
            break;
    }
}

const std::filesystem::path& Platform::writableFolder() {
    if (!writableFolder_) writableFolder_ = findWritableFolder(organisation_, application_);
    return *writableFolder_;
}

std::filesystem::path Platform::findWritableFolder(const std::string& organisation,
                                                   const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        throw std::runtime_error(std::string("The platform gives no writable folder: ") + SDL_GetError());
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

bool Platform::showMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine

std::filesystem::path engine::Platform::executableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::filesystem::current_path();
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

std::filesystem::path engine::Platform::assetsFolder(const std::filesystem::path& executableFolder,
                                                     std::string_view package) {
    std::error_code ignored;
    const std::filesystem::path beside = executableFolder / "assets";
    if (package.empty() || std::filesystem::is_directory(beside, ignored)) return beside;
    // SDL names the folder with a trailing separator: step over the empty last part first.
    const std::filesystem::path bin =
        executableFolder.has_filename() ? executableFolder : executableFolder.parent_path();
    const std::filesystem::path installed = bin.parent_path() / "share" / std::string(package) / "assets";
    return std::filesystem::is_directory(installed, ignored) ? installed : beside;
}

bool engine::Platform::displayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && value[0] != '\0';
    };
    return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

void engine::Platform::setFullscreenControl(std::function<bool()> query, std::function<void(bool)> change) {
    fullscreenQuery_ = std::move(query);
    fullscreenChange_ = std::move(change);
}

void engine::Platform::setFullscreen(bool on) {
    fullscreenAsked_ = on;
    if (fullscreenChange_) fullscreenChange_(on);
}
