#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "enginecore/BoardContext.h"
#include "gamelib/construction/ConstructionManager.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/event/EventListeners.h"

class ConstructionControlNodeVM;

// Nodes for the controllable constructions of the current area, rebuilt when the area or the
// construction collection changes and refreshed every logic frame.
class AbstractConstructionControlBoardVM : public engine::Component,
                                           public BoardSetUp,
                                           public ILogicFrameListener,
                                           public IGameAreaChangeListener,
                                           public IConstructionCollectionListener {
public:
    static inline const char* LOG_TAG = "ConstructionInfoBorad";

    void onLogicFrame() override;
    void onGameAreaChange(const std::optional<std::string>& last, const std::string& current) override;
    void onConstructionCollectionChange() override;
    virtual void postTemplateInitialization(const BoardContext& context);

    const std::vector<ConstructionControlNodeVM*>& nodes() const { return constructionControlNodes; }

protected:
    void onFirstFrame() override;
    // A subclass may narrow the list.
    virtual ConstructionList filterConstructions(ConstructionList constructions);
    // Makes the nodes anew and returns how many there are.
    virtual int initChild(int areaShownConstructionsSize) = 0;
    // After a rebuild, each node with its model (or hidden).
    virtual void onNodesFilled() {}

    std::vector<ConstructionControlNodeVM*> constructionControlNodes;
};
