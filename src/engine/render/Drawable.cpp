#include "engine/render/Drawable.h"

#include "engine/scene/Scene.h"

namespace engine {

void Drawable::setSortingOrder(int order) {
    if (order == sortingOrder_) {
        return;
    }
    sortingOrder_ = order;
    // The sorting order is also a sprite's pointer priority.
    notePointerSceneChange();
    if (isCreated()) {
        scene().markDrawOrderDirty();
    }
}

}  // namespace engine
