#pragma once

namespace panels {

// The paper of the island's panel picture (assets::UI_PANEL), stretched over its rectangle with its
// wooden frame: what the frame takes on each side, in canvas units, for a panel of this size. From the
// picture's drawing (tools/assetgen UiArt panel()): on its 128 px the paper lies 13.2 px in from the
// sides, 12.2 from the top and 16.2 from the bottom (the shadow); 3 px more keep contents off the
// paper's rounded corners.
struct Insets {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};
Insets panelPaper(float width, float height);

}  // namespace panels
