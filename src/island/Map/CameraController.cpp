/*
 * Gathers key and drag movement into one pending offset and applies it to the camera once a frame,
 * if the point looked at would still lie on or near a cell. Initialize must run first, since
 * onFrame does nothing without the camera's placement; the camera stands at the look point plus
 * pointSkew. In onFrame a running focus glide comes before other input, and a pointer over the UI
 * ends the frame's work. A drag is a fixed-step routine that onFrame starts and that feeds the
 * same offset, while wheel, pinch and zoom keys meet in zoomAt.
 */
#include "Map/CameraController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/math/Smoothing.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "gamelib/save/PlayerSettings.h"

namespace Map {
namespace {

struct KeyDirection {
    engine::Key first;
    engine::Key second;
    engine::Vec3 direction;
};

constexpr KeyDirection KEY_DIRECTIONS[] = {
    {engine::Key::W, engine::Key::Up, {0.0f, 1.0f, 0.0f}},
    {engine::Key::S, engine::Key::Down, {0.0f, -1.0f, 0.0f}},
    {engine::Key::A, engine::Key::Left, {-1.0f, 0.0f, 0.0f}},
    {engine::Key::D, engine::Key::Right, {1.0f, 0.0f, 0.0f}},
};

engine::Vec3 pointerAsPoint(const engine::Input& input) {
    return {input.pointerPosition(), 0.0f};
}

}  // namespace

void CameraController::onCreated() {
    const engine::SceneObject& self = sceneObject();
    if (mainCamera == nullptr)
        mainCamera = &self.require(MAIN_CAMERA_PATH).requireComponent<engine::Camera>();
    if (island == nullptr) island = &self.require(ISLAND_PATH);
}

void CameraController::Initialize(engine::Vec2 zero, float cameraDistance, engine::Vec2 islandPos) {
    if (mainCamera == nullptr) throw std::logic_error("CameraController has no camera to move");
    zeroPos = {zero.x, zero.y, 0.0f};
    cameraTrans = &mainCamera->sceneObject();
    cameraTrans->setWorldPosition({zeroPos.x + pointSkew.x, zeroPos.y + pointSkew.y, -cameraDistance});
    if (island != nullptr) island->setWorldPosition({islandPos.x, islandPos.y, 0.0f});
    xSign = xAxisinversion ? -1.0f : 1.0f;
    ySign = yAsixinversion ? -1.0f : 1.0f;
    // resetZoom returns to this size, so the camera must have its starting size before this runs.
    startSize_ = mainCamera->orthographicSize();
    fingerLeave = true;
    isDragging = false;
    onAdsorb = false;
}

void CameraController::cameraFocus(engine::Vec3 destPos) {
    onAdsorb = true;
    adsorbVelocity = {};
    const float z = cameraTrans != nullptr ? cameraTrans->worldPosition().z : 0.0f;
    adsorbDest = {destPos.x + pointSkew.x, destPos.y + pointSkew.y, z};
    if (reducedMotion && reducedMotion() && cameraTrans != nullptr) {
        cameraTrans->setWorldPosition(adsorbDest);
        onAdsorb = false;
    }
}

void CameraController::onFrame(double deltaSeconds) {
    if (cameraTrans == nullptr) return;
    const engine::Vec3 cameraPos = cameraTrans->worldPosition();
    // leavingCheck measures from this point, so it is taken before anything in the frame moves the
    // camera.
    cameraPoint = {cameraPos.x - pointSkew.x, cameraPos.y - pointSkew.y, 0.0f};

    if (onAdsorb) {
        // Both sides are squared: 1e-10 means within 0.00001 units. The glide slows as it nears
        // its target, so it needs a tolerance to end.
        if ((cameraPos - adsorbDest).lengthSquared() < ARRIVAL_DISTANCE_SQUARED) {
            onAdsorb = false;
        } else {
            cameraTrans->setWorldPosition(
                engine::smoothDamp(cameraPos, adsorbDest, adsorbVelocity, FOCUS_SMOOTH_TIME,
                                   std::numeric_limits<float>::infinity(), static_cast<float>(deltaSeconds)));
        }
        return;
    }
    const engine::Input& in = input();
    if (in.isPointerOverUi()) return;

    if (playerSettings != nullptr) {
        xAxisinversion = playerSettings->invertCameraX;
        yAsixinversion = playerSettings->invertCameraY;
        xSign = xAxisinversion ? -1.0f : 1.0f;
        ySign = yAsixinversion ? -1.0f : 1.0f;
    }
    KeyBoardControl(deltaSeconds);
    // isDragging keeps a held button from starting a second routine; the routine clears it on
    // release.
    if (!isDragging && in.isMouseButtonHeld(engine::MouseButton::Left)) {
        isDragging = true;
        // Until the press is a drag the camera stays; then it catches up from where the press began.
        departurePos = in.isPressDrag() ? pointerAsPoint(in) : engine::Vec3{in.pressStartPosition(), 0.0f};
        startRoutine(std::string(DRAG_ROUTINE), engine::RoutineCadence::FixedStep,
                     [this](const engine::RoutineTick&) { return MouseLeftDragControl(); });
    }
    // Applies this frame's keys together with what the drag routine has added since the last
    // check. It comes before the zooms, which start from the camera's new position.
    leavingCheck();
    // Every platform: a phone's browser and a desktop touch screen pinch too; a phone has no wheel.
    TouchScale();
    MouseScrollwheelScale();
}

void CameraController::KeyBoardControl(double deltaSeconds) {
    const engine::Input& in = input();
    const float step = static_cast<float>(deltaSeconds) * keyMoveSpeed;
    for (const KeyDirection& pair : KEY_DIRECTIONS) {
        if (in.isKeyHeld(pair.first) || in.isKeyHeld(pair.second)) {
            // At a speed of 8 and a frame of 0.02 seconds a held key adds 0.16 units. Both keys of
            // a pair held together count once, opposite directions cancel out, and a diagonal gets
            // the full step on both axes.
            frameMovement += engine::Vec3{pair.direction.x * xSign, pair.direction.y * ySign, 0.0f} * step;
        }
    }
}

engine::RoutineStep CameraController::MouseLeftDragControl() {
    const engine::Input& in = input();
    if (!in.isMouseButtonHeld(engine::MouseButton::Left)) {
        isDragging = false;
        return engine::RoutineStep::Finish;
    }
    const engine::Vec3 pointer = pointerAsPoint(in);
    if (!in.isPressDrag() || in.isPressGesture()) {
        // A click in the making, or a pinch's finger: nothing moves. A pinch lets go of the press
        // start, so that lifting the second finger does not jump the board.
        if (in.isPressGesture()) departurePos = pointer;
        return engine::RoutineStep::Continue;
    }
    const engine::Vec3 moved = pointer - departurePos;
    // The negative factor makes the board follow the pointer: at size 5 and sensitivity 1 it is
    // -0.01, so 100 pixels to the right move the camera 1 unit to the left. Scaling by the size
    // keeps this match at other zooms.
    const float factor = sensitivityDrag * DRAG_FACTOR * mainCamera->orthographicSize();
    frameMovement += engine::Vec3{moved.x * xSign, moved.y * ySign, moved.z} * factor;
    // The next step counts from here, so the same movement is not added twice.
    departurePos = pointer;
    return engine::RoutineStep::Continue;
}

bool CameraController::onBoard(engine::Vec2 target) const {
    const engine::Physics2D& physics = scene().physics();
    // The point test finds a collider right under the target; the circle also accepts a target
    // with a collider within seaCrossing of it.
    return physics.overlapPoint(target) != nullptr ||
           (seaCrossing > 0.0f && physics.overlapCircle(target, seaCrossing) != nullptr);
}

void CameraController::leavingCheck() {
    if (frameMovement == engine::Vec3{}) return;
    // The offset is taken or refused whole: a diagonal move that would leave the board does not
    // slide along its edge.
    if (onBoard({cameraPoint.x + frameMovement.x, cameraPoint.y + frameMovement.y})) {
        cameraTrans->setWorldPosition(cameraTrans->worldPosition() + frameMovement);
    }
    // Cleared after a refusal too, or refused movement would pile up and throw the camera later.
    frameMovement = {};
}

void CameraController::setClampedSize(float size) {
    // std::clamp requires that cameraSizeMin is not above cameraSizeMax.
    mainCamera->setOrthographicSize(std::clamp(size, cameraSizeMin, cameraSizeMax));
}

engine::Vec2 CameraController::screenCentre() const {
    return scene().services().screenSize * 0.5f;
}

void CameraController::zoomAt(float axisValue, engine::Vec2 screenPoint) {
    if (cameraTrans == nullptr || axisValue == 0.0f) return;
    // The world point is read before and after the size change, and the camera moves by the
    // difference. Going from size 5 to 4, a point 2 units right of the centre would end up 1.6
    // units from it on the same pixel, so the camera shifts 0.4 to the right.
    const engine::Vec2 before = mainCamera->screenToWorld(screenPoint);
    setClampedSize(mainCamera->orthographicSize() - axisValue * sensitivetyMouseWheel);
    const engine::Vec2 shift = before - mainCamera->screenToWorld(screenPoint);
    const engine::Vec3 position = cameraTrans->worldPosition();
    // If the shift would take the look point off the board, the new size stays and the camera
    // keeps its position.
    if (shift != engine::Vec2{} &&
        onBoard({position.x - pointSkew.x + shift.x, position.y - pointSkew.y + shift.y})) {
        cameraTrans->setWorldPosition({position.x + shift.x, position.y + shift.y, position.z});
    }
}

void CameraController::zoomStep(bool in) {
    const float notch = engine::Input::SCROLL_WHEEL_AXIS_PER_NOTCH;
    zoomAt(in ? notch : -notch, screenCentre());
}

void CameraController::resetZoom() {
    if (cameraTrans == nullptr) return;
    setClampedSize(startSize_);
}

void CameraController::MouseScrollwheelScale() {
    const float axis = input().axis(_mouseScrollWheel);
    if (axis == 0.0f) return;
    zoomAt(axis, input().pointerPosition());
}

void CameraController::TouchScale() {
    const engine::Input& in = input();
    if (in.touchCount() < 2) {
        // Logged once per pinch, since fingerLeave is set just below, and only if the size really
        // changed.
        if (!fingerLeave && mainCamera->orthographicSize() != pinchFromSize) {
            platform().log("[CameraController] pinch zoom: " + std::to_string(pinchFromSize) + " -> " +
                           std::to_string(mainCamera->orthographicSize()));
        }
        fingerLeave = true;
        return;
    }
    const engine::Touch& first = in.touch(0);
    const engine::Touch& second = in.touch(1);
    // The first frame of a pinch takes the present positions as its baseline, so the spread starts
    // at 0 and the zoom does not jump.
    if (fingerLeave) {
        oldops1 = first.position;
        oldops2 = second.position;
        fingerLeave = false;
        pinchFromSize = mainCamera->orthographicSize();
    }
    if (first.phase != engine::TouchPhase::Moved && second.phase != engine::TouchPhase::Moved) return;
    // Positive when the fingers move apart. From 200 to 300 pixels gives 100, which becomes an
    // axis value of 0.1; with a wheel sensitivity of 10 the size drops by 1.
    const float spread = (first.position - second.position).length() - (oldops1 - oldops2).length();
    // As an axis value of the wheel: the same zoom toward the fingers' midpoint.
    zoomAt(-spread * PINCH_FACTOR, (first.position + second.position) * 0.5f);
    oldops1 = first.position;
    oldops2 = second.position;
}

}  // namespace Map
