/*
 * Checks how clips load and how sources play, pause, seek, loop and end, measured on the engine's
 * clock and by the state of the mixer, not by listening. The main fixture writes sine tones as
 * sound files and puts two sources on one object, so that music and effects can be told apart by
 * channel. A test changes a source, runs frames, and then compares what the source reports with
 * what its channel holds. The second fixture asks for a sound driver that does not exist and
 * expects the same timekeeping without a device.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using enginetest::EngineTest;

// A mono 16-bit WAV file of a tone, `seconds` long.
void writeTone(const std::filesystem::path& file, double seconds, double hertz) {
    constexpr int RATE = 22050;
    // The length is cut to whole samples: 1.0 s gives 22050 of them, or 44100 bytes of sound.
    const auto frames = static_cast<std::uint32_t>(seconds * RATE);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The bytes go out in the machine's own order, which matches the little-endian WAV format on
    // little-endian machines.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file, so it is the other 36 header bytes
    // plus the sound: 36 + 44100 = 44136 for one second.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    // The format block has 16 bytes: plain PCM, one channel, the sample rate, bytes a second,
    // bytes a sample frame and bits a sample. Readers go by position, so the order of these calls
    // is fixed.
    u32(16);
    u16(1);
    u16(1);
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The sample is made a signed number first, because converting a negative double straight
        // to an unsigned type is undefined. The second cast keeps the bits. A peak of 8000 stays
        // well inside the 16-bit limit of 32767.
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(8000.0 * std::sin(2.0 * M_PI * hertz * i / RATE))));
    }
}

class Audio : public EngineTest {
protected:
    // Both belong to the scene object and are set when the scene is built.
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;

    void SetUp() override {
        // The base fixture comes first, since the asset folder and the scene helper are its own.
        EngineTest::SetUp();
        writeTone(assetsFolder() / "sounds/track0.wav", 8.0, 220.0);
        writeTone(assetsFolder() / "sounds/track1.wav", 10.0, 330.0);
        writeTone(assetsFolder() / "sounds/effect1.wav", 6.0, 880.0);
        writeTone(assetsFolder() / "sounds/effect2.wav", 6.0, 660.0);
        writeTone(assetsFolder() / "sounds/short.wav", 1.0, 440.0);
        scene("Play", [this](engine::SceneBuilder& s) {
            s.object("audio", [this](engine::ObjectBuilder& o) {
                music = &o.add<AudioSource>();
                effects = &o.add<AudioSource>();
            });
        });
        // A frame of no length brings up the scene, and with it the two sources, while the clock
        // stays where it is.
        step(0.0);
    }

    std::shared_ptr<AudioClip> clip(const std::string& path) { return app().resources().audioClip(path); }
    engine::AudioSystem& system() { return app().audio(); }
    // Seconds of frames, each 1/50 s, so that every time below is exact in binary fractions.
    void play(double seconds) { steps(static_cast<int>(std::lround(seconds * 50.0)), 0.02); }
};

TEST_F(Audio, ClipsLoadByPathWithTheirLength) {
    const auto track = clip("sounds/track0");
    EXPECT_EQ(track->path(), "sounds/track0");
    EXPECT_NEAR(track->length(), 8.0f, 0.01f);
    // Asking again while the clip is held gives the same object, not a second copy.
    EXPECT_EQ(clip("sounds/track0"), track);
    EXPECT_NE(track->chunk(), nullptr);
    // An OGG resource path resolves like a WAV one (the decoder goes by the file's contents).
    std::filesystem::copy_file(assetsFolder() / "sounds/short.wav", assetsFolder() / "sounds/other.ogg");
    EXPECT_NEAR(clip("sounds/other")->length(), 1.0f, 0.01f);
    EXPECT_THAT([&] { clip("sounds/missing"); },
                ::testing::ThrowsMessage<engine::ResourceError>(::testing::HasSubstr("sounds/missing")));
    // A file that is there but cannot be decoded fails with the same error type as a missing one,
    // and again the message names the path.
    std::ofstream(assetsFolder() / "sounds/broken.wav") << "no sound here";
    EXPECT_THAT([&] { clip("sounds/broken"); },
                ::testing::ThrowsMessage<engine::ResourceError>(::testing::HasSubstr("sounds/broken")));
}

TEST_F(Audio, PositionFollowsTheEngineClockWhilePlaying) {
    music->setClip(clip("sounds/track0"));
    music->setLoop(true);
    music->play();
    play(1.5);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1.5f, 1e-4f);
    music->pause();
    play(1.0);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1.5f, 1e-4f);
    // A paused source keeps its channel, so play() can go on from the same place.
    EXPECT_TRUE(system().isChannelPaused(music->channel()));
    music->play();
    play(7.0);
    // 8.5 s into a looping 8 s clip.
    EXPECT_NEAR(music->time(), 0.5f, 0.01f);
    music->stop();
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    // The position goes back to zero at once, but the channel is checked only after a frame has
    // run.
    step();
    EXPECT_EQ(system().channelClip(music->channel()), nullptr);
}

TEST_F(Audio, AClipThatDoesNotLoopEndsAndRewinds) {
    effects->setClip(clip("sounds/short"));
    effects->play();
    play(0.5);
    EXPECT_TRUE(effects->isPlaying());
    // 0.5 s and 0.6 s make 1.1 s, past the end of the 1 s clip. The source must then have stopped,
    // rewound and given up its channel without a call to stop().
    play(0.6);
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_FLOAT_EQ(effects->time(), 0.0f);
    EXPECT_EQ(system().channelClip(effects->channel()), nullptr);
    effects->play();
    play(0.2);
    EXPECT_NEAR(effects->time(), 0.2f, 1e-4f);
}

TEST_F(Audio, MusicKeepsItsPositionAcrossAClipSwitch) {
    const auto track0 = clip("sounds/track0");
    const auto track1 = clip("sounds/track1");
    music->setLoop(true);
    music->setClip(track0);
    music->play();
    play(2.0);
    // Switching to the clip that plays, at its own position, leaves the sound untouched.
    const auto startsBefore = system().mixerStarts();
    for (int frame = 0; frame < 3; ++frame) {
        const float at = music->time();
        music->pause();
        music->setClip(track0);
        music->setTime(at);
        music->play();
        step(0.02);
    }
    EXPECT_EQ(system().mixerStarts(), startsBefore);
    EXPECT_EQ(system().channelClip(music->channel()), track0.get());

    const float at = music->time();
    // Three frames of 0.02 s on top of 2.0 s: the repeated pausing and seeking has neither lost
    // nor added time.
    EXPECT_NEAR(at, 2.06f, 1e-4f);
    music->pause();
    music->setClip(track1);
    music->setTime(at);
    music->play();
    EXPECT_EQ(music->clip(), track1);
    // The source reports the new clip and position at once, before any frame has run.
    EXPECT_FLOAT_EQ(music->time(), at);
    play(1.0);
    EXPECT_NEAR(music->time(), at + 1.0f, 1e-4f);
    EXPECT_EQ(system().channelClip(music->channel()), track1.get());
    // A real switch costs exactly one new start, and the old clip no longer keeps a channel busy.
    EXPECT_EQ(system().mixerStarts(), startsBefore + 1);
    EXPECT_EQ(system().mixerBusyChannels(), 1);
}

TEST_F(Audio, ANewEffectCutsOffTheOldOne) {
    const auto first = clip("sounds/effect1");
    const auto second = clip("sounds/effect2");
    effects->setClip(first);
    effects->setTime(0.0f);
    effects->play();
    play(0.5);
    // Unless the first effect is really sounding, the checks below would not show that it was cut
    // off.
    ASSERT_EQ(system().channelClip(effects->channel()), first.get());
    effects->pause();
    effects->setClip(second);
    effects->setTime(0.0f);
    effects->play();
    step(0.02);
    EXPECT_EQ(system().channelClip(effects->channel()), second.get());
    // One busy channel means that the new effect replaced the old one and was not laid over it.
    EXPECT_EQ(system().mixerBusyChannels(), 1);
    EXPECT_NEAR(effects->time(), 0.02f, 1e-4f);
    // Another source plays on a channel of its own.
    music->setClip(first);
    music->play();
    step(0.02);
    EXPECT_NE(music->channel(), effects->channel());
    EXPECT_EQ(system().mixerBusyChannels(), 2);
}

TEST_F(Audio, SeekingVolumeAndDeactivation) {
    music->setClip(clip("sounds/track0"));
    // The volume is held between 0 and 1, so 1.7 becomes 1 and -0.2 becomes 0.
    music->setVolume(1.7f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    music->setVolume(-0.2f);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    // Seeking beyond the end stops at the clip's length of 8 s.
    music->setTime(20.0f);
    EXPECT_NEAR(music->time(), 8.0f, 0.01f);
    music->setLoop(true);
    music->setTime(3.0f);
    music->play();
    play(0.5);
    // Seeking while playing takes over from the 3.5 s reached so far: 6.0 s and another 0.5 s make
    // 6.5 s.
    music->setTime(6.0f);
    play(0.5);
    EXPECT_NEAR(music->time(), 6.5f, 1e-4f);
    // An inactive object's sources pause, and go on when it is back.
    app().scene().require("audio").setActive(false);
    // This second must not count, so after the object returns 6.5 s and 0.5 s make 7.0 s.
    play(1.0);
    EXPECT_FALSE(music->isPlaying());
    app().scene().require("audio").setActive(true);
    play(0.5);
    EXPECT_TRUE(music->isPlaying());
    // The tolerance is wider than one frame of 0.02 s, which leaves room for the frame in which
    // the object comes back.
    EXPECT_NEAR(music->time(), 7.0f, 0.03f);
}

class SilentMachine : public EngineTest {
protected:
    std::vector<std::string> warnings;

    void configure(engine::ApplicationConfig& config) override {
        // SDL reads this variable when it opens its sound, so it is set while the app is still
        // being configured. The 1 replaces a value that is already set.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        config.logOutput = [this](engine::LogLevel level, std::string_view message) {
            // Messages of other levels are dropped, so that the test can count warnings exactly.
            if (level == engine::LogLevel::Warning) {
                warnings.emplace_back(message);
            }
        };
    }
};

TEST_F(SilentMachine, RunsSilentlyAfterOneWarning) {
    writeTone(assetsFolder() / "sound.wav", 2.0, 440.0);
    AudioSource* source = nullptr;
    scene("Play", [&](engine::SceneBuilder& s) { source = &s.object("audio").add<AudioSource>(); });
    step(0.0);
    EXPECT_FALSE(app().audio().hasSoundDevice());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("sound"));
    source->setClip(app().resources().audioClip("sound"));
    // The clip is decoded and its length known even with no device to play it on.
    EXPECT_NEAR(source->clip()->length(), 2.0f, 0.01f);
    source->play();
    steps(25, 0.02);
    // 25 frames of 0.02 s move the position by 0.5 s, just as they would with sound.
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    // Loading and playing must not add a warning to the one from the start.
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
