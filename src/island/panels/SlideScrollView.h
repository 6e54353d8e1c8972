#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

// A horizontal scroll view that snaps one item further after a drag; on the same object as the
// ScrollView.
class SlideScrollView : public engine::Component {
public:
    static constexpr double SNAP_SECONDS = 0.5;

    // Scene values.
    int cellLength = 0;
    int spaceing = 0;
    int leftOffset = 0;
    int totalItemNum = 0;

    engine::UiRect* contentTrans = nullptr;
    float beginMousePositionX = 0.0f;
    float endMousePositionX = 0.0f;
    float moveOneItemLength = 0.0f;
    engine::Vec3 currentContentLocalPos;
    int currenIndex = 1;

protected:
    void onCreated() override;

private:
    void endDrag(float pointerX);
};
