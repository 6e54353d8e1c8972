/*
 * Builds a construction board's nodes by copying a template under the nodes root, and gives the
 * board its background picture. Creation, set-up and filling all start with the same child lookup,
 * so whichever runs first does the work and the others find it done. The node objects and the
 * pointer list are replaced together on each filling.
 */
#include "enginecore/controls/FixedConstructionControlBoardVM.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "enginecore/AbstractTextureManager.h"
#include "enginecore/BoardContext.h"
#include "enginecore/boards/UiTableFeatureExtension.h"
#include "enginecore/controls/ConstructionControlNodeVM.h"

void FixedConstructionControlBoardVM::onCreated() {
    lookUpChildren();
}

void FixedConstructionControlBoardVM::lookUpChildren() {
    // nodesRoot doubles as the mark that the lookup has run.
    if (nodesRoot != nullptr) {
        return;
    }
    background = &sceneObject().require(BACKGROUND_CHILD).requireComponent<engine::Image>();
    nodesRoot = &sceneObject().require(NODES_ROOT_CHILD);
    nodeTemplate = &sceneObject().require(NODE_TEMPLATE_PATH).requireComponent<ConstructionControlNodeVM>();
}

void FixedConstructionControlBoardVM::postTemplateInitialization(const BoardContext& host) {
    lookUpChildren();
    AbstractConstructionControlBoardVM::postTemplateInitialization(host);
    background->setSprite(host.textures().defaultBoardNinePatchTexture);
}

// Replaces all nodes and returns how many there are now: 3 constructions give 10 nodes, 14 give
// 14.
int FixedConstructionControlBoardVM::initChild(int areaShownConstructionsSize) {
    lookUpChildren();
    // Never fewer nodes than the board was laid out for; as many as there are to show.
    const int count = std::max(FIXED_NODE_NUM, areaShownConstructionsSize);
    // The list holds plain pointers to the nodes cleared next, so both must be emptied together.
    constructionControlNodes.clear();
    UiTableFeatureExtension::AsTableClear(*nodesRoot);
    for (int index = 0; index < count; ++index) {
        auto& node =
            UiTableFeatureExtension::AsTableAdd<ConstructionControlNodeVM>(*nodesRoot, *nodeTemplate);
        node.postTemplateInitialization(context());
        constructionControlNodes.push_back(&node);
    }
    return count;
}

void FixedConstructionControlBoardVM::onNodesFilled() {
    UiTableFeatureExtension::FitScrollContent(*nodesRoot);
}
