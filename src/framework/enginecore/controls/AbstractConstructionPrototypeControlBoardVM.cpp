/*
 * Pairs the control nodes with the construction kinds shown in the current game area. An area
 * change fetches the kinds from the construction manager, has the subclass make its nodes through
 * initChild, then matches the two lists by index. Between changes a logic frame only refreshes the
 * existing nodes. postTemplateInitialization has to store the context first, because the area
 * handler reads it.
 */
#include "enginecore/controls/AbstractConstructionPrototypeControlBoardVM.h"

#include <algorithm>

#include "enginecore/BoardContext.h"
#include "enginecore/controls/ConstructionPrototypeControlNodeVM.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/context/IdleGameplayExport.h"

void AbstractConstructionPrototypeControlBoardVM::postTemplateInitialization(const BoardContext& host) {
    storeContext(host);
}

void AbstractConstructionPrototypeControlBoardVM::onFirstFrame() {
    requireSetUp(engine::typeName(typeid(*this)));
}

void AbstractConstructionPrototypeControlBoardVM::onLogicFrame() {
    for (ConstructionPrototypeControlNodeVM* node : constructionControlNodes) {
        node->update();
    }
}

void AbstractConstructionPrototypeControlBoardVM::onGameAreaChange(const std::optional<std::string>& last,
                                                                   const std::string& current) {
    (void)last;
    requireSetUp(engine::typeName(typeid(*this)));
    auto& manager = *context().core().constructionManager;
    const std::vector<AbstractConstructionPrototype*> prototypes =
        manager.getAreaShownConstructionPrototypesOrEmpty(current);
    const int shownSize = static_cast<int>(prototypes.size());
    const int count = initChild(shownSize);
    // initChild may return more or fewer nodes than asked for. With 5 kinds and 3 nodes the first
    // 3 kinds are shown; with 2 kinds and 3 nodes, node 2 gets nullptr below and hides itself.
    const int filled = std::min(count, shownSize);
    for (int index = 0; index < filled; ++index) {
        constructionControlNodes[static_cast<size_t>(index)]->setModel(
            prototypes[static_cast<size_t>(index)]);
    }
    for (int index = shownSize; index < count; ++index) {
        constructionControlNodes[static_cast<size_t>(index)]->setModel(nullptr);
    }
    onNodesFilled();
    std::string ids;
    for (size_t index = 0; index < prototypes.size(); ++index) {
        ids += (index == 0 ? "" : ",") + prototypes[index]->prototypeId;
    }
    context().log(logTag(), "ConstructionPrototypes change to: " + ids);
}
