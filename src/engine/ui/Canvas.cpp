/*
 * Prepares and draws a tree of UI objects in two passes that follow the same path. Both start from
 * a root frame built from the screen size, the scale and the canvas's own groups, and derive a
 * frame for each child from its parent's. The prepare pass lets controls and graphics get ready;
 * the draw pass then draws them, parents before children. Each pass ends with the open popup if it
 * belongs to this canvas, so it lies on top. The canvas is registered with the scene's UI system
 * from creation to destruction.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Exact comparison is enough: a needless difference costs one more clip switch and does not change
// the picture.
bool sameRect(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void prepareNode(SceneObject& object, const UiFrame& frame, RenderContext& context) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (!c.isEnabled()) {
            continue;
        }
        if (auto* control = dynamic_cast<UiControl*>(&c)) {
            control->prepareUi(context, frame);
        }
    }
    // After the controls, which set their graphics' looks.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (auto* graphic = dynamic_cast<UiGraphic*>(&c); graphic != nullptr && graphic->isEnabled()) {
            graphic->prepareUi(context, frame);
        }
    }
}

void prepareTree(SceneObject& object, const UiFrame& frame, RenderContext& context) {
    object.forEachChild([&](SceneObject& child) {
        // A nested canvas is left out with everything below it, since it registers itself and runs
        // its own passes; visiting it here would draw its content twice.
        if (!child.activeInHierarchy() || child.getComponent<Canvas>() != nullptr) {
            return;
        }
        const UiFrame f = childFrame(frame, object, child);
        // A child with no opacity drops out with its whole subtree, so controls below it are not
        // prepared either. The draw pass applies the same test.
        if (f.alpha <= 0.0f) {
            return;
        }
        prepareNode(child, f, context);
        prepareTree(child, f, context);
    });
}

// Draws a subtree, switching the renderer's clip only where it changes.
class TreeDrawer {
public:
    explicit TreeDrawer(RenderContext& context) : context_(context) {}
    // The clip belongs to the render context and outlives this object, so it is lifted here;
    // otherwise it would cut off whatever is drawn next.
    ~TreeDrawer() {
        if (clipped_) {
            context_.setClip(nullptr);
        }
    }
    TreeDrawer(const TreeDrawer&) = delete;
    TreeDrawer& operator=(const TreeDrawer&) = delete;

    void node(const SceneObject& object, const UiFrame& frame) {
        if (frame.clipped) {
            // An empty clip skips this node alone. tree() still goes on to the children, which are
            // judged by their own frames.
            if (frame.clip.width <= 0.0f || frame.clip.height <= 0.0f) {
                return;
            }
            // Neighbours that share a clip cause one switch. The copy in clip_ is what the next
            // node is compared with, as the frame itself may be gone by then.
            if (!clipped_ || !sameRect(clip_, frame.clip)) {
                context_.setClip(&frame.clip);
                clip_ = frame.clip;
                clipped_ = true;
            }
        } else if (clipped_) {
            context_.setClip(nullptr);
            clipped_ = false;
        }
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            const Component& c = object.component(i);
            if (!c.isEnabled()) {
                continue;
            }
            // A component that is both a graphic and a control is drawn once, as a graphic.
            if (const auto* graphic = dynamic_cast<const UiGraphic*>(&c)) {
                graphic->drawUi(context_, frame);
            } else if (const auto* control = dynamic_cast<const UiControl*>(&c)) {
                control->drawUi(context_, frame);
            }
        }
    }

    void tree(const SceneObject& object, const UiFrame& frame) {
        object.forEachChild([&](const SceneObject& child) {
            if (!child.activeInHierarchy() || child.getComponent<Canvas>() != nullptr) {
                return;
            }
            const UiFrame f = childFrame(frame, object, child);
            if (f.alpha <= 0.0f) {
                return;
            }
            node(child, f);
            tree(child, f);
        });
    }

private:
    RenderContext& context_;
    bool clipped_ = false;
    ScreenRect clip_;
};

}  // namespace

// Carries over the scaling settings but not system_, because a registration stands for one canvas
// object and is made in onCreated.
Canvas::Canvas(const Canvas& other)
    : Clonable<Canvas, Drawable>(other), referenceSize_(other.referenceSize_), match_(other.match_) {}

Canvas::~Canvas() {
    // Null when onCreated has not run; there is then no registration to undo.
    if (system_ != nullptr) {
        system_->removeCanvas(*this);
    }
}

void Canvas::onCreated() {
    system_ = &scene().extension<UiSystem>();
    system_->addCanvas(*this);
}

float Canvas::scaleFactor() const {
    const Vec2 screen = scene().screenSize();
    // A reference size without a positive width and height cannot be divided by, so the canvas is
    // drawn unscaled.
    if (referenceSize_.x <= 0.0f || referenceSize_.y <= 0.0f) {
        return 1.0f;
    }
    // Blending logarithms treats doubling and halving as equal and opposite. For a reference of
    // 1000 x 1000, a screen of 2000 x 500 and a match of 0.5, the logarithms 1 and -1 average to
    // 0, giving a scale of 1; a plain average of the ratios would give 1.25.
    const float byWidth = std::log2(screen.x / referenceSize_.x);
    const float byHeight = std::log2(screen.y / referenceSize_.y);
    return std::exp2(lerp(byWidth, byHeight, std::clamp(match_, 0.0f, 1.0f)));
}

UiFrame Canvas::rootFrame() const {
    UiFrame frame;
    const Vec2 screen = scene().screenSize();
    frame.rect = {0.0f, 0.0f, screen.x, screen.y};
    const float scale = scaleFactor();
    frame.unit = {scale, scale};
    const SceneObject& object = sceneObject();
    // Groups on the canvas object are applied here, as the root has no parent frame to take them
    // from. Opacities multiply, so two groups of 0.5 give 0.25, and a single group can switch
    // interaction or pointer blocking off for the whole canvas.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        const auto* group = dynamic_cast<const CanvasGroup*>(&object.component(i));
        if (group != nullptr && group->isEnabled()) {
            frame.alpha *= group->alpha();
            frame.interactable = frame.interactable && group->interactable();
            frame.blocksPointer = frame.blocksPointer && group->blocksPointer();
        }
    }
    return frame;
}

void Canvas::prepareDraw(RenderContext& context) {
    const UiFrame frame = rootFrame();
    if (frame.alpha > 0.0f) {
        prepareNode(sceneObject(), frame, context);
        prepareTree(sceneObject(), frame, context);
    }
    // Outside the opacity test, so an open popup is prepared even when the canvas itself is fully
    // transparent. Comparing canvases keeps other canvases from preparing it too.
    if (system_ != nullptr) {
        if (UiControl* popup = system_->openPopup();
            popup != nullptr && canvasOf(popup->sceneObject()) == this) {
            popup->preparePopup(context);
        }
    }
}

void Canvas::draw(RenderContext& context) const {
    const UiFrame frame = rootFrame();
    if (frame.alpha > 0.0f) {
        // The drawer's scope ends before the popup is drawn, so its destructor has lifted the clip
        // and the popup is not cut to the last node's area.
        TreeDrawer drawer(context);
        drawer.node(sceneObject(), frame);
        drawer.tree(sceneObject(), frame);
    }
    if (system_ != nullptr) {
        if (const UiControl* popup = system_->openPopup();
            popup != nullptr && canvasOf(popup->sceneObject()) == this) {
            popup->drawPopup(context);
        }
    }
}

}  // namespace engine
