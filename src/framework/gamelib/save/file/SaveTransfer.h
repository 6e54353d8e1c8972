#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/PairChildrenSaveHandler.h"
#include "gamelib/save/SystemSettingSaveData.h"
#include "gamelib/save/file/FileSaveTool.h"
#include "gamelib/save/file/RestorePoints.h"
#include "gamelib/save/file/SaveCode.h"
#include "gamelib/save/file/SaveImport.h"

// Saves that leave the save folder and come back: the save as a code or a file, a save offered from
// outside checked as the save at start-up is, and a checked game put in place of the saved one with
// the restore points and copies that keep the game it replaces. For any game whose root record is the
// framework's pair of parts; the game names its codes.
template <class Root>
class SaveTransfer {
public:
    using Handler = PairChildrenSaveHandler<Root, SystemSettingSaveData, GameplaySaveData>;

    // A game from outside, held to the game's rules, for the player to look at before taking it.
    struct Offer {
        GameplaySaveData gameplay;
        // What was left out or corrected, one line each.
        std::vector<std::string> repairs;
        std::optional<int64_t> savedAtUnixSeconds;
        bool fromCode = false;
    };

    // `game` is the name this game's codes begin with (SaveCode.h).
    SaveTransfer(FileSaveTool<Root>& tool, Handler& handler, std::string game)
        : tool(&tool), handler(&handler), game_(std::move(game)), points(tool.saveFile()) {}

    const std::string& game() const { return game_; }
    // The save's bytes as they are on disk now; nothing when there is none or it cannot be read.
    std::optional<std::string> savedText() const { return tool->saveFile().readSideFile(SaveFile::fileName); }
    std::string codeOf(const std::string& saveText, std::optional<int64_t> savedAtUnixSeconds) const {
        return SaveCode::encode(game_, saveText, savedAtUnixSeconds);
    }

    // Held to the languages the save file holds the game's saves to (FileSaveTool::setLanguages).
    SaveImport::Result readText(const std::string& text) const {
        return SaveImport::fromText(game_, text, tool->saveFile().spokenLanguages());
    }
    SaveImport::Result readFile(const std::string& path) const {
        return SaveImport::fromFile(game_, path, tool->saveFile().spokenLanguages());
    }

    // The game of a usable import, repaired as a saved game is at start-up; nothing when it was refused.
    std::optional<Offer> offerOf(const SaveImport::Result& read) const {
        if (!read.usable()) return std::nullopt;
        Offer offer;
        offer.gameplay = *read.parts->gameplaySave;
        offer.repairs = read.parts->repairs;
        offer.savedAtUnixSeconds = read.savedAtUnixSeconds;
        offer.fromCode = read.fromCode;
        handler->repairGameplay(offer.gameplay, offer.repairs);
        return offer;
    }

    // Puts the game in place of the saved one. The save as it is now is first kept as a restore point
    // of `restorePointKind` and copied to "save.json.replaced-<UTC time>". False when the new save was
    // not written: the save is then as it was.
    bool replaceSavedGame(const GameplaySaveData& gameplay, const std::string& restorePointKind) {
        if (tool->hasRootSave()) {
            points.keepSave(restorePointKind);
            tool->keepCopyOfSave(SaveCopyKind::Replaced);
        }
        return handler->replaceSavedGame(gameplay);
    }

    RestorePoints& restorePoints() { return points; }
    const RestorePoints& restorePoints() const { return points; }

private:
    FileSaveTool<Root>* tool;
    Handler* handler;
    std::string game_;
    RestorePoints points;
};
