#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DemoGameCore/logic/IslandSaveNames.h"
#include "DemoGameCore/logic/IslandSaveSummary.h"
#include "DemoGameCore/logic/RootSaveData.h"
#include "engine/platform/Platform.h"
#include "gamelib/save/file/SaveTransfer.h"

class DemoIdleGame;

// The island's saves that travel, as the screens offer them: the export (a file and a code on the
// clipboard), an import (a code, a dropped or chosen file) looked at before it is taken, the earlier
// islands kept beside the save and their restore, and the hourly restore point of play. Every text it
// gives is in the run's language.
class IslandSaves {
public:
    using Transfer = SaveTransfer<RootSaveData>;
    // One restore point per hour of play (logic time in the play scene).
    static constexpr int64_t HOURLY_POINT_FRAMES = int64_t{3600} * 30;

    // Where a desktop export goes: the user's documents folder, by default.
    using DocumentsFolder = std::function<std::filesystem::path()>;

    IslandSaves(DemoIdleGame& game, FileSaveTool<RootSaveData>& tool, engine::Platform& platform,
                SaveFile::UtcClock clock, DocumentsFolder documents);

    // What a board shows: a title and a text.
    struct Message {
        std::string title;
        std::string text;
    };
    // A save offered for import or restore, with what the player is shown of it; or why it cannot be used.
    struct Offered {
        std::optional<Transfer::Offer> offer;
        Message message;
    };

    // Writes the island as a file (saved first when `gameRunning`) and puts its code on the clipboard.
    Message exportSave(bool gameRunning);
    Offered offerText(const std::string& text);
    Offered offerFile(const std::string& path);
    Offered offerDrop(const engine::Platform::Drop& drop);
    // What the clipboard holds; a message telling how to import when it holds no text.
    Offered offerClipboard();

    // Puts the offered island in place of the saved one (the island now played saved first when
    // `gameRunning`; the saved one kept as a restore point of `kind` and copied aside). It is played
    // from the next play scene on. False when it could not be written: nothing changed.
    bool take(const Transfer::Offer& offer, const std::string& kind, bool gameRunning);
    // The play scene about to be built applies a taken island, as Continue does, once the scene it
    // replaces is gone (none of its panels hears the old island leave). False when none was taken.
    bool continueTakenIsland();

    struct EarlierIsland {
        RestorePoints::Point point;
        // One line for the list.
        std::string line;
        // Unset when the file cannot be used; then it is only listed.
        std::optional<Offered> offered;
    };
    // Newest first.
    std::vector<EarlierIsland> earlierIslands();
    // Keeps the save as it is now as a restore point of the kind.
    std::optional<std::string> keepRestorePoint(const std::string& kind);

    // Counts a logic frame of play; after a written autosave, a restore point once an hour of play has
    // gathered since the last one of this run.
    void notePlayFrame() { ++playFrames; }
    void afterAutosave();

    Transfer& transfer() { return transfer_; }
    void setDocumentsFolder(DocumentsFolder folder) { documents = std::move(folder); }

private:
    Offered offered(const SaveImport::Result& read, bool restore);
    Language language() const;

    DemoIdleGame* game;
    FileSaveTool<RootSaveData>* tool;
    engine::Platform* platform;
    SaveFile::UtcClock clock;
    DocumentsFolder documents;
    Transfer transfer_;
    int64_t playFrames = 0;
    bool takenIslandWaits = false;
};
