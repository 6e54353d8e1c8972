#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resource/Resources.h"
#include "gamelib/context/IFrontend.h"
#include "gamelib/portable/Extensions.h"
#include "gamelib/portable/OrderedMap.h"

// One looping background-music clip per screen, loaded when its screen first enters (the browser
// fetches the play screen's music after the menu shows, so nothing may wait for it before), and
// started whenever a screen enters.
template <class T_GAME, class T_SAVE>
class AudioPlayManager {
public:
    // The music paths are taken under `folder` of the assets folder (the island's: "game/"; none: the
    // paths are the assets folder's own).
    AudioPlayManager(IFrontend& frontend, engine::Resources& resources, std::string folder = "")
        : frontend(&frontend), resources(&resources), folder(std::move(folder)) {}

    // Takes each screen's path, without any ".mp3" and ".wav", to load at that screen's first entry.
    void lazyInitOnGameCreate(const OrderedMap<std::string, std::string>* screenIdToFilePathMap) {
        if (screenIdToFilePathMap == nullptr) return;
        for (const auto& [screenId, filePath] : *screenIdToFilePathMap)
            screenIdToPathMap.insertOrAssign(screenId,
                                             folder + removeAll(removeAll(filePath, ".mp3"), ".wav"));
    }

    // A missing clip is logged once and stays empty under its screen id: entering that screen then
    // stops the music and plays nothing.
    void intoScreen(engine::AudioSource& musicSource, const std::string& screenId) {
        music = &musicSource;
        if (screenIdToPathMap.findValue(screenId) != nullptr) setScreenBgm(clipOf(screenId));
    }

    std::shared_ptr<engine::AudioClip> clipOf(const std::string& screenId) {
        if (const auto* clip = screenIdToSoundMap.findValue(screenId)) return *clip;
        const auto* path = screenIdToPathMap.findValue(screenId);
        if (path == nullptr) return nullptr;
        std::shared_ptr<engine::AudioClip> clip;
        try {
            clip = resources->audioClip(*path);
        } catch (const engine::ResourceError& e) {
            frontend->log("AudioPlayManager", std::string("warning: ") + e.what());
        }
        screenIdToSoundMap.insertOrAssign(screenId, clip);
        return clip;
    }

private:
    static std::string removeAll(std::string text, const std::string& part) {
        std::string result = Extensions::ReplaceFirst(text, part, "");
        while (result != text) {
            text = result;
            result = Extensions::ReplaceFirst(text, part, "");
        }
        return result;
    }

    // Entering the same screen again restarts its music from the beginning.
    void setScreenBgm(const std::shared_ptr<engine::AudioClip>& bgmSound) {
        if (currentBgmSound) music->stop();
        music->setLoop(true);
        music->setClip(bgmSound);
        if (bgmSound) music->play();
        currentBgmSound = bgmSound;
    }

    IFrontend* frontend;
    engine::Resources* resources;
    std::string folder;
    engine::AudioSource* music = nullptr;
    std::shared_ptr<engine::AudioClip> currentBgmSound;
    OrderedMap<std::string, std::string> screenIdToPathMap;
    OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> screenIdToSoundMap;
};
