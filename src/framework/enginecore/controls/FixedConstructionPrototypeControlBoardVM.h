#pragma once

#include "enginecore/controls/AbstractConstructionPrototypeControlBoardVM.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// A prototype control board with nodes copied from its template: FIXED_NODE_NUM at least (those
// without a kind stay hidden) and one for every kind beyond them; as a scroll view over its nodes, the
// list scrolls.
class FixedConstructionPrototypeControlBoardVM
    : public engine::Clonable<FixedConstructionPrototypeControlBoardVM,
                              AbstractConstructionPrototypeControlBoardVM> {
public:
    static constexpr int FIXED_NODE_NUM = 5;
    static inline const char* LOG_TAG = "FixedConstructionPrototypeControlBoardVM";
    static inline const char* BACKGROUND_CHILD = "background";
    static inline const char* NODES_ROOT_CHILD = "_nodesRoot";
    static inline const char* NODE_TEMPLATE_PATH = "_templates/nodePrefab";

    void postTemplateInitialization(const BoardContext& context) override;

protected:
    void onCreated() override;
    int initChild(int areaShownConstructionsSize) override;
    void onNodesFilled() override;
    std::string logTag() const override { return LOG_TAG; }

private:
    void lookUpChildren();

    engine::SceneObject* nodesRoot = nullptr;
    engine::Image* background = nullptr;
    ConstructionPrototypeControlNodeVM* nodeTemplate = nullptr;
};
