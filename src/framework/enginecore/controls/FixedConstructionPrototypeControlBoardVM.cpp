/*
 * Builds the nodes of a kind board by copying its template under the nodes root, with at least
 * five nodes whatever the number of kinds. Lookup, set-up and filling share the pointers found by
 * lookUpChildren, which does its work only once. A filling starts from an empty table, so no node
 * or pointer is carried over from the one before.
 */
#include "enginecore/controls/FixedConstructionPrototypeControlBoardVM.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/BoardContext.h"
#include "enginecore/boards/UiTableFeatureExtension.h"
#include "enginecore/controls/ConstructionPrototypeControlNodeVM.h"

void FixedConstructionPrototypeControlBoardVM::onCreated() {
    lookUpChildren();
}

void FixedConstructionPrototypeControlBoardVM::lookUpChildren() {
    // A set nodesRoot means the children were already found, which makes repeated calls cheap.
    if (nodesRoot != nullptr) {
        return;
    }
    background = &sceneObject().require(BACKGROUND_CHILD).requireComponent<engine::Image>();
    nodesRoot = &sceneObject().require(NODES_ROOT_CHILD);
    nodeTemplate =
        &sceneObject().require(NODE_TEMPLATE_PATH).requireComponent<ConstructionPrototypeControlNodeVM>();
}

void FixedConstructionPrototypeControlBoardVM::postTemplateInitialization(const BoardContext& host) {
    lookUpChildren();
    AbstractConstructionPrototypeControlBoardVM::postTemplateInitialization(host);
    background->setSprite(host.textures().defaultBoardNinePatchTexture);
}

// Returns the number of nodes made, not of kinds: 2 kinds still give 5 nodes, while 8 give 8.
int FixedConstructionPrototypeControlBoardVM::initChild(int areaShownConstructionsSize) {
    lookUpChildren();
    // Never fewer nodes than the board was laid out for; as many as there are to show.
    const int count = std::max(FIXED_NODE_NUM, areaShownConstructionsSize);
    constructionControlNodes.clear();
    UiTableFeatureExtension::AsTableClear(*nodesRoot);
    for (int index = 0; index < count; ++index) {
        auto& node = UiTableFeatureExtension::AsTableAdd<ConstructionPrototypeControlNodeVM>(*nodesRoot,
                                                                                             *nodeTemplate);
        // Each fresh copy gets the board's context before it joins the list that the base class
        // works with.
        node.postTemplateInitialization(context());
        constructionControlNodes.push_back(&node);
    }
    return count;
}

void FixedConstructionPrototypeControlBoardVM::onNodesFilled() {
    UiTableFeatureExtension::FitScrollContent(*nodesRoot);
}
