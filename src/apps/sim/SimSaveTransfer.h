#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

class SimGame;

// The simulator's --import and --export-code, through the game's own save transfer.
namespace SimSaveTransfer {

// Puts the save from `source` ("-": `in`) in place of the saved game; the exit code when it could not
// be (3 when it cannot be used, nothing changed; 4 when it could not be written), nothing when it was.
std::optional<int> importSave(SimGame& game, const std::string& source, std::istream& in, std::ostream& err);
// Prints the code of the save on disk as one line; the exit code.
int exportCode(SimGame& game, std::ostream& out, std::ostream& err);

}  // namespace SimSaveTransfer
