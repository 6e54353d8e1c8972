/*
 * Keeps a row of resource nodes in step with the storage manager. Each logic frame compares the
 * unlocked types with those last seen, rebuilds the nodes if they differ, then writes the current
 * amounts into them.
 */
#include "enginecore/boards/StorageInfoBoardVM.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/boards/ResourceAmountPairNode.h"
#include "enginecore/boards/UiTableFeatureExtension.h"
#include "gamelib/context/IdleGameplayContext.h"
#include "gamelib/resource/StorageManager.h"

void StorageInfoBoardVM::onCreated() {
    lookUpChildren();
}

void StorageInfoBoardVM::lookUpChildren() {
    if (childrenFound) {
        return;
    }
    background = &sceneObject().require(BACKGROUND_CHILD).requireComponent<engine::Image>();
    nodesRoot = &sceneObject().require(NODES_ROOT_CHILD);
    nodeTemplate = &sceneObject().require(NODE_TEMPLATE_PATH);
    childrenFound = true;
}

void StorageInfoBoardVM::postTemplateInitialization(const BoardContext& boardContext,
                                                    std::vector<std::string> orders) {
    lookUpChildren();
    storeContext(boardContext);
    // A borrowed pointer: the context's core keeps the manager, which has to outlive this board's
    // frames.
    storage = context().core().storageManager.get();
    shownOrders = std::move(orders);
    background->setSprite(context().textures().defaultBoardNinePatchTexture);
}

void StorageInfoBoardVM::onLogicFrame() {
    requireSetUp("StorageInfoBoardVM");
    updateViewData();
}

// Equal sizes plus every unlocked type being known means equal sets, provided the unlocked types
// hold no repeats. Unlocked {a, b} against shown {a, c} passes the size test and fails on b.
bool StorageInfoBoardVM::shownTypesMatchUnlocked() const {
    const auto& unlocked = storage->unlockedResourceTypes;
    if (unlocked.size() != shownTypes.size()) {
        return false;
    }
    for (const auto& type : unlocked) {
        if (!shownTypes.contains(type)) {
            return false;
        }
    }
    return true;
}

void StorageInfoBoardVM::updateViewData() {
    if (!shownTypesMatchUnlocked()) {
        shownTypes.clear();
        for (const auto& type : storage->unlockedResourceTypes) {
            shownTypes.insert(type);
        }
        // The rebuild goes before the amounts, so new nodes get theirs in the same frame.
        rebuildCells();
    }
    for (ResourceAmountPairNode* node : nodes) {
        node->update(storage->getResourceNumOrZero(node->getResourceType()));
    }
}

void StorageInfoBoardVM::rebuildCells() {
    UiTableFeatureExtension::AsTableClear(*nodesRoot);
    // The old nodes are destroyed at the end of the frame, so their pointers must not stay in the
    // list.
    nodes.clear();
    // Walking the display order fixes the sequence: order {a, b, c} with {c, a, d} unlocked gives
    // nodes a, c. A type missing from the order, like d, gets no node but stays in shownTypes, so
    // it doesn't trigger a rebuild every frame.
    for (const auto& type : shownOrders) {
        if (!shownTypes.contains(type)) {
            continue;
        }
        auto& node = UiTableFeatureExtension::AsTableAdd<ResourceAmountPairNode>(*nodesRoot, *nodeTemplate);
        node.postTemplateInitialization(context().textures(), type);
        nodes.push_back(&node);
    }
}
