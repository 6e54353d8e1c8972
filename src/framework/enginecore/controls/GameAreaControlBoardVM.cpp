/*
 * Makes one button node for each game area during set-up and afterwards only switches the nodes
 * between their short and long images. A change of area goes over the whole node map, so the
 * earlier current button turns short without its name being needed.
 */
#include "enginecore/controls/GameAreaControlBoardVM.h"

#include "engine/scene/SceneObject.h"
#include "enginecore/boards/UiTableFeatureExtension.h"
#include "enginecore/controls/GameAreaControlNodeVM.h"

void GameAreaControlBoardVM::onCreated() {
    lookUpChildren();
}

void GameAreaControlBoardVM::lookUpChildren() {
    if (nodesRoot != nullptr) {
        return;
    }
    nodesRoot = &sceneObject().require(NODES_ROOT_CHILD);
    nodeTemplate = &sceneObject().require(NODE_TEMPLATE_PATH).requireComponent<GameAreaControlNodeVM>();
}

void GameAreaControlBoardVM::postTemplateInitialization(const BoardContext& host,
                                                        const std::vector<std::string>& gameAreas) {
    lookUpChildren();
    // Must come before the loop, since initButtonMap hands the stored context to each node.
    storeContext(host);
    for (const auto& area : gameAreas) {
        initButtonMap(area, false);
    }
    rebuildChild(std::nullopt);
}

void GameAreaControlBoardVM::initButtonMap(const std::string& gameArea, bool longVersion) {
    auto& node = UiTableFeatureExtension::AsTableAdd<GameAreaControlNodeVM>(*nodesRoot, *nodeTemplate);
    node.postTemplateInitialization(context(), gameArea, longVersion);
    nodes[gameArea] = &node;
}

void GameAreaControlBoardVM::onGameAreaChange(const std::optional<std::string>& last,
                                              const std::string& current) {
    (void)last;
    rebuildChild(current);
}

void GameAreaControlBoardVM::rebuildChild(const std::optional<std::string>& current) {
    for (const auto& [area, node] : nodes) {
        // has_value is tested first because an empty optional must not be dereferenced; with
        // std::nullopt every node gets its short version.
        node->changeVersion(current.has_value() && area == *current);
    }
}
