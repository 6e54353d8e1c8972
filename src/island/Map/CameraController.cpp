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
    fingerLeave = true;
    isDragging = false;
    onAdsorb = false;
}

void CameraController::cameraFocus(engine::Vec3 destPos) {
    onAdsorb = true;
    adsorbVelocity = {};
    const float z = cameraTrans != nullptr ? cameraTrans->worldPosition().z : 0.0f;
    adsorbDest = {destPos.x + pointSkew.x, destPos.y + pointSkew.y, z};
}

void CameraController::onFrame(double deltaSeconds) {
    if (cameraTrans == nullptr) return;
    const engine::Vec3 cameraPos = cameraTrans->worldPosition();
    cameraPoint = {cameraPos.x - pointSkew.x, cameraPos.y - pointSkew.y, 0.0f};

    if (onAdsorb) {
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
    if (!isDragging && in.isMouseButtonHeld(engine::MouseButton::Left)) {
        isDragging = true;
        departurePos = pointerAsPoint(in);
        startRoutine(std::string(DRAG_ROUTINE), engine::RoutineCadence::FixedStep,
                     [this](const engine::RoutineTick&) { return MouseLeftDragControl(); });
    }
    leavingCheck();
    if (platform().isAndroid()) {
        TouchScale();
    } else {
        MouseScrollwheelScale();
    }
}

void CameraController::KeyBoardControl(double deltaSeconds) {
    const engine::Input& in = input();
    const float step = static_cast<float>(deltaSeconds) * keyMoveSpeed;
    for (const KeyDirection& pair : KEY_DIRECTIONS) {
        if (in.isKeyHeld(pair.first) || in.isKeyHeld(pair.second)) {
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
    const engine::Vec3 moved = pointer - departurePos;
    const float factor = sensitivityDrag * DRAG_FACTOR * mainCamera->orthographicSize();
    frameMovement += engine::Vec3{moved.x * xSign, moved.y * ySign, moved.z} * factor;
    departurePos = pointer;
    return engine::RoutineStep::Continue;
}

void CameraController::leavingCheck() {
    if (frameMovement == engine::Vec3{}) return;
    const engine::Vec2 target{cameraPoint.x + frameMovement.x, cameraPoint.y + frameMovement.y};
    const engine::Physics2D& physics = scene().physics();
    if (physics.overlapPoint(target) != nullptr ||
        (seaCrossing > 0.0f && physics.overlapCircle(target, seaCrossing) != nullptr)) {
        cameraTrans->setWorldPosition(cameraTrans->worldPosition() + frameMovement);
    }
    frameMovement = {};
}

void CameraController::setClampedSize(float size) {
    mainCamera->setOrthographicSize(std::clamp(size, cameraSizeMin, cameraSizeMax));
}

void CameraController::MouseScrollwheelScale() {
    const float axis = input().axis(_mouseScrollWheel);
    if (axis == 0.0f) return;
    setClampedSize(mainCamera->orthographicSize() - axis * sensitivetyMouseWheel);
}

void CameraController::TouchScale() {
    const engine::Input& in = input();
    if (in.touchCount() < 2) {
        fingerLeave = true;
        return;
    }
    const engine::Touch& first = in.touch(0);
    const engine::Touch& second = in.touch(1);
    if (fingerLeave) {
        oldops1 = first.position;
        oldops2 = second.position;
        fingerLeave = false;
    }
    if (first.phase != engine::TouchPhase::Moved && second.phase != engine::TouchPhase::Moved) return;
    const float spread = (first.position - second.position).length() - (oldops1 - oldops2).length();
    setClampedSize(mainCamera->orthographicSize() + spread * sensitivetyMouseWheel * PINCH_FACTOR);
    oldops1 = first.position;
    oldops2 = second.position;
}

}  // namespace Map
