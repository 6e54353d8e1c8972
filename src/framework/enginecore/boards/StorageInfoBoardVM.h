#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "enginecore/BoardContext.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/portable/OrderedMap.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class AbstractTextureManager;
class ResourceAmountPairNode;
class StorageManager;

// A row of icon-and-amount nodes for the unlocked resources in a fixed display order. The row is
// rebuilt only when the set of unlocked resources changes; the amounts refresh every logic frame.
class StorageInfoBoardVM : public engine::Component, public BoardSetUp, public ILogicFrameListener {
public:
    static inline const char* BACKGROUND_CHILD = "background";
    static inline const char* NODES_ROOT_CHILD = "_nodesRoot";
    static inline const char* NODE_TEMPLATE_PATH = "_templates/nodePrefab";

    // The amounts are the context's storage manager's.
    void postTemplateInitialization(const BoardContext& context, std::vector<std::string> shownOrders);
    void onLogicFrame() override;

    const std::vector<ResourceAmountPairNode*>& shownNodes() const { return nodes; }

protected:
    void onCreated() override;
    void onFirstFrame() override { requireSetUp("StorageInfoBoardVM"); }
    // Boards may be set up while hidden, before their onCreated has run.
    void lookUpChildren();
    void updateViewData();
    void rebuildCells();

    engine::SceneObject* nodesRoot = nullptr;
    engine::SceneObject* nodeTemplate = nullptr;

private:
    bool childrenFound = false;
    bool shownTypesMatchUnlocked() const;

    engine::Image* background = nullptr;
    std::vector<std::string> shownOrders;
    OrderedSet<std::string> shownTypes;
    const StorageManager* storage = nullptr;
    std::vector<ResourceAmountPairNode*> nodes;
};
