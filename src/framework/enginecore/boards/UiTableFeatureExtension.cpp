/*
 * Supplies the row building, scroll sizing and log formatting that boards share. A board typically
 * clears a parent, adds copies of a template under it, and may then fit the parent to its rows.
 * Since clearing only marks children, old and new rows stand side by side until the frame ends,
 * and code that measures rows has to skip the marked ones.
 */
#include "enginecore/boards/UiTableFeatureExtension.h"

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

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
    // Position and scale are reset so that whatever the template was authored with doesn't carry
    // over to the row.
    copy.setLocalPosition({0.0f, 0.0f, 0.0f});
    copy.setLocalScale({1.0f, 1.0f});
    return copy;
}

// Has to leave by throwing: AsTableAdd has no return statement after this call.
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

void UiTableFeatureExtension::FitScrollContent(engine::SceneObject& table) {
    engine::UiRect* content = table.getComponent<engine::UiRect>();
    engine::SceneObject* viewObject = table.parent();
    const engine::ScrollView* view =
        viewObject != nullptr ? viewObject->getComponent<engine::ScrollView>() : nullptr;
    // Acts only on the very rect the view scrolls; another child of the same view is left alone.
    if (content == nullptr || view == nullptr || view->content() != content) return;
    const engine::LayoutGroup* group = table.getComponent<engine::LayoutGroup>();
    const float spacing = group != nullptr ? group->spacing() : 0.0f;
    float height = group != nullptr ? 2.0f * group->padding() : 0.0f;
    int rows = 0;
    table.forEachChild([&](engine::SceneObject& row) {
        // Hidden rows and rows awaiting destruction take no space, and they don't count for
        // spacing either.
        if (!row.activeSelf() || row.isDestroyPending()) return;
        const engine::UiRect* rect = row.getComponent<engine::UiRect>();
        // Spacing goes before each row but the first, and a row counts at its scaled height: 40
        // high at scale 0.5 adds 20.
        height +=
            (rows > 0 ? spacing : 0.0f) + (rect != nullptr ? rect->size().y * row.localScale().y : 0.0f);
        ++rows;
    });
    const engine::UiRect* viewRect = viewObject->getComponent<engine::UiRect>();
    // Without a rect on the view, the rows' own height stands in, which leaves no scroll range.
    const float viewHeight = viewRect != nullptr ? viewRect->size().y : height;
    // Content is never shorter than the view. This also keeps the upper bound of the clamp below
    // from going negative, which std::clamp does not allow.
    height = std::max(height, viewHeight);
    content->setAnchorMin({0.0f, 1.0f});
    content->setAnchorMax({1.0f, 1.0f});
    content->setPivot({0.5f, 1.0f});
    content->setSizeDelta({0.0f, height});
    const engine::Vec2 at = content->anchoredPosition();
    // Keeps the scroll offset within the new height: content 300 in a view of 200 allows 0 to 100,
    // so an offset of 150 left from a longer table becomes 100.
    content->setAnchoredPosition({0.0f, std::clamp(at.y, 0.0f, height - viewHeight)});
}
