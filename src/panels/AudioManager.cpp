/*
 * Connects the sound settings' buttons and sliders to two players, one for music and one for
 * effects, and lets other code switch tracks and start effects by index. Each player plays one
 * clip at a time, and both volumes live in the players, with the sliders just showing and changing
 * them.
 */
#include "panels/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

void AudioManager::onFirstFrame() {
    if (audioSetBtn) {
        audioSetBtn->onClick().addListener([this] {
            // The mask's state decides for both objects, so mask and board are switched together.
            const bool shown = maskObject && maskObject->activeSelf();
            if (maskObject) maskObject->setActive(!shown);
            if (settingBoard) settingBoard->setActive(!shown);
        });
    }
    if (returnBtn) {
        returnBtn->onClick().addListener([this] {
            if (maskObject) maskObject->setActive(false);
            if (settingBoard) settingBoard->setActive(false);
        });
    }
    // Has to come before the sliders are filled below, so that the effect slider shows the reduced
    // volume.
    if (audioPlayer && platform().isAndroid()) {
        audioPlayer->setVolume(audioPlayer->volume() * ANDROID_EFFECT_VOLUME_SHARE);
    }
    // The sliders show the players' volumes before their actions exist, so this changes nothing.
    if (musicSlider && musicPlayer) musicSlider->setValueWithoutNotify(musicPlayer->volume());
    if (audioSlider && audioPlayer) audioSlider->setValueWithoutNotify(audioPlayer->volume());
    if (musicSlider) {
        musicSlider->onValueChanged().addListener([this](float v) {
            if (musicPlayer) musicPlayer->setVolume(v);
        });
    }
    if (audioSlider) {
        audioSlider->onValueChanged().addListener([this](float v) {
            if (audioPlayer) audioPlayer->setVolume(v);
        });
    }
}

void AudioManager::MusicChange(int i) {
    if (!musicPlayer || i < 0 || static_cast<std::size_t>(i) >= music.size()) return;
    const std::shared_ptr<engine::AudioClip>& track = music[static_cast<std::size_t>(i)];
    // The status bars ask for the current track on every logic frame; it simply plays on.
    if (musicPlayer->clip() == track && musicPlayer->isPlaying()) return;
    // The new track takes over the old one's position: a change 42 seconds in goes on at 42
    // seconds instead of starting over.
    const float position = musicPlayer->time();
    musicPlayer->pause();
    musicPlayer->setClip(track);
    musicPlayer->setTime(position);
    musicPlayer->play();
}

void AudioManager::AudioPlay(int i) {
    if (!audioPlayer) return;
    // Pausing comes before the index check, so a new effect cuts off the running one, and an index
    // without a clip, such as -1, just silences it.
    audioPlayer->pause();
    if (i < 0 || static_cast<std::size_t>(i) >= audios.size() || !audios[static_cast<std::size_t>(i)]) return;
    audioPlayer->setClip(audios[static_cast<std::size_t>(i)]);
    audioPlayer->setTime(0.0f);
    audioPlayer->play();
}
