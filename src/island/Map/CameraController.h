#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

struct PlayerSettings;

namespace engine {
class Camera;
}

namespace Map {

// Lets the player look around the island: keys and a dragged pointer move the camera, the wheel and
// a two-finger pinch (wherever there is touch) zoom it toward the pointer or the fingers' midpoint,
// and a focus glides it to a cell. Keys, drags and zooms never take the point the camera looks at off
// the board. A press is a drag only once it has travelled past the input's drag threshold (shorter
// ones are clicks and leave the camera alone), and a press with a second finger is a pinch, never a
// drag. On the map's own object; idle until Initialize.
class CameraController : public engine::Component {
public:
    // Children of the map's object, looked up when the controller is created.
    static constexpr std::string_view MAIN_CAMERA_PATH = "Main Camera";
    static constexpr std::string_view ISLAND_PATH = "Island";
    static constexpr std::string_view DRAG_ROUTINE = "MouseLeftDragControl";
    // Pixels of pointer movement to world units, per unit of orthographic size.
    static constexpr float DRAG_FACTOR = -0.002f;
    // Pixels of finger spread to orthographic size, per unit of wheel sensitivity.
    static constexpr float PINCH_FACTOR = -0.001f;
    // The island's wheel sensitivity: one notch (0.1 on the axis) changes the size by 1, so that the
    // wheel goes from fully out (10) to fully in (2) in 8 notches.
    static constexpr float ISLAND_WHEEL_SENSITIVITY = 10.0f;
    static constexpr float FOCUS_SMOOTH_TIME = 0.1f;
    // Squared distance below which the focus glide has arrived.
    static constexpr float ARRIVAL_DISTANCE_SQUARED = 1e-10f;

    // Called once by the map's first build: puts the camera over zeroPos, cameraDistance in front of
    // the board, and the island picture at islandPos.
    void Initialize(engine::Vec2 zeroPos, float cameraDistance, engine::Vec2 islandPos);
    // Starts a glide that ends with the camera looking at destPos; no other input acts meanwhile.
    // With reduced motion the camera is put there at once.
    void cameraFocus(engine::Vec3 destPos);
    // Zooms by an axis value as the wheel's (positive: in), keeping the world point under screenPoint
    // where it is on screen (the look point moves only if it stays on the board).
    void zoomAt(float axisValue, engine::Vec2 screenPoint);
    // Zooms one wheel notch in or out toward the middle of the screen (the zoom keys).
    void zoomStep(bool in);
    // Back to the zoom the map started with.
    void resetZoom();
    float startSize() const { return startSize_; }

    bool isInitialized() const { return cameraTrans != nullptr; }

    // Found under the map's object when created, unless the scene set them.
    engine::Camera* mainCamera = nullptr;
    engine::SceneObject* island = nullptr;

    // Scene values.
    engine::Vec2 pointSkew;
    float cameraSizeMin = 2.0f;
    float cameraSizeMax = 10.0f;
    float keyMoveSpeed = 8.0f;
    float sensitivityDrag = 1.0f;
    float sensitivetyMouseWheel = 30.0f;
    // Invert key and drag movement along an axis.
    bool xAxisinversion = false;
    bool yAsixinversion = false;
    // How far past the nearest cell a key or drag move may end (world units): a map made of
    // separate islands needs the sea between them crossed. 0 keeps every move on the cells.
    float seaCrossing = 0.0f;
    // The player's settings, when set, choose the inversion every frame (the settings page
    // changes it while playing).
    const PlayerSettings* playerSettings = nullptr;
    // Whether the player asked for reduced motion (asked at each focus); none: glides.
    std::function<bool()> reducedMotion;

    std::string _mouseScrollWheel = "Mouse ScrollWheel";
    engine::Vec3 zeroPos;
    engine::Vec3 cameraPoint;
    // The camera's placement; empty until Initialize.
    engine::SceneObject* cameraTrans = nullptr;
    engine::Vec3 frameMovement;
    bool isDragging = false;
    engine::Vec3 departurePos;
    bool onAdsorb = false;
    engine::Vec3 adsorbDest;
    engine::Vec3 adsorbVelocity;
    engine::Vec2 oldops1;
    engine::Vec2 oldops2;
    bool fingerLeave = true;

protected:
    void onCreated() override;
    void onFrame(double deltaSeconds) override;

private:
    void KeyBoardControl(double deltaSeconds);
    void MouseScrollwheelScale();
    void TouchScale();
    void leavingCheck();
    engine::RoutineStep MouseLeftDragControl();
    void setClampedSize(float size);
    bool onBoard(engine::Vec2 lookPoint) const;
    engine::Vec2 screenCentre() const;

    float startSize_ = 5.0f;
    // The size when the running pinch began; told in the log when the fingers leave.
    float pinchFromSize = 0.0f;

    float xSign = 1.0f;
    float ySign = 1.0f;
};

}  // namespace Map
