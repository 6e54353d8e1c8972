#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A transparency group: its alpha multiplies the alpha of everything drawn by its object and the
// objects below it (groups below multiply in turn), and it decides whether controls there take input and
// whether the pointer hits anything there at all.
class CanvasGroup : public Clonable<CanvasGroup> {
public:
    CanvasGroup() = default;
    explicit CanvasGroup(float alpha) : alpha_(alpha) {}

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void setAlpha(float alpha);
    // Off: the controls here draw as disabled and ignore input (they still catch the pointer).
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Off: the pointer passes through everything here, to what lies below (or to the world).
    bool blocksPointer() const { return blocksPointer_; }
    void setBlocksPointer(bool blocks) {
        if (blocks == blocksPointer_) return;
        blocksPointer_ = blocks;
        notePointerSceneChange();
    }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksPointer_ = true;
};

}  // namespace engine
