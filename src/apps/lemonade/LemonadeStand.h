#pragma once

#include "verdalo/enginecore/kit/StandardGame.h"

// The lemonade stand: lemon trees grow lemons, stands sell lemonade for coins and, at their top level,
// become cafés; one achievement; the best till ever held is a field of the game's own in the save.
const StandardGameBlueprint& lemonadeStand();

// Its texts in English and Chinese (LemonadeTexts.cpp).
TextTable lemonadeTexts();

namespace lemonade {
inline const std::string COINS = "coins";
inline const std::string LEMONS = "lemons";
inline const std::string TREE = "LEMON_TREE";
inline const std::string STAND = "LEMONADE_STAND";
inline const std::string CAFE = "LEMON_CAFE";
inline const std::string BIG_TILL = "ACH_BIG_TILL";
inline const std::string BEST_TILL = "bestTill";
}  // namespace lemonade
