/*
 * Connects the engine to the device it runs on: log, clipboard, folders, message boxes and
 * fullscreen go through SDL, the standard library or callbacks lent by the owner. In a browser
 * build, small JavaScript bridges ask the page instead, and a missing page function answers 0,
 * which callers see as failure or nothing waiting. Log lines travel through SDL even when an
 * output is set: SDL calls back into the object, so that hook has to be removed before the object
 * dies. Folder lookups fall back step by step from the most specific source to a general one.
 */
#include "engine/platform/Platform.h"

#include "engine/input/Input.h"

#include <cstdlib>

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's side (web/island-saves.js, Module.verdaloSaves; other games' pages have none): its
// clipboard, downloads, file chooser, what was chosen, dropped or pasted there, and the browser's
// answer about keeping the site's data.
EM_JS(int, verdaloPageCopy, (const char* text), {
    return Module.verdaloSaves && Module.verdaloSaves.copy ? Module.verdaloSaves.copy(UTF8ToString(text)) : 0;
});
// C strings arrive here as addresses in the program's memory, so UTF8ToString has to turn them
// into JavaScript strings before the page can use them.
EM_JS(int, verdaloPageDownload, (const char* path, const char* name), {
    return Module.verdaloSaves && Module.verdaloSaves.download
               ? Module.verdaloSaves.download(UTF8ToString(path), UTF8ToString(name))
               : 0;
});
EM_JS(int, verdaloPageChooseFile, (), {
    return Module.verdaloSaves && Module.verdaloSaves.chooseFile ? Module.verdaloSaves.chooseFile() : 0;
});
// The next drop as "F" and a path or "T" and a text: its size in bytes with the ending zero (0 when
// nothing waits), then the copy into a buffer of that size.
EM_JS(int, verdaloPageNextDropSize, (), {
    var drop = Module.verdaloSaves && Module.verdaloSaves.peekDrop ? Module.verdaloSaves.peekDrop() : null;
    return drop ? lengthBytesUTF8((drop.kind == "file" ? "F" : "T") + drop.value) + 1 : 0;
});
// Has no check for a missing page object, unlike the others: call it only after the size function
// gave a value above 0, and with a buffer of that size.
EM_JS(void, verdaloPageTakeDrop, (char* out, int size), {
    var drop = Module.verdaloSaves.takeDrop();
    stringToUTF8((drop.kind == "file" ? "F" : "T") + drop.value, out, size);
});
EM_JS(int, verdaloPageTakeStorageNotice, (), {
    return Module.verdaloSaves && Module.verdaloSaves.takeStorageNotice
               ? Module.verdaloSaves.takeStorageNotice()
               : 0;
});
#endif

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

// SDL holds a pointer to this object while an output is set; putting the console back keeps later
// log lines from reaching a destroyed object.
Platform::~Platform() {
    setLogOutput(nullptr);
}

void Platform::forwardLog(void* platform, int category, int priority, const char* message) {
    (void)category;
    const auto* self = static_cast<const Platform*>(platform);
    // SDL priorities rise with severity, so critical messages also become Error, while debug and
    // verbose ones fall through to Info.
    const LogLevel level = priority >= SDL_LOG_PRIORITY_ERROR  ? LogLevel::Error
                           : priority == SDL_LOG_PRIORITY_WARN ? LogLevel::Warning
                                                               : LogLevel::Info;
    self->logOutput_(level, message);
}

// The console's function is saved only on the change from no output to some output. Replacing one
// output with another skips this, since SDL would then return our own hook and the console could
// never be restored.
void Platform::setLogOutput(LogOutput output) {
    if (output && !logOutput_) {
        SDL_LogOutputFunction console = nullptr;
        SDL_LogGetOutputFunction(&console, &consoleUserData_);
        consoleOutput_ = reinterpret_cast<void*>(console);
    }
    // SDL gets its console function back before logOutput_ is emptied, because forwardLog calls
    // logOutput_ without checking it.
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
    // A string_view need not end in a zero, which the C call below relies on, hence the copy.
    const std::string line(message);
    switch (level) {
        case LogLevel::Info:
            // The message is passed as an argument to "%s", so a percent sign inside it is printed
            // rather than read as a format.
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
    // A folder set beforehand skips the SDL lookup. If the lookup throws, nothing is stored and
    // the next call tries again.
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

bool Platform::setClipboardText(const std::string& text) {
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
#ifdef __EMSCRIPTEN__
    // What the player pastes elsewhere is the page's clipboard.
    return verdaloPageCopy(text.c_str()) != 0;
#else
    return copied;
#endif
}

std::string Platform::clipboardText() const {
    // No text and a failed read both give an empty string, so callers cannot tell them apart.
    if (SDL_HasClipboardText() != SDL_TRUE) return "";
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return "";
    std::string copied(text);
    SDL_free(text);
    return copied;
}

std::vector<Platform::Drop> Platform::takeDrops() {
#ifdef __EMSCRIPTEN__
    // The size counts the kind letter and the ending zero, so a waiting drop gives at least 2 and
    // 0 ends the loop. A text "hi" arrives as "Thi" with size 4.
    for (int size = verdaloPageNextDropSize(); size > 0; size = verdaloPageNextDropSize()) {
        std::vector<char> buffer(static_cast<std::size_t>(size));
        verdaloPageTakeDrop(buffer.data(), size);
        const std::string text(buffer.data());
        if (!text.empty()) addDrop({text[0] == 'F' ? Drop::Kind::File : Drop::Kind::Text, text.substr(1)});
    }
#endif
    // Hands over the gathered drops and leaves the list empty, so each is delivered once.
    return std::exchange(drops_, {});
}

bool Platform::offerDownload(const std::string& path, const std::string& name) {
#ifdef __EMSCRIPTEN__
    return verdaloPageDownload(path.c_str(), name.c_str()) != 0;
#else
    (void)path;
    (void)name;
    return false;
#endif
}

bool Platform::chooseFileToOpen() {
#ifdef __EMSCRIPTEN__
    return verdaloPageChooseFile() != 0;
#else
    return false;
#endif
}

bool Platform::takeStorageMayBeClearedNotice() {
#ifdef __EMSCRIPTEN__
    return verdaloPageTakeStorageNotice() != 0;
#else
    return false;
#endif
}

namespace {

// "$HOME/Documents" with $HOME put in; nothing for a line that names no folder.
std::optional<std::string> expandHome(std::string value, const std::string& home) {
    // The length check stops a single quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // Only absolute paths pass. With home "/home/user", "$HOME/Documents" becomes
    // "/home/user/Documents", while "Documents" gives nothing.
    if (value.empty() || value.front() != '/') return std::nullopt;
    return value;
}

}  // namespace

std::filesystem::path Platform::documentsFolderFrom(
    const std::function<std::optional<std::string>(const char* name)>& environment,
    const std::optional<std::string>& userDirsText) {
    const std::string home = environment("HOME").value_or("");
    std::optional<std::string> documents;
    // The environment wins over the file's text; an empty or unusable value lets the file decide.
    if (const std::optional<std::string> set = environment("XDG_DOCUMENTS_DIR"); set && !set->empty())
        documents = expandHome(*set, home);
    if (!documents && userDirsText) {
        std::istringstream lines(*userDirsText);
        // There is no early exit, so the last matching line decides, as when a shell reads the
        // assignments in order.
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#') continue;
            const std::string key = "XDG_DOCUMENTS_DIR=";
            if (line.compare(start, key.size(), key) != 0) continue;
            documents = expandHome(line.substr(start + key.size()), home);
        }
    }
    // A documents folder that is the home folder itself means there is none (xdg-user-dirs' rule).
    const auto trimmed = [](std::string path) {
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        return path;
    };
    // Trailing slashes are dropped before comparing, so "/home/user/" still counts as the home
    // folder; a bare "/" is kept whole.
    if (documents && !home.empty() && trimmed(*documents) == trimmed(home)) documents.reset();
    if (documents) return std::filesystem::path(*documents);
    // Without HOME the result is an empty path, which callers have to expect.
    return home.empty() ? std::filesystem::path() : std::filesystem::path(home);
}

std::filesystem::path Platform::documentsFolder() {
    const auto environment = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
    const std::string home = environment("HOME").value_or("");
    std::optional<std::string> configHome = environment("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset. With no HOME either, the path stays empty and no
    // file is read.
    if (!configHome || configHome->empty()) configHome = home.empty() ? "" : home + "/.config";
    std::optional<std::string> userDirs;
    if (!configHome->empty()) {
        std::ifstream in(*configHome + "/user-dirs.dirs", std::ios::binary);
        if (in) userDirs = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return documentsFolderFrom(environment, userDirs);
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
    // The error_code overload makes a folder that is missing or cannot be examined count as absent
    // instead of throwing.
    if (package.empty() || std::filesystem::is_directory(beside, ignored)) return beside;
    // SDL names the folder with a trailing separator: step over the empty last part first.
    const std::filesystem::path bin =
        executableFolder.has_filename() ? executableFolder : executableFolder.parent_path();
    // For "/usr/bin/" and package "game", bin is "/usr/bin" and this gives
    // "/usr/share/game/assets".
    const std::filesystem::path installed = bin.parent_path() / "share" / std::string(package) / "assets";
    return std::filesystem::is_directory(installed, ignored) ? installed : beside;
}

bool engine::Platform::displayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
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
    // Remembered even when a control is present, though isFullscreen() then trusts the query; the
    // stored value answers only without one.
    fullscreenAsked_ = on;
    if (fullscreenChange_) fullscreenChange_(on);
}
