#pragma once

#include <string>
#include <vector>

// The bee garden's identifiers: what its saves, boards and pictures are keyed by.
namespace garden {

inline const std::string HONEY = "honey";
inline const std::string WAX = "wax";
inline const std::vector<std::string> RESOURCES_SHOWN = {HONEY, WAX};

inline const std::string FLOWER_BED = "ENUM_CSTR@FLOWER_BED";
inline const std::string HIVE = "ENUM_CSTR@HIVE";
inline const std::string CANDLE_WORKSHOP = "ENUM_CSTR@CANDLE_WORKSHOP";
inline const std::vector<std::string> KINDS = {FLOWER_BED, HIVE, CANDLE_WORKSHOP};

inline const std::string MEADOW = "AREA_MEADOW";
inline const std::vector<std::string> AREAS = {MEADOW};
inline const std::string STAGE = "GARDEN";

inline const std::string FIRST_HIVE = "ACH_FIRST_HIVE";
inline const std::string FULL_JAR = "ACH_FULL_JAR";
inline const std::string CANDLE_LIGHT = "ACH_CANDLE_LIGHT";
inline const std::string BUSY_GARDEN = "ACH_BUSY_GARDEN";
inline const std::vector<std::string> ACHIEVEMENTS = {FIRST_HIVE, FULL_JAR, CANDLE_LIGHT, BUSY_GARDEN};

// Pictures under the assets folder, drawn by beegarden-art.
inline const std::string ART = "beegarden/";
inline const std::string FONT = "beegarden/wqy-microhei.ttc";

}  // namespace garden
