/*
 * Binds the current area's controllable constructions to control nodes. An area change and a
 * collection change both lead to the same full rebuild, in which the subclass filters the list,
 * makes the nodes and may finish them off; logic frames only refresh the nodes.
 */
#include "enginecore/controls/AbstractConstructionControlBoardVM.h"

#include <algorithm>

#include "enginecore/BoardContext.h"
#include "enginecore/controls/ConstructionControlNodeVM.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/context/IdleGameplayExport.h"

void AbstractConstructionControlBoardVM::postTemplateInitialization(const BoardContext& host) {
    storeContext(host);
}

void AbstractConstructionControlBoardVM::onFirstFrame() {
    requireSetUp(engine::typeName(typeid(*this)));
}

void AbstractConstructionControlBoardVM::onLogicFrame() {
    for (ConstructionControlNodeVM* node : constructionControlNodes) {
        // Nodes with a null model are updated too, so a node's update has to cope with having
        // none.
        node->update();
    }
}

void AbstractConstructionControlBoardVM::onGameAreaChange(const std::optional<std::string>& last,
                                                          const std::string& current) {
    (void)last;
    (void)current;
    // The rebuild asks the services for the current area, which must already be the new one when
    // this event arrives.
    onConstructionCollectionChange();
}

ConstructionList AbstractConstructionControlBoardVM::filterConstructions(ConstructionList constructions) {
    return constructions;
}

void AbstractConstructionControlBoardVM::onConstructionCollectionChange() {
    requireSetUp(engine::typeName(typeid(*this)));
    const auto& manager = *context().core().constructionManager;
    const ConstructionList constructions = filterConstructions(
        manager.getAreaControlableConstructionsOrEmpty(context().services().currentArea()));
    const int shownSize = static_cast<int>(constructions.size());
    const int count = initChild(shownSize);
    // The subclass may make more or fewer nodes than asked. With 3 constructions and 5 nodes, the
    // last two get a null model; with 2 nodes, the third construction is not shown.
    const int filled = std::min(count, shownSize);
    for (int index = 0; index < filled; ++index) {
        constructionControlNodes[static_cast<size_t>(index)]->setModel(
            constructions[static_cast<size_t>(index)]);
    }
    for (int index = shownSize; index < count; ++index) {
        constructionControlNodes[static_cast<size_t>(index)]->setModel(nullptr);
    }
    onNodesFilled();
    std::string names;
    for (size_t index = 0; index < constructions.size(); ++index) {
        names += (index == 0 ? "" : ",") + constructions[index]->name;
    }
    context().log(LOG_TAG, "Constructions change to: " + names);
}
