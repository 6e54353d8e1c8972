#include "panels/IslandKeys.h"

#include "engine/input/KeyNames.h"

namespace panels::IslandKeys {
namespace {

using engine::Key;

struct Action {
    const char* id;
    Key key;
    std::string_view english;
    std::string_view chinese;
};

// The camera keeps W, A, S, D and the arrows as it always had; Escape closes what is on top.
constexpr Action ACTIONS[] = {
    {SAVE, Key::F5, "Save", "保存"},
    {STATISTICS, Key::I, "Statistics", "统计"},
    {QUESTS, Key::Q, "Quest list", "任务列表"},
    {TUTORIAL, Key::H, "Tutorial", "教程"},
    {ZOOM_IN, Key::Equals, "Zoom in", "放大"},
    {ZOOM_OUT, Key::Minus, "Zoom out", "缩小"},
    {ZOOM_RESET, Key::Digit0, "Reset zoom", "重置缩放"},
    {FULLSCREEN, Key::F11, "Fullscreen", "全屏"},
    {BUILD, Key::B, "Plant forest / clear", "种树 / 清理"},
    {BUILD_FACTORY, Key::G, "Build factory", "建工厂"},
    {UPGRADE, Key::U, "Upgrade", "升级"},
    {TRANSFORM, Key::R, "Transform", "转职"},
    {DESTROY, Key::X, "Destroy / cut", "摧毁 / 砍伐"},
    {BULK_ONE, Key::Digit1, "Bulk ×1", "批量 ×1"},
    {BULK_TEN, Key::Digit2, "Bulk ×10", "批量 ×10"},
    {BULK_MAX, Key::Digit3, "Bulk max", "批量最大"},
};

constexpr Key CAMERA_KEYS[] = {Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Down, Key::Left, Key::Right};

}  // namespace

engine::KeyMap defaults() {
    engine::KeyMap keys;
    for (const Key key : CAMERA_KEYS) keys.reserve(key, CAMERA_USE);
    keys.reserve(Key::Escape, CLOSE_USE);
    for (const Action& action : ACTIONS) keys.define(action.id, action.key);
    return keys;
}

engine::KeyMap withChanges(const std::vector<std::pair<std::string, std::string>>& changes) {
    engine::KeyMap keys = defaults();
    // The changed actions let go of their defaults first: two actions may have swapped keys.
    std::vector<std::string> changed;
    for (const auto& [action, name] : changes) {
        if (engine::keyFromName(name) != engine::Key::Unknown && keys.unbind(action))
            changed.push_back(action);
    }
    for (const auto& [action, name] : changes) keys.rebind(action, engine::keyFromName(name));
    // A change that could not be made (its key was taken twice) leaves that action its default, if free.
    for (const std::string& action : changed) {
        if (keys.keyOf(action) != engine::Key::Unknown) continue;
        for (const engine::KeyMap::Binding& b : keys.bindings()) {
            if (b.action == action) keys.rebind(action, b.defaultKey);
        }
    }
    return keys;
}

std::vector<std::pair<std::string, std::string>> changesOf(const engine::KeyMap& keys) {
    std::vector<std::pair<std::string, std::string>> changes;
    for (const engine::KeyMap::Binding& b : keys.bindings()) {
        if (b.key != b.defaultKey) changes.emplace_back(b.action, std::string(engine::keyName(b.key)));
    }
    return changes;
}

std::string_view nameOf(std::string_view action, Language language) {
    const bool english = language == Language::EN;
    for (const Action& a : ACTIONS) {
        if (action == a.id) return english ? a.english : a.chinese;
    }
    if (action == CAMERA_USE) return english ? "Camera" : "镜头";
    if (action == CLOSE_USE) return english ? "Close / menu" : "关闭 / 菜单";
    return action;
}

}  // namespace panels::IslandKeys
