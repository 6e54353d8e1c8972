/*
 * Turns the state of a running game into report rows, printed as an aligned text table or as CSV.
 * SimRow::of takes a snapshot of the gameplay context; row formats one it is given, while csvRow
 * takes its own. COLUMNS, KIND_IDS and cellsOf depend on one shared cell order, so a new column
 * has to be fitted into them and into the CSV functions together. The only state kept from row to
 * row is the column widths of a SimReport.
 */
#include "sim/SimReport.h"

#include <algorithm>
#include <iomanip>
#include <iterator>

#include "DemoGameCore/logic/BaseVerdaloConstruction.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "gamelib/context/IdleGameplayContext.h"

namespace {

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
    return "?";
}

struct Column {
    const char* title;
    // The width a column starts with, so that ordinary runs line up as they always have.
    std::size_t width;
};

// The order must match cellsOf: five fixed cells, the kinds, then the achievements. csvHeader
// takes the kind titles from index 5 on, so a cell added before the kinds moves that offset too.
const Column COLUMNS[] = {
    {"time", 7},    {"coins", 11}, {"wood", 9},   {"carbon", 9},        {"stage", 7},
    {"forest", 7},  {"s.fac", 7},  {"m.fac", 7},  {"b.fac", 7},         {"land", 7},
    {"rubbish", 7}, {"lake", 7},   {"desert", 7}, {"achievements", 13},
};

// The 5 stands for time, coins, wood, carbon and stage, and the 1 for achievements: 5 + 8 + 1 = 14
// titles. This checks the count only, not the order.
static_assert(std::size(COLUMNS) == 5 + SimRow::KIND_COUNT + 1, "one title for every cell of a row");

// In the order of the kind columns.
const std::string* const KIND_IDS[SimRow::KIND_COUNT] = {
    &ConstructionPrototypeId::SMALL_TREE,  &ConstructionPrototypeId::SMALL_FACTORY,
    &ConstructionPrototypeId::MID_FACTORY, &ConstructionPrototypeId::BIG_FACTORY,
    &ConstructionPrototypeId::DIRT,        &ConstructionPrototypeId::RUBBISH,
    &ConstructionPrototypeId::LAKE,        &ConstructionPrototypeId::DESERT,
};

std::vector<std::string> cellsOf(const SimRow& row) {
    std::vector<std::string> cells = {std::to_string(row.seconds), std::to_string(row.coins),
                                      std::to_string(row.wood), std::to_string(row.carbon), row.stage};
    for (const int64_t count : row.kinds) cells.push_back(std::to_string(count));
    cells.push_back(row.achievements);
    return cells;
}

void printLine(std::ostream& out, const std::vector<std::string>& cells,
               const std::vector<std::size_t>& widths) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // setw holds for the next output only, so it is set again for each cell.
        out << ' ' << std::setw(static_cast<int>(widths[i])) << cells[i];
    }
    out << '\n';
}

}  // namespace

SimRow SimRow::of(int64_t seconds, const IdleGameplayContext& context) {
    const StorageManager& storage = *context.storageManager;
    SimRow row;
    row.seconds = seconds;
    row.coins = storage.getResourceNumOrZero(ResourceType::COIN);
    row.wood = storage.getResourceNumOrZero(ResourceType::WOOD);
    row.carbon = storage.getResourceNumOrZero(ResourceType::CARBON);
    // Derived from the carbon amount read just above, so the stage and the amount in one row
    // agree.
    row.stage = stageName(BaseVerdaloConstruction::carbonAmountToCarbonStage(row.carbon));
    for (std::size_t i = 0; i < KIND_COUNT; ++i) {
        row.kinds[i] = context.constructionManager->countConstructionsOfPrototype(*KIND_IDS[i]);
    }
    const AchievementInfoPackage info = context.achievementManager->getAchievementInfoPackage();
    row.achievements = std::to_string(info.unLockedSize) + "/" + std::to_string(info.total);
    return row;
}

void SimReport::row(std::ostream& out, const SimRow& row) {
    const std::vector<std::string> cells = cellsOf(row);
    // Empty widths mean that this report has printed no row yet, so the first row gets a header.
    bool head = widths.empty();
    if (head) {
        for (const Column& c : COLUMNS) widths.push_back(c.width);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Widths only grow. Coins start at 11, so a 12-character amount sets the width to 12 and
        // brings the header again; a shorter amount later keeps the 12.
        if (cells[i].size() > widths[i]) {
            widths[i] = cells[i].size();
            head = true;
        }
    }
    // Printed only after all cells are measured, so one header serves several columns that grew in
    // the same row.
    if (head) {
        std::vector<std::string> titles;
        for (const Column& c : COLUMNS) titles.emplace_back(c.title);
        printLine(out, titles, widths);
    }
    printLine(out, cells, widths);
}

void SimReport::unlockedList(std::ostream& out, const IdleGameplayContext& context) {
    out << "unlocked:";
    for (const std::string& id : context.achievementManager->unlockedAchievementIds) out << ' ' << id;
    out << '\n';
}

void SimReport::csvHeader(std::ostream& out) {
    out << "time,coins,wood,carbon,stage";
    for (std::size_t i = 0; i < SimRow::KIND_COUNT; ++i) out << ',' << COLUMNS[5 + i].title;
    out << ",achievements_unlocked,achievements_total\n";
}

void SimReport::csvRow(std::ostream& out, int64_t seconds, const IdleGameplayContext& context) {
    const SimRow row = SimRow::of(seconds, context);
    out << row.seconds << ',' << row.coins << ',' << row.wood << ',' << row.carbon << ',' << row.stage;
    for (const int64_t count : row.kinds) out << ',' << count;
    // The row holds the achievements as one text, such as 3/20. The CSV wants two numbers, so the
    // counts are read again here.
    const AchievementInfoPackage info = context.achievementManager->getAchievementInfoPackage();
    out << ',' << info.unLockedSize << ',' << info.total << '\n';
}
