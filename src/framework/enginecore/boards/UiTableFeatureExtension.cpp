#include "enginecore/boards/UiTableFeatureExtension.h"

#include <stdexcept>

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "gamelib/portable/PortableFeatures.h"

std::vector<std::any> UiTableFeatureExtension::pushParams;

void UiTableFeatureExtension::AsTableClear(engine::SceneObject& parent) {
    parent.forEachChild([](engine::SceneObject& child) { child.destroy(); });
}

engine::SceneObject& UiTableFeatureExtension::AsTableAddSceneObject(
    engine::SceneObject& parent, const engine::SceneObject& templateObject) {
    engine::SceneObject& copy = parent.scene().instantiate(templateObject, &parent);
    copy.setLocalPosition({0.0f, 0.0f, 0.0f});
    copy.setLocalScale({1.0f, 1.0f});
    return copy;
}

void UiTableFeatureExtension::throwMissingTableComponent(const std::string& typeName,
                                                         const std::string& templateName) {
    throw std::runtime_error("The new instance has no component of type " + typeName +
                             "; maybe it was forgotten on the template: " + templateName);
}

void UiTableFeatureExtension::SetScreenChangePushParams(std::vector<std::any> params) {
    pushParams = std::move(params);
}

const std::vector<std::any>& UiTableFeatureExtension::GetScreenChangePushParams() {
    return pushParams;
}

std::string UiTableFeatureExtension::formatLog(const std::string& name, const std::string& str) {
    return PortableFeatures::stringFormat("[{0}] {1}", name, str);
}

std::string UiTableFeatureExtension::formatError(const std::string& name, const std::string& str,
                                                 const std::exception& e) {
    return PortableFeatures::stringFormat("[{0}] {1}: {2}", name, str, std::string(e.what()));
}

void UiTableFeatureExtension::log(const engine::Platform& platform, const std::string& name,
                                  const std::string& str) {
    platform.log(formatLog(name, str));
}

void UiTableFeatureExtension::error(const engine::Platform& platform, const std::string& name,
                                    const std::string& str) {
    platform.logError(formatLog(name, str));
}

void UiTableFeatureExtension::error(const engine::Platform& platform, const std::string& name,
                                    const std::string& str, const std::exception& e) {
    platform.logError(formatError(name, str, e));
}
