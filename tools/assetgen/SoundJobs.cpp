/*
 * Links the catalog's sound paths to the functions that synthesize them; nothing is computed until
 * the generator runs a job.
 */
#include "assetgen/AssetCatalog.h"
#include "assetgen/Generator.h"
#include "assetgen/audio/Effects.h"
#include "assetgen/audio/Music.h"

namespace assetgen {

std::map<std::string_view, SoundJob> soundJobs() {
    std::map<std::string_view, SoundJob> jobs;
    jobs[assets::MENU_MUSIC.path] = music::menuTheme;
    jobs[assets::PLAY_MUSIC.path] = music::relaxTheme;
    for (int stage = 0; stage < 3; ++stage) {
        jobs[assets::CARBON_MUSIC[static_cast<std::size_t>(stage)].path] = [stage] {
            return music::carbonStage(stage);
        };
    }
    for (const auto& effect : assets::SOUND_EFFECTS) {
        // Copied so that the job holds just the number and no reference to the loop's effect.
        const int number = effect.number;
        jobs[effect.sound.path] = [number] { return effects::effect(number); };
    }
    return jobs;
}

}  // namespace assetgen
