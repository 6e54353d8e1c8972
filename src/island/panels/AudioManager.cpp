/*
 * Connects the two audio players, their sliders and the stored settings. On the first frame the
 * volumes come from the settings file or, without one, from the scene, and only then are the
 * slider listeners added. After that a slider move sets the player's volume at once and edits the
 * settings in memory, while onFrame writes them out when the drag is over. Tracks and effects are
 * played by index, and most elements may be absent, hence the null checks.
 */
#include "panels/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "gamelib/save/PlayerSettings.h"

void AudioManager::onFirstFrame() {
    if (audioSetBtn) {
        audioSetBtn->onClick().addListener([this] {
            // The mask's state decides for both objects, so they open and close together. Without
            // a mask the button can only open the board, and returnBtn closes it.
            const bool shown = maskObject && maskObject->activeSelf();
            if (maskObject) maskObject->setActive(!shown);
            if (settingBoard) settingBoard->setActive(!shown);
            // The settings page may have moved the volumes meanwhile.
            if (musicSlider && musicPlayer) musicSlider->setValueWithoutNotify(musicPlayer->volume());
            if (audioSlider && audioPlayer) audioSlider->setValueWithoutNotify(audioPlayer->volume());
        });
    }
    if (returnBtn) {
        returnBtn->onClick().addListener([this] {
            if (maskObject) maskObject->setActive(false);
            if (settingBoard) settingBoard->setActive(false);
        });
    }
    if (settings != nullptr && settings->readFromFile()) {
        // The player's own choice, kept from an earlier run.
        if (musicPlayer) musicPlayer->setVolume(settings->current().musicVolume);
        if (audioPlayer) audioPlayer->setVolume(settings->current().effectVolume);
    } else {
        // Applied only when no settings were read: the lowered volume is stored below, and
        // lowering it again on each run would take 0.8 to 0.24 and then to 0.072.
        if (audioPlayer && platform().isAndroid()) {
            audioPlayer->setVolume(audioPlayer->volume() * ANDROID_EFFECT_VOLUME_SHARE);
        }
        // The scene's volumes are what the settings page shows until the player moves them.
        if (settings != nullptr && musicPlayer && audioPlayer) {
            // Both volumes are written in one edit, so this needs both players.
            const float music = musicPlayer->volume();
            const float effects = audioPlayer->volume();
            settings->edit([music, effects](PlayerSettings& s) {
                s.musicVolume = music;
                s.effectVolume = effects;
            });
            settings->saveIfChanged();
        }
    }
    // The sliders show the players' volumes before their actions exist, so this changes nothing.
    if (musicSlider && musicPlayer) musicSlider->setValueWithoutNotify(musicPlayer->volume());
    if (audioSlider && audioPlayer) audioSlider->setValueWithoutNotify(audioPlayer->volume());
    if (musicSlider) {
        musicSlider->onValueChanged().addListener([this](float v) { setMusicVolume(v); });
    }
    if (audioSlider) {
        audioSlider->onValueChanged().addListener([this](float v) { setEffectVolume(v); });
    }
}

// The edit is not written to the file here; onFrame does that, so a drag may call this many times.
void AudioManager::setMusicVolume(float volume) {
    if (musicPlayer) musicPlayer->setVolume(volume);
    if (settings != nullptr) settings->edit([volume](PlayerSettings& s) { s.musicVolume = volume; });
}

void AudioManager::setEffectVolume(float volume) {
    if (audioPlayer) audioPlayer->setVolume(volume);
    if (settings != nullptr) settings->edit([volume](PlayerSettings& s) { s.effectVolume = volume; });
}

void AudioManager::onFrame(double /*deltaSeconds*/) {
    // One write per drag: once neither slider is held.
    const bool held = (musicSlider && musicSlider->isPressed()) || (audioSlider && audioSlider->isPressed());
    // This also saves changes that other code made to the same store, and those wait too while a
    // slider is held.
    if (settings != nullptr && settings->hasUnsavedChanges() && !held) settings->saveIfChanged();
}

void AudioManager::MusicChange(int i) {
    // An index outside the list leaves the current track playing.
    if (!musicPlayer || i < 0 || static_cast<std::size_t>(i) >= music.size()) return;
    const std::shared_ptr<engine::AudioClip>& track = music[static_cast<std::size_t>(i)];
    // The status bars ask for the current track on every logic frame; it simply plays on.
    if (musicPlayer->clip() == track && musicPlayer->isPlaying()) return;
    // Read before the clip is replaced, then set on the new one: a switch 42 seconds into one
    // track goes on at 42 seconds in the next.
    const float position = musicPlayer->time();
    musicPlayer->pause();
    musicPlayer->setClip(track);
    musicPlayer->setTime(position);
    musicPlayer->play();
}

void AudioManager::AudioPlay(int i) {
    if (!audioPlayer) return;
    // Pausing comes before the index check, so a number without a clip still silences the effect
    // that is playing.
    audioPlayer->pause();
    if (i < 0 || static_cast<std::size_t>(i) >= audios.size() || !audios[static_cast<std::size_t>(i)]) return;
    audioPlayer->setClip(audios[static_cast<std::size_t>(i)]);
    // Effects start from the beginning, also when the same clip is played twice in a row.
    audioPlayer->setTime(0.0f);
    audioPlayer->play();
}
