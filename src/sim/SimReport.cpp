/*
 * Writes the state of a running game as text, either as a fixed-width table or as CSV. Header and
 * row functions of both forms walk the same kKinds list, which keeps each building count under its
 * title. The functions hold no state and only read from the context, so the caller decides when a
 * header or a row is due.
 */
#include "sim/SimReport.h"

#include <iomanip>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/context/IdleGameplayContext.h"

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// stage added later.
const char* stageName(BaseVerdaloConstruction::CarbonStage stage) {
    switch (stage) {
        case BaseVerdaloConstruction::CarbonStage::LOW:
            return "LOW";
        case BaseVerdaloConstruction::CarbonStage::MID:
            return "MID";
        case BaseVerdaloConstruction::CarbonStage::HIGH_1:
            return "HIGH_1";
        case BaseVerdaloConstruction::CarbonStage::HIGH_2:
            return "HIGH_2";
        case BaseVerdaloConstruction::CarbonStage::HIGH_3:
            return "HIGH_3";
    }
    // Reached only by a value outside the listed stages; the row then still has an entry in this
    // column.
    return "?";
}

// One building column: its heading and the prototype whose constructions are counted. The id is
// held by address, so the table itself does not read the string while static objects are being
// initialised; it is read when a row is written.
struct Column {
    const char* title;
    const std::string* prototypeId;
};

// The order here is the column order in the table and in the CSV. A new entry appears in both, but
// its title has to stay under eight characters to keep a gap in the fixed-width table.
const Column kKinds[] = {
    {"forest", &ConstructionPrototypeId::SMALL_TREE}, {"s.fac", &ConstructionPrototypeId::SMALL_FACTORY},
    {"m.fac", &ConstructionPrototypeId::MID_FACTORY}, {"b.fac", &ConstructionPrototypeId::BIG_FACTORY},
    {"land", &ConstructionPrototypeId::DIRT},         {"rubbish", &ConstructionPrototypeId::RUBBISH},
    {"lake", &ConstructionPrototypeId::LAKE},         {"desert", &ConstructionPrototypeId::DESERT},
};

}  // namespace

void SimReport::header(std::ostream& out) {
    // A width set with setw holds for one item only, so it is repeated for each, and the widths
    // must match those in row().
    out << std::setw(8) << "time" << std::setw(12) << "coins" << std::setw(10) << "wood" << std::setw(10)
        << "carbon" << std::setw(8) << "stage";
    for (const Column& c : kKinds) out << std::setw(8) << c.title;
    out << std::setw(14) << "achievements" << '\n';
}

void SimReport::row(std::ostream& out, int64_t seconds, const IdleGameplayContext& context) {
    const StorageManager& storage = *context.storageManager;
    // Kept in a variable because it is used twice: as a column of its own and to derive the stage.
    const int64_t carbon = storage.getResourceNumOrZero(ResourceType::CARBON);
    out << std::setw(8) << seconds << std::setw(12) << storage.getResourceNumOrZero(ResourceType::COIN)
        << std::setw(10) << storage.getResourceNumOrZero(ResourceType::WOOD) << std::setw(10) << carbon
        << std::setw(8) << stageName(BaseVerdaloConstruction::carbonAmountToCarbonStage(carbon));
    for (const Column& c : kKinds) {
        out << std::setw(8) << context.constructionManager->countConstructionsOfPrototype(*c.prototypeId);
    }
    const AchievementInfoPackage info = context.achievementManager->getAchievementInfoPackage();
    // Both numbers are joined into one string first, for example 3/20, because setw would
    // otherwise pad only the first of them.
    out << std::setw(14) << (std::to_string(info.unLockedSize) + "/" + std::to_string(info.total)) << '\n';
}

void SimReport::unlockedList(std::ostream& out, const IdleGameplayContext& context) {
    out << "unlocked:";
    // Each id brings its own leading space, so an empty list prints just the label.
    for (const std::string& id : context.achievementManager->unlockedAchievementIds) out << ' ' << id;
    out << '\n';
}

void SimReport::csvHeader(std::ostream& out) {
    out << "time,coins,wood,carbon,stage";
    for (const Column& c : kKinds) out << ',' << c.title;
    // Two columns here where the table has one, so each stays a plain number for a spreadsheet.
    out << ",achievements_unlocked,achievements_total\n";
}

void SimReport::csvRow(std::ostream& out, int64_t seconds, const IdleGameplayContext& context) {
    const StorageManager& storage = *context.storageManager;
    const int64_t carbon = storage.getResourceNumOrZero(ResourceType::CARBON);
    out << seconds << ',' << storage.getResourceNumOrZero(ResourceType::COIN) << ','
        << storage.getResourceNumOrZero(ResourceType::WOOD) << ',' << carbon << ','
        << stageName(BaseVerdaloConstruction::carbonAmountToCarbonStage(carbon));
    for (const Column& c : kKinds)
        out << ',' << context.constructionManager->countConstructionsOfPrototype(*c.prototypeId);
    // Fields are written without quoting, which works because they are numbers and fixed stage
    // names.
    const AchievementInfoPackage info = context.achievementManager->getAchievementInfoPackage();
    out << ',' << info.unLockedSize << ',' << info.total << '\n';
}
