#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "enginecore/BoardContext.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class AbstractTextureManager;
class BaseConstruction;
class ResourceAmountPairNode;
struct ResourcePack;

// The guide-info popup: a construction's description and each of its resource packs as a caption
// with a row of icon-and-amount nodes. Every update rebuilds all rows, and the board takes the height
// of its rows (its layout group's padding and spacing included) below its authored top edge.
class PopupInfoBoardVM : public engine::Component, public BoardSetUp {
public:
    static inline const char* BACKGROUND_CHILD = "background";
    static inline const char* CHILDREN_ROOT_CHILD = "childrenRoot";
    static inline const char* DESCRIPTION_TEMPLATE_PATH = "_templates/detailDescroptionConstPartTextTemplate";
    static inline const char* ONE_PACK_TEMPLATE_PATH = "_templates/onePackTemplate";
    static inline const char* NODE_TEMPLATE_PATH = "_templates/resourceAmountPairNodeTemplate";
    static inline const char* MAX_LEVEL_GROUP_TEMPLATE_PATH = "_templates/maxLevelGroupTemplate";
    static inline const char* PACK_LABEL_CHILD = "label";
    static inline const char* PACK_NODES_CHILD = "nodes";

    void postTemplateInitialization(const BoardContext& context);
    void update(const BaseConstruction& model);

    engine::SceneObject& rowsRoot() const { return *childrenRoot; }

protected:
    void onCreated() override;
    void onFirstFrame() override { requireSetUp("PopupInfoBoardVM"); }
    // Boards may be set up while hidden, before their onCreated has run.
    void lookUpChildren();

private:
    bool childrenFound = false;
    void rebuildCells(const BaseConstruction& model);
    void buildOnePack(const std::optional<ResourcePack>& pack);
    void fitRows();

    engine::Image* background = nullptr;
    engine::SceneObject* childrenRoot = nullptr;
    engine::Text* detailDescroptionConstPartTextTemplate = nullptr;
    engine::SceneObject* onePackTemplate = nullptr;
    ResourceAmountPairNode* resourceAmountPairNodeTemplate = nullptr;
    engine::SceneObject* maxLevelGroupTemplate = nullptr;
    // Where the board's top edge was authored, in its parent's canvas units; read at the first fit.
    std::optional<float> authoredTop;
};
