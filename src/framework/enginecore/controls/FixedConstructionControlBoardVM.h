#pragma once

#include "enginecore/controls/AbstractConstructionControlBoardVM.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// A construction control board with nodes copied from its template: FIXED_NODE_NUM at least (those
// without a construction stay hidden) and one for every construction beyond them. When the board is
// a scroll view over its nodes (as authored by buildConstructionControlBoard) the list scrolls.
class FixedConstructionControlBoardVM
    : public engine::Clonable<FixedConstructionControlBoardVM, AbstractConstructionControlBoardVM> {
public:
    static constexpr int FIXED_NODE_NUM = 10;
    static inline const char* BACKGROUND_CHILD = "background";
    static inline const char* NODES_ROOT_CHILD = "_nodesRoot";
    static inline const char* NODE_TEMPLATE_PATH = "_templates/nodePrefab";

    void postTemplateInitialization(const BoardContext& context) override;

protected:
    void onCreated() override;
    int initChild(int areaShownConstructionsSize) override;
    void onNodesFilled() override;

private:
    void lookUpChildren();

    engine::SceneObject* nodesRoot = nullptr;
    engine::Image* background = nullptr;
    ConstructionControlNodeVM* nodeTemplate = nullptr;
};
