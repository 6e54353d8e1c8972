/*
 * Derives a game's configuration from its content, so that the rows stay the single place where
 * kinds and goals are listed.
 */
#include "gamelib/kit/IdleContent.h"

StandardConfig::StandardConfig(const IdleContent& content) {
    std::vector<std::string> kinds;
    for (const KindRow& row : content.kinds) kinds.push_back(row.id);
    // Both maps get the same list, so each kind of the table is listed and can be built in the one
    // area.
    areaControlableConstructionVMPrototypeIds.insertOrAssign(content.area, kinds);
    areaControlableConstructionPrototypeVMPrototypeIds.insertOrAssign(content.area, kinds);
    for (const GoalRow& row : content.goals) achievementPrototypeIds.push_back(row.id);
    for (const auto& [screen, path] : content.music) screenIdToFilePathMap.insertOrAssign(screen, path);
}
