#pragma once

#include <any>
#include <exception>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class Platform;
}

// Helpers with which boards build their rows: empty a parent, add copies of a template under it.
class UiTableFeatureExtension {
public:
    UiTableFeatureExtension() = delete;

    // Marks every child of parent for destruction (they leave the tree at the end of the frame).
    static void AsTableClear(engine::SceneObject& parent);

    // A copy of the template as the parent's last child, at local position (0, 0, 0) and scale (1, 1).
    static engine::SceneObject& AsTableAddSceneObject(engine::SceneObject& parent,
                                                      const engine::SceneObject& templateObject);

    // As AsTableAddSceneObject, returning the copy's component T. A copy without one is an error
    // naming the template; the copy stays under the parent.
    template <class T>
    static T& AsTableAdd(engine::SceneObject& parent, const engine::SceneObject& templateObject) {
        engine::SceneObject& copy = AsTableAddSceneObject(parent, templateObject);
        if (T* component = copy.getComponent<T>()) {
            return *component;
        }
        throwMissingTableComponent(engine::typeName(typeid(T)), templateObject.name());
    }
    template <class T>
    static T& AsTableAdd(engine::SceneObject& parent, const engine::Component& templateComponent) {
        return AsTableAdd<T>(parent, templateComponent.sceneObject());
    }

    // A table that is a scroll view's content (the view on its parent) is made as tall as its rows, with
    // its layout group's spacing and padding, and hangs from the view's top; a scrolled table stays
    // scrolled, within its new height. Any other table is left as it is.
    static void FitScrollContent(engine::SceneObject& table);

    // Objects meant to travel from one screen to the next; nothing reads them yet.
    static void SetScreenChangePushParams(std::vector<std::any> pushParams);
    static const std::vector<std::any>& GetScreenChangePushParams();

    static std::string formatLog(const std::string& name, const std::string& str);
    static std::string formatError(const std::string& name, const std::string& str, const std::exception& e);
    // Lines "[name] str" (and "[name] str: message") on the platform log.
    static void log(const engine::Platform& platform, const std::string& name, const std::string& str);
    static void error(const engine::Platform& platform, const std::string& name, const std::string& str);
    static void error(const engine::Platform& platform, const std::string& name, const std::string& str,
                      const std::exception& e);

private:
    [[noreturn]] static void throwMissingTableComponent(const std::string& typeName,
                                                        const std::string& templateName);

    static std::vector<std::any> pushParams;
};
