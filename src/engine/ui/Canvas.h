#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UiFrame.h"

namespace engine {

class SceneObject;
class UiSystem;

// The root of a screen-space UI: its object and the objects below it (down to any nested canvas, which
// is a root of its own) are UI objects, laid out in canvas units on a reference screen that scales with
// the logical screen, and drawn on top of the world in tree order (parents before children, siblings in
// order), canvas by canvas by sorting order. Inactive objects are neither drawn nor hit, and neither is
// anything under a fully transparent group.
//
// The scale factor maps the reference size onto the logical screen: matchWidthOrHeight 0 follows the
// width, 1 the height, between them a geometric blend; on a logical screen of the reference size it is 1.
class Canvas : public Clonable<Canvas, Drawable> {
public:
    static constexpr Vec2 DEFAULT_REFERENCE_SIZE{1024.0f, 768.0f};

    explicit Canvas(Vec2 referenceSize = DEFAULT_REFERENCE_SIZE, float matchWidthOrHeight = 0.5f)
        : referenceSize_(referenceSize), match_(matchWidthOrHeight) {}
    Canvas(const Canvas& other);
    ~Canvas() override;

    Vec2 referenceSize() const { return referenceSize_; }
    void setReferenceSize(Vec2 size) {
        referenceSize_ = size;
        notePointerSceneChange();
    }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match) {
        match_ = match;
        notePointerSceneChange();
    }

    // Logical screen pixels per canvas unit.
    float scaleFactor() const;
    // The frame of the canvas object itself: the whole logical screen.
    UiFrame rootFrame() const;

    DrawPass drawPass() const override { return DrawPass::Screen; }
    void prepareDraw(RenderContext& context) override;
    void draw(RenderContext& context) const override;

protected:
    void onCreated() override;

private:
    Vec2 referenceSize_;
    float match_;
    UiSystem* system_ = nullptr;
};

}  // namespace engine
