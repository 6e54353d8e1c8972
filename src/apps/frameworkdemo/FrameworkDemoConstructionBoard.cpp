/*
 * Reorders the running constructions by their kind's place in
 * FrameworkDemoConfig::controlledKinds.
 */
#include "frameworkdemo/FrameworkDemoConstructionBoard.h"

#include <algorithm>

#include "frameworkdemo/FrameworkDemoConfig.h"

ConstructionList FrameworkDemoConstructionBoard::filterConstructions(ConstructionList constructions) {
    const std::vector<std::string>& kinds = FrameworkDemoConfig::controlledKinds();
    const auto rank = [&kinds](const std::shared_ptr<BaseConstruction>& construction) {
        // A kind that is not in the list finds end(), so it ranks 6 and lands after rubbish at 5.
        return std::find(kinds.begin(), kinds.end(), construction->prototypeId()) - kinds.begin();
    };
    // The sort must be stable to keep running order within a kind.
    std::stable_sort(constructions.begin(), constructions.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return constructions;
}
