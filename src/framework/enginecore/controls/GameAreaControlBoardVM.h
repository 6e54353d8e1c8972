/*
 * Shows the game areas as buttons and follows area changes through the listener interface. Set-up
 * has to happen before the first frame, where requireSetUp is called. The node map filled during
 * set-up is what later changes work on.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "enginecore/BoardContext.h"
#include "gamelib/context/GameplayListeners.h"
#include "gamelib/portable/OrderedMap.h"

namespace engine {
class SceneObject;
}
class GameAreaControlNodeVM;

// One button per game area, the current one in its long version.
class GameAreaControlBoardVM : public engine::Clonable<GameAreaControlBoardVM>,
                               public BoardSetUp,
                               public IGameAreaChangeListener {
public:
    static inline const char* NODES_ROOT_CHILD = "nodesRoot";
    static inline const char* NODE_TEMPLATE_PATH = "_templates/nodeTemplate";

    // Call once per board: nodes are added to the table without clearing those already there.
    void postTemplateInitialization(const BoardContext& context, const std::vector<std::string>& gameAreas);
    void onGameAreaChange(const std::optional<std::string>& last, const std::string& current) override;

    const OrderedMap<std::string, GameAreaControlNodeVM*>& areaNodes() const { return nodes; }

protected:
    void onCreated() override;
    void onFirstFrame() override { requireSetUp("GameAreaControlBoardVM"); }

private:
    void lookUpChildren();
    void initButtonMap(const std::string& gameArea, bool longVersion);
    void rebuildChild(const std::optional<std::string>& current);

    // Keyed by area name; the pointers refer to nodes living under nodesRoot and don't own them.
    OrderedMap<std::string, GameAreaControlNodeVM*> nodes;
    // Null until lookUpChildren has run, which also uses it as its "done" mark.
    engine::SceneObject* nodesRoot = nullptr;
    GameAreaControlNodeVM* nodeTemplate = nullptr;
};
