#include "enginecore/controls/FixedConstructionControlBoardVM.h"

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

int FixedConstructionControlBoardVM::initChild(int areaShownConstructionsSize) {
    (void)areaShownConstructionsSize;
    lookUpChildren();
    constructionControlNodes.clear();
    UiTableFeatureExtension::AsTableClear(*nodesRoot);
    for (int index = 0; index < FIXED_NODE_NUM; ++index) {
        auto& node =
            UiTableFeatureExtension::AsTableAdd<ConstructionControlNodeVM>(*nodesRoot, *nodeTemplate);
        node.postTemplateInitialization(context());
        constructionControlNodes.push_back(&node);
    }
    return FIXED_NODE_NUM;
}
