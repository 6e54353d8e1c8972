#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamelib/context/ChildGameConfig.h"
#include "gamelib/context/GameLanguages.h"
#include "gamelib/kit/GoalTable.h"
#include "gamelib/kit/KindTable.h"
#include "gamelib/kit/StandardSave.h"
#include "gamelib/kit/TextTable.h"
#include "gamelib/save/GameFields.h"
#include "gamelib/save/ISubGameplaySaveHandler.h"

class IdleGameplayContext;

// Everything of a game on the kit that is not its look: no display. One area; the kinds are listed and
// offered for building there in row order, the achievements come in row order.
struct IdleContent {
    std::shared_ptr<const TextTable> texts;
    // The resources the stock row shows, in order.
    std::vector<std::string> resources;
    std::string area;
    std::vector<KindRow> kinds;
    std::vector<GoalRow> goals;
    // New Game starts the first.
    std::vector<StarterGame> starters;
    // Background music by the screen's class name ("StandardMenuScreen", "StandardPlayScreen"), a path
    // under the assets folder; none when empty.
    OrderedMap<std::string, std::string> music;
    // A rule of the game's own, after every logic frame's gameplay step, with the game's own fields of
    // the save (GameFields.h); none when empty.
    std::function<void(IdleGameplayContext&, GameFields&)> everyLogicFrame;

    const GameLanguages& languages() const { return texts->languages(); }
};

// The configuration of the content: its one area with its kinds, the achievements in order, the music.
class StandardConfig : public ChildGameConfig {
public:
    explicit StandardConfig(const IdleContent& content);
};

// Keeps the game's own fields of the save: read from the game applied, written into every save.
class GameFieldsHandler : public ISubGameplaySaveHandler<GameplaySaveData> {
public:
    void applyGameplaySaveData(const GameplaySaveData& save) override {
        fields.readFrom(save.unknownMembers);
    }
    void currentSituationToGameplaySaveData(GameplaySaveData& save) override {
        fields.writeInto(save.unknownMembers);
    }

    GameFields fields;
};
