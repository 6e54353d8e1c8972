/*
 * Builds the saves a new game starts from. Each StarterGame becomes a gameplay save, and the
 * handler puts the language setting and these saves into separate records, each with its other
 * half left empty.
 */
#include "gamelib/kit/StandardSave.h"

#include <stdexcept>

const StandardSave::Extension StandardSave::Extension::INSTANCE;

GameplaySaveData StarterGame::toSave() const {
    GameplaySaveData save;
    save.stageId = stage;
    for (const auto& [resource, amount] : stock) {
        save.ownResoueces.insertOrAssign(resource, amount);
        // Unlocked even at an amount of 0, so a starter can show a resource before any is owned.
        save.unlockedResourceTypes.insert(resource);
    }
    // Loading gives every construction a new id, so the keys are never read.
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const auto& [kind, cell] = buildings[i];
        // The keys still have to differ, or a later building would replace an earlier one: three
        // give "starter", "starter-1" and "starter-2".
        save.constructionSaveDataMap.insertOrAssign(
            i == 0 ? std::string("starter") : "starter-" + std::to_string(i),
            ConstructionSaveData(kind, 1, 1, 100, cell));
    }
    return save;
}

StandardSaveHandler::StandardSaveHandler(IFrontend& frontend, ISaveTool<StandardSave>& saveTool,
                                         Language starterLanguage, std::vector<StarterGame> starters)
    : PairChildrenSaveHandler(frontend, StandardSave::Extension::INSTANCE, saveTool),
      starterLanguage(starterLanguage),
      starters(std::move(starters)) {
    // The plain name means the parameter, already moved from; only the member holds the games.
    if (this->starters.empty())
        throw std::invalid_argument("StandardSaveHandler: a game needs a starter game");
}

std::vector<StandardSave> StandardSaveHandler::genereateStarterRootSaveData() {
    // The settings come first, then the starters in their order: two starters give three records.
    std::vector<StandardSave> records = {StandardSave{std::nullopt, SystemSettingSaveData(starterLanguage)}};
    for (const StarterGame& starter : starters)
        records.push_back(StandardSave{starter.toSave(), std::nullopt});
    return records;
}
