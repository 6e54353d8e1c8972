#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DemoGameCore/logic/IslandSaveNames.h"
#include "DemoGameCore/logic/IslandSaveSummary.h"
#include "gamelib/context/Language.h"
#include "gamelib/portable/NumberNotation.h"
#include "gamelib/save/file/SaveImportProblem.h"

// The texts of saves that travel, in the run's language: exporting and importing, the preview before
// an island is taken, the earlier islands and their restore, why a save cannot be used, and the
// browser's notice that it may clear the save.
namespace SaveTransferTexts {

std::string exportLabel(Language language);
std::string importLabel(Language language);
std::string earlierIslandsLabel(Language language);
// The settings page's row of the two.
std::string saveRowLabel(Language language);
std::string okLabel(Language language);
std::string cancelLabel(Language language);
std::string backLabel(Language language);
std::string importConfirmLabel(Language language);
std::string restoreLabel(Language language);

std::string exportTitle(Language language);
// Where the file went (a path, or the name of a download) and that the code is on the clipboard.
std::string exported(Language language, const std::string& where, bool downloaded, bool codeCopied);
std::string exportFailed(Language language, const std::string& reason);
std::string nothingToExport(Language language);

std::string importTitle(Language language);
// Over the preview of an island to import.
std::string importQuestion(Language language);
std::string nothingOnClipboard(Language language, bool browser);
// The browser's file chooser is open.
std::string chooseOrPaste(Language language);
std::string refusedTitle(Language language);
// Why it cannot be used, then that nothing changed.
std::string refusal(Language language, SaveImportProblem problem);
std::string replaceFailed(Language language);

std::string restoreTitle(Language language);
// The preview's lines: stage, coins, wood, constructions, achievements, when saved, what was left out,
// and that the island now played is kept as an earlier island.
std::string preview(Language language, const IslandSaveSummary& summary, std::size_t achievementsInAll,
                    std::optional<int64_t> savedAtUnixSeconds, std::size_t repairs, NumberNotation notation);
std::string stageName(Language language, const std::optional<std::string>& stageId);
// "2024-03-05 07:08 UTC"; "unknown" without a time.
std::string when(Language language, std::optional<int64_t> unixSeconds);

std::string earlierIslandsTitle(Language language);
std::string noEarlierIslands(Language language);
// Why the point was kept, by the kinds the game keeps them with (RestorePointKinds).
std::string pointKind(Language language, const std::string& kind);
// One line of the list: when, why, stage, coins, achievements.
std::string pointLine(Language language, int64_t keptAtUnixSeconds, const std::string& kind,
                      const std::optional<IslandSaveSummary>& summary, std::size_t achievementsInAll,
                      NumberNotation notation);

std::string storageNotice(Language language);

}  // namespace SaveTransferTexts
