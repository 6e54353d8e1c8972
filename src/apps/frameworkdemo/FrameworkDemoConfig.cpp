/*
 * Fills the lookup maps inherited from DemoChildGameConfig for one area: what is listed for
 * control, what is drawn as entities, and the audio file filed under the play screen's name. The
 * list of kinds is a shared static, because FrameworkDemoConstructionBoard reads it too.
 */
#include "frameworkdemo/FrameworkDemoConfig.h"

#include <string>
#include <vector>

#include "DemoGameCore/logic/Identifiers.h"

// The order is more than display: filterConstructions uses a kind's position here as its sort
// rank.
const std::vector<std::string>& FrameworkDemoConfig::controlledKinds() {
    using Kind = ConstructionPrototypeId;
    static const std::vector<std::string> kinds = {Kind::SMALL_TREE,  Kind::SMALL_FACTORY, Kind::MID_FACTORY,
                                                   Kind::BIG_FACTORY, Kind::DIRT,          Kind::RUBBISH};
    return kinds;
}

FrameworkDemoConfig::FrameworkDemoConfig() {
    using Kind = ConstructionPrototypeId;
    const std::string& area = GameArea::AREA_SINGLE;
    areaControlableConstructionVMPrototypeIds.insertOrAssign(area, controlledKinds());
    // These are the two kinds newConstructionEntity has a branch for; another kind listed here
    // would get nullptr from it.
    areaShowEntityByOwnAmountConstructionPrototypeIds.insertOrAssign(
        area, std::vector<std::string>{Kind::SMALL_TREE, Kind::SMALL_FACTORY});
    areaShowEntityByOwnAmountResourceIds.insertOrAssign(area, std::vector<std::string>{ResourceType::WOOD});
    areaShowEntityByChangeAmountResourceIds.insertOrAssign(area,
                                                           std::vector<std::string>{ResourceType::COIN});
    // The key equals the name of the screen's object in buildFrameworkPlayScene, not the screen's
    // SCENE_NAME.
    screenIdToFilePathMap.insertOrAssign("FrameworkDemoPlayScreen", "audio/relax.wav");
}
