#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "enginecore/BoardContext.h"
#include "gamelib/context/GameplayListeners.h"

class ConstructionPrototypeControlNodeVM;

// Nodes for the construction kinds offered in the current area, rebuilt on every area change and
// refreshed every logic frame.
class AbstractConstructionPrototypeControlBoardVM : public engine::Component,
                                                    public BoardSetUp,
                                                    public ILogicFrameListener,
                                                    public IGameAreaChangeListener {
public:
    static inline const char* LOG_TAG = "AbstractConstructionPrototypeControlBoardVM";

    void onLogicFrame() override;
    void onGameAreaChange(const std::optional<std::string>& last, const std::string& current) override;
    virtual void postTemplateInitialization(const BoardContext& context);

    const std::vector<ConstructionPrototypeControlNodeVM*>& nodes() const { return constructionControlNodes; }

protected:
    void onFirstFrame() override;
    // Makes the nodes anew and returns how many there are.
    virtual int initChild(int areaShownConstructionsSize) = 0;
    // After a rebuild, each node with its model (or hidden).
    virtual void onNodesFilled() {}
    virtual std::string logTag() const { return LOG_TAG; }

    std::vector<ConstructionPrototypeControlNodeVM*> constructionControlNodes;
};
