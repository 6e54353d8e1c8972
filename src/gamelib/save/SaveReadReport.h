#pragma once

#include <string>
#include <vector>

// What reading the save at start-up ran into, so that the menu can say why a game it expected
// is missing or older than the player thinks.
struct SaveReadReport {
    // The save, or its backup, could not be read and was set aside.
    bool damagedFileFound = false;
    // The root record came from the backup because the save itself was damaged.
    bool restoredFromBackup = false;
    // Where each damaged file now lies, byte for byte as it was found.
    std::vector<std::string> keptDamagedFiles;
};
