#pragma once

#include <string>

#include "gamelib/context/Language.h"

// The notices of a running game in the run's language. The government and the organization send the
// core their Chinese texts (logs and the statistics compare them); these are what the player reads.
namespace PlayNoticeTexts {

// The shown text of a notification: the government's reward or fine, the organization's shutdown
// with the positions it sent; any other text as it came.
std::string notification(const std::string& data, Language language);
// Whether a notification is the government's: its texts carry "政府", the organization's never do.
bool isGovernment(const std::string& data);

// After a save was written: the automatic one (every ten seconds and on exit) or the manual one.
std::string saveDone(Language language, bool isAuto);

}  // namespace PlayNoticeTexts
