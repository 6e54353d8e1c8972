#include "engine/render/Drawable.h"

#include "engine/scene/Scene.h"

namespace engine {

void Drawable::setSortingOrder(int order) {
    if (order == sortingOrder_) {
        return;
    }
    sortingOrder_ = order;
    if (isCreated()) {
        scene().markDrawOrderDirty();
    }
}

}  // namespace engine
