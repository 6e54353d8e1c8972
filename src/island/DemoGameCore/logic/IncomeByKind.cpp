/*
 * Sums what the running constructions make or use of one resource, grouped by prototype id.
 * incomeByKind walks the running map once, asks amountIn about the gain and the cost pack of each
 * output, and adds the net rate to the entry of its kind.
 */
#include "DemoGameCore/logic/IncomeByKind.h"

#include <algorithm>

#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/construction/OutputComponent.h"

namespace {

// The pack's amount of the resource, and whether the pack names it at all.
bool amountIn(const std::optional<ResourcePack>& pack, const std::string& resource, int64_t& amount) {
    if (!pack) return false;
    bool named = false;
    // The base values decide whether the resource is named, while the modified values below give
    // the amount. A resource modified down to 0 therefore still lists its kind.
    for (const ResourcePair& pair : pack->baseValues) named = named || pair.type == resource;
    if (pack->modifiedValues) {
        for (const ResourcePair& pair : *pack->modifiedValues) {
            if (pair.type == resource) amount += pair.amount;
        }
    }
    return named;
}

}  // namespace

std::vector<KindIncome> incomeByKind(const ConstructionManager& constructions, const std::string& resource) {
    std::vector<KindIncome> kinds;
    for (const auto& [id, construction] : constructions.runningConstructionModelMap) {
        const OutputComponent* output = construction->outputComponent.get();
        if (output == nullptr) continue;
        int64_t gained = 0;
        int64_t used = 0;
        const bool gains = amountIn(output->outputGainPack, resource, gained);
        const bool uses = amountIn(output->outputCostPack, resource, used);
        if (!gains && !uses) continue;
        const std::string& prototypeId = construction->prototypeId();
        auto kind = std::find_if(kinds.begin(), kinds.end(), [&prototypeId](const KindIncome& k) {
            return k.prototypeId == prototypeId;
        });
        // insert returns an iterator to the new entry, which stays valid even if the vector had to
        // reallocate.
        if (kind == kinds.end()) kind = kinds.insert(kinds.end(), KindIncome{prototypeId, 0, 0});
        // Counted before the canOutput test, so a construction that cannot pay is in the count but
        // adds no income.
        ++kind->count;
        if (!output->canOutput()) continue;
        // At least 1, which keeps the division below from dividing by zero.
        const int64_t seconds = std::max(1, output->autoOutputSecondCountMax);
        // Whole-number division for each construction before adding: a net 75 every 10 seconds
        // gives 7, and two such constructions give 14, not 15.
        kind->perSecond += (gained - used) / seconds;
    }
    return kinds;
}
