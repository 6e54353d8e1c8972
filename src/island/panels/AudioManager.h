#pragma once

#include <memory>
#include <vector>

#include "Map/MapInterfaces.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "panels/IMusicPlayer.h"

namespace engine {
class AudioSource;
class Button;
class SceneObject;
class Slider;
}  // namespace engine

// The play scene's music player and sound-effect player with their volume sliders. Every other
// panel plays its sounds through it, by number. The scene sets its elements.
class PlayerSettingsStore;

class AudioManager : public engine::Clonable<AudioManager>,
                     public Map::IEffectPlayer,
                     public panels::IMusicPlayer {
public:
    // Effect volume on a phone, as a share of the scene's value.
    static constexpr float ANDROID_EFFECT_VOLUME_SHARE = 0.3f;

    // Switches the background track, keeping the play position: switching to the track already
    // playing continues it where it was.
    void MusicChange(int i) override;
    // A new effect cuts off the one playing. A number without a clip plays nothing.
    void AudioPlay(int i) override;

    // Sets a player's volume at once and keeps it in the player's settings.
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);

    // The player's settings: the volumes start from them (when a file held them) and the sliders
    // change them. Without a store the scene's volumes stand and nothing is kept.
    PlayerSettingsStore* settings = nullptr;

    // Track i belongs to carbon stage i.
    std::vector<std::shared_ptr<engine::AudioClip>> music;
    // Sound effects by number; numbers without an effect hold none.
    std::vector<std::shared_ptr<engine::AudioClip>> audios;
    engine::AudioSource* musicPlayer = nullptr;
    engine::AudioSource* audioPlayer = nullptr;
    engine::Button* audioSetBtn = nullptr;
    engine::SceneObject* maskObject = nullptr;
    engine::SceneObject* settingBoard = nullptr;
    engine::Button* returnBtn = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* audioSlider = nullptr;

protected:
    void onFirstFrame() override;
    void onFrame(double deltaSeconds) override;
};
