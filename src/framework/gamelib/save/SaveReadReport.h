#pragma once

#include <optional>
#include <string>
#include <vector>

// What reading the save at start-up ran into, so that the menu can say why a game it expected
// is missing or older than the player thinks.
struct SaveReadReport {
    // The save, or its backup, could not be read and was set aside.
    bool damagedFileFound = false;
    // The root record came from the backup because the save itself was damaged or missing.
    bool restoredFromBackup = false;
    // The save was missing and its backup was used.
    bool saveWasMissing = false;
    // Where each damaged file now lies, byte for byte as it was found.
    std::vector<std::string> keptDamagedFiles;
    // A file that could not be opened for lack of permission: it stays where it is and is never
    // written over in this run.
    std::optional<std::string> unopenableFile;
    // One line per entry of the save that could not be used as written (left out or replaced).
    std::vector<std::string> repairs;
    // Where the file was copied before its first save, when repairs is not empty.
    std::optional<std::string> repairedCopy;

    bool anythingToTell() const {
        return damagedFileFound || restoredFromBackup || unopenableFile || !repairs.empty();
    }
};
