/*
 * Produces the records a fresh installation starts from. Each stage's character map is turned into
 * construction records keyed by position, then quickGameplaySaveData adds the two off-map
 * constructions, gives every record a random key and sets the starting resources. The settings and
 * the stage games are returned as separate root records. The random source is either owned or
 * borrowed, and the rest of the code uses it only through the random pointer.
 */
#include "DemoGameCore/logic/DemoSaveHandler.h"

#include <stdexcept>

#include "DemoGameCore/logic/Identifiers.h"

// Members are initialised in declaration order, so ownRandom must stay declared before random,
// which takes its address from it.
DemoSaveHandler::DemoSaveHandler(IFrontend& frontend, ISaveTool<RootSaveData>& saveTool)
    : PairChildrenSaveHandler(frontend, RootSaveData::Factory::INSTANCE, saveTool),
      ownRandom(std::make_unique<RandomSource>(RandomSource::fromSystem())),
      random(ownRandom.get()) {}

// ownRandom stays null here; the caller keeps ownership of the source.
DemoSaveHandler::DemoSaveHandler(IFrontend& frontend, ISaveTool<RootSaveData>& saveTool, RandomSource& random)
    : PairChildrenSaveHandler(frontend, RootSaveData::Factory::INSTANCE, saveTool), random(&random) {}

// Sets only kind and position; everything else keeps the builder's defaults. The rubbish and
// desert helpers do the same.
ConstructionSaveData DemoSaveHandler::quickDirt(int32_t x, int32_t y) {
    return ConstructionSaveData::builder()
        .prototypeId(ConstructionPrototypeId::DIRT)
        .position(GridPosition(x, y))
        .build();
}

ConstructionSaveData DemoSaveHandler::quickRubbish(int32_t x, int32_t y) {
    return ConstructionSaveData::builder()
        .prototypeId(ConstructionPrototypeId::RUBBISH)
        .position(GridPosition(x, y))
        .build();
}

// Half dry.
ConstructionSaveData DemoSaveHandler::quickLake(int32_t x, int32_t y) {
    return ConstructionSaveData::builder()
        .prototypeId(ConstructionPrototypeId::LAKE)
        .proficiency(50)
        .position(GridPosition(x, y))
        .build();
}

ConstructionSaveData DemoSaveHandler::quickDesert(int32_t x, int32_t y) {
    return ConstructionSaveData::builder()
        .prototypeId(ConstructionPrototypeId::DESERT)
        .position(GridPosition(x, y))
        .build();
}

// Scans the whole map once per character in kindOrder, so the records come out grouped by kind
// and, within a kind, row by row from the top and left to right. That order carries over into the
// save, so changing kindOrder changes the order of the records.
DemoSaveHandler::PositionMap DemoSaveHandler::positionMapOf(const StarterStageMap& map) {
    PositionMap positionMap;
    for (char kind : map.kindOrder) {
        for (std::size_t row = 0; row < map.rows.size(); ++row) {
            // Text rows run downwards while y grows upwards: with topY 3, row 0 lies at y 3 and
            // row 2 at y 1.
            const int32_t y = map.topY - static_cast<int32_t>(row);
            for (std::size_t column = 0; column < map.rows[row].size(); ++column) {
                // Characters that kindOrder does not list are never matched, so such cells stay
                // empty without an error.
                if (map.rows[row][column] != kind) continue;
                const int32_t x = map.leftX + static_cast<int32_t>(column);
                switch (kind) {
                    case 'D':
                        positionMap.insertOrAssign(GridPosition(x, y), quickDirt(x, y));
                        break;
                    case 'L':
                        positionMap.insertOrAssign(GridPosition(x, y), quickLake(x, y));
                        break;
                    case 'S':
                        positionMap.insertOrAssign(GridPosition(x, y), quickDesert(x, y));
                        break;
                    case 'R':
                        positionMap.insertOrAssign(GridPosition(x, y), quickRubbish(x, y));
                        break;
                    default:
                        // Reached only when kindOrder names a character without a case above and
                        // that character occurs in a row. A new cell kind therefore needs both an
                        // entry in kindOrder and a case here.
                        throw std::logic_error(std::string("starter map: unknown cell kind ") + kind);
                }
            }
        }
    }
    return positionMap;
}

// Takes the map by value, so the two extra entries go into its own copy. They are inserted before
// the loop below so that they receive keys like all other records.
GameplaySaveData DemoSaveHandler::quickGameplaySaveData(PositionMap positionMap, const std::string& stageId) {
    // Far outside every island; the map view gives these two no cell.
    positionMap.insertOrAssign(GridPosition(100, 100), ConstructionSaveData::builder()
                                                           .prototypeId(ConstructionPrototypeId::GOVERNMENT)
                                                           .proficiency(10)
                                                           .position(GridPosition(100, 100))
                                                           .build());
    positionMap.insertOrAssign(GridPosition(100, 101), ConstructionSaveData::builder()
                                                           .prototypeId(ConstructionPrototypeId::ORGANIZATION)
                                                           .proficiency(0)
                                                           .position(GridPosition(100, 101))
                                                           .build());
    GameplaySaveData save;
    save.stageId = stageId;
    // Draws one UUID per record, so a stage with 9 cells uses 11 draws with the two extra
    // constructions. With a seeded source, adding a cell changes the keys of later stages.
    for (const auto& [position, record] : positionMap) {
        // Loading gives every construction a new id, so these keys are never read.
        save.constructionSaveDataMap.insertOrAssign(record.prototypeId + random->nextUuid(), record);
    }
    save.ownResoueces.insertOrAssign(ResourceType::COIN, int64_t{2000});
    save.ownResoueces.insertOrAssign(ResourceType::WOOD, int64_t{50});
    save.ownResoueces.insertOrAssign(ResourceType::CARBON, int64_t{20000});
    // Owned amounts and unlocked types are separate fields; each resource given above is also
    // unlocked here.
    save.unlockedResourceTypes.insert(ResourceType::COIN);
    save.unlockedResourceTypes.insert(ResourceType::WOOD);
    save.unlockedResourceTypes.insert(ResourceType::CARBON);
    return save;
}

// Returns four records: first the settings without a game, then one game without settings for each
// stage, in stage order.
std::vector<RootSaveData> DemoSaveHandler::genereateStarterRootSaveData() {
    std::vector<RootSaveData> starters;
    // The first argument is the game and the second the settings; each record fills just one of
    // them.
    starters.emplace_back(std::nullopt, SystemSettingSaveData(Language::EN));
    // Iterates over pointers so that the stage maps are not copied.
    for (const StarterStageMap* map :
         {&StarterStageMaps::stage1(), &StarterStageMaps::stage2(), &StarterStageMaps::stage3()}) {
        starters.emplace_back(quickGameplaySaveData(positionMapOf(*map), map->stageId), std::nullopt);
    }
    return starters;
}
