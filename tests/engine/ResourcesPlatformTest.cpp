/*
 * Checks the engine's access to files and to the platform: loading sprites and textures by path,
 * listing folders, logging, quitting, and choosing the assets and documents folders. Tests on the
 * fixture write real files below assetsFolder() and read them back through the running
 * application. The two folder searches are called as static functions instead, with paths and an
 * environment supplied by the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "EngineTestFixture.h"
#include "engine/platform/Platform.h"
#include "engine/resource/Resources.h"

namespace {

using engine::LogLevel;
using engine::PixelImage;
using enginetest::EngineTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

class ResourcesAndPlatform : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A scene without objects is enough for the frames that step() runs here.
        scene("Empty", [](engine::SceneBuilder&) {});
    }
};

TEST_F(ResourcesAndPlatform, ImagesLoadByPathWithOrWithoutExtensionAndAreKept) {
    writeImage("art/coin", PixelImage(8, 4, {1, 2, 3, 255}));
    auto& resources = app().resources();
    const auto sprite = resources.sprite("art/coin");
    EXPECT_EQ(sprite->rect(), (engine::PixelRect{0, 0, 8, 4}));
    EXPECT_EQ(sprite->pivot(), (engine::Vec2{0.5f, 0.5f}));
    // 8 pixels at 100 pixels per world unit make 0.08.
    EXPECT_FLOAT_EQ(sprite->worldSize().x, 0.08f);
    // Compares pointers, not contents: a second request must return the object already loaded.
    EXPECT_EQ(resources.sprite("art/coin"), sprite);
    EXPECT_EQ(resources.texture("art/coin.png")->width(), 8);
    // The path with the extension and the one without must lead to the same texture, which the
    // sprite shares too.
    EXPECT_EQ(resources.texture("art/coin"), sprite->texturePointer());
}

TEST_F(ResourcesAndPlatform, MissingResourceIsAnErrorThatNamesThePath) {
    for (const char* path : {"art/grow/stage2", "art/icons"}) {
        try {
            app().resources().sprite(path);
            // FAIL() returns from the test and does not throw, so the handler below cannot swallow
            // it.
            FAIL() << "no error for " << path;
        } catch (const engine::ResourceError& e) {
            // The quotes are part of the expected text, so the message must hold the path exactly
            // as it was asked for.
            EXPECT_THAT(e.what(), HasSubstr(std::string("\"") + path + "\""));
        }
    }
    try {
        // A folder that does not exist is an error and not an empty list.
        app().resources().allSprites("art/nothing");
        FAIL() << "no error";
    } catch (const engine::ResourceError& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"art/nothing\""));
    }
    // A file that is not an image.
    std::filesystem::create_directories(assetsFolder() / "art");
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(assetsFolder() / "art/broken.png") << "not a picture";
    EXPECT_THROW(app().resources().sprite("art/broken"), engine::ResourceError);
}

TEST_F(ResourcesAndPlatform, AFolderLoadsInNameOrder) {
    for (const char* name : {"c2", "a", "c10", "B", "b"}) {
        writeImage(std::string("art/icons/") + name, PixelImage(1, 1));
    }
    std::ofstream(assetsFolder() / "art/icons/readme.txt") << "ignored";
    // A directory whose name ends like an image: the extension matches, yet it must not be listed.
    std::filesystem::create_directories(assetsFolder() / "art/icons/sub.png");
    // The order goes by character codes: capital B comes before a, and c10 before c2 because '1'
    // is less than '2'.
    EXPECT_THAT(app().resources().listFolder("art/icons", {".png"}),
                ElementsAre("art/icons/B", "art/icons/a", "art/icons/b", "art/icons/c10", "art/icons/c2"));
    const auto sprites = app().resources().allSprites("art/icons");
    ASSERT_EQ(sprites.size(), 5u);
    // Loading a folder and loading by path share the kept sprites, so entry 1 is the same object
    // as "art/icons/a".
    EXPECT_EQ(sprites[1], app().resources().sprite("art/icons/a"));
}

TEST_F(ResourcesAndPlatform, SpritesMayOutliveTheApplication) {
    writeImage("keep", PixelImage(2, 2, {9, 9, 9, 255}));
    const engine::SpritePtr kept = app().resources().sprite("keep");
    // GoogleTest calls TearDown() again after the test body, so the fixture's version has to cope
    // with a second call.
    TearDown();  // the application goes, as at process end with static sprite tables
    // The texture object lives on through the sprite, but its SDL handle ends with the
    // application. Its size is kept apart from the handle and can still be read.
    EXPECT_EQ(kept->texture().sdlTexture(), nullptr);
    EXPECT_EQ(kept->texture().width(), 2);
}

TEST_F(ResourcesAndPlatform, LogLinesGoThroughThePlatformLogWithTheirLevel) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    // The output receives a view, and the text is copied into the vector because the view need not
    // outlive the call. The lambda refers to a local, so it must be taken off before the test
    // ends.
    app().platform().setLogOutput([&](LogLevel level, std::string_view m) { lines.emplace_back(level, m); });
    app().platform().log("[PlayScreen] show done");
    // The %s must come out unchanged: messages are plain text, not format strings.
    app().platform().logWarning("careful %s");
    app().platform().logError("broken");
    // A null output hands the log back to the console, so the next line must not reach the vector.
    app().platform().setLogOutput(nullptr);
    app().platform().log("to the console");
    EXPECT_THAT(lines, ElementsAre(Pair(LogLevel::Info, "[PlayScreen] show done"),
                                   Pair(LogLevel::Warning, "careful %s"), Pair(LogLevel::Error, "broken")));
}

TEST_F(ResourcesAndPlatform, WritableFolderAndQuit) {
    auto& platform = app().platform();
    EXPECT_EQ(platform.writableFolder(), assetsFolder().parent_path() / "writable");
    platform.setWritableFolder("/tmp/elsewhere");
    EXPECT_EQ(platform.writableFolder(), std::filesystem::path("/tmp/elsewhere"));
    EXPECT_FALSE(platform.isAndroid());
    // step() returns whether the application wants to go on: true here, and false in the frame
    // after quit().
    EXPECT_TRUE(step());
    platform.quit();
    EXPECT_FALSE(step());
}

class AndroidPlatform : public ResourcesAndPlatform {
protected:
    // Changes the configuration before the application is built from it, so the same machine can
    // stand in for a phone.
    void configure(engine::ApplicationConfig& config) override { config.runsOnAndroid = true; }
};

TEST_F(AndroidPlatform, CanBeToldItRunsOnAndroid) {
    EXPECT_TRUE(app().platform().isAndroid());
}

// An installed program (<prefix>/bin) finds its assets in <prefix>/share/<package>; a build tree's
// folder beside the executable wins, and without either the answer names the folder beside it.
TEST(PlatformAssetsFolder, BesideTheExecutableElseTheInstallPrefix) {
    namespace fs = std::filesystem;
    // The process id keeps test programs that run at the same time out of each other's folders.
    // What an earlier run may have left under the same id is removed first.
    const fs::path root = fs::temp_directory_path() / ("assets-folder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path bin = root / "usr" / "bin";
    fs::create_directories(bin);
    // SDL gives the executable's folder with a trailing separator.
    const fs::path sdlBin = fs::path(bin.string() + "/");
    const fs::path installed = root / "usr" / "share" / "verdalo" / "assets";

    // Neither folder exists yet. The answer is then the path beside the executable, even though
    // nothing is there.
    EXPECT_EQ(engine::Platform::assetsFolder(sdlBin, "verdalo"), sdlBin / "assets");
    fs::create_directories(installed);
    EXPECT_EQ(engine::Platform::assetsFolder(sdlBin, "verdalo"), installed);
    // The trailing separator must make no difference. For std::filesystem the parent of "usr/bin/"
    // is "usr/bin", while that of "usr/bin" is "usr", so both spellings are tried.
    EXPECT_EQ(engine::Platform::assetsFolder(bin, "verdalo"), installed);
    // With an empty or unknown package name the installed folder does not match, and the search
    // falls back to the path beside the executable.
    EXPECT_EQ(engine::Platform::assetsFolder(sdlBin, ""), sdlBin / "assets");
    EXPECT_EQ(engine::Platform::assetsFolder(sdlBin, "other"), sdlBin / "assets");
    // Now both folders exist, which shows that the one beside the executable has priority.
    fs::create_directories(bin / "assets");
    EXPECT_EQ(engine::Platform::assetsFolder(sdlBin, "verdalo"), sdlBin / "assets");
    fs::remove_all(root);
}

// Exports go to XDG's documents folder: the variable first, then user-dirs.dirs, else the home
// folder; a documents folder that is the home itself, or a relative one, is no documents folder.
TEST(PlatformDocumentsFolder, XdgsDocumentsElseTheHomeFolder) {
    // An absent optional means that the variable is not set or that there is no user-dirs.dirs; an
    // empty string means set but empty. Both kinds of missing value must be told apart from a
    // usable folder.
    struct Case {
        const char* what;
        std::optional<std::string> variable;
        std::optional<std::string> userDirs;
        std::string home;
        std::string expected;
    };
    // In the first row both sources are filled in and the variable wins. With "$HOME/" the folder
    // is the home itself, so the plain home without the trailing slash is expected. A relative
    // "docs" also ends at the home folder.
    const Case cases[] = {
        {"the variable", "/data/docs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "/home/ann", "/data/docs"},
        {"the variable with $HOME", "$HOME/Docs", std::nullopt, "/home/ann", "/home/ann/Docs"},
        {"user-dirs.dirs", std::nullopt,
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "  XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "/home/ann", "/home/ann/Dokumente"},
        {"an empty variable", "", "XDG_DOCUMENTS_DIR=\"/srv/papers\"\n", "/home/ann", "/srv/papers"},
        {"a commented line", std::nullopt, "#XDG_DOCUMENTS_DIR=\"$HOME/Old\"\n", "/home/ann", "/home/ann"},
        {"the home itself", std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/ann", "/home/ann"},
        {"a relative folder", "docs", std::nullopt, "/home/ann", "/home/ann"},
        {"nothing at all", std::nullopt, std::nullopt, "/home/ann", "/home/ann"},
        {"no home either", std::nullopt, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        // Stands in for the process environment, so the result does not depend on who runs the
        // test. An empty home is reported as not set.
        const auto environment = [&c](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "HOME")
                return c.home.empty() ? std::nullopt : std::optional<std::string>(c.home);
            if (std::string(name) == "XDG_DOCUMENTS_DIR") return c.variable;
            return std::nullopt;
        };
        EXPECT_EQ(engine::Platform::documentsFolderFrom(environment, c.userDirs).string(), c.expected)
            << c.what;
    }
}

}  // namespace
