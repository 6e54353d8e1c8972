/*
 * Keeps one table of button names per language, filled by position in the order of the struct's
 * fields; every language other than EN gets the Chinese table.
 */
#include "panels/ControlNames.h"

namespace panels {
namespace {

constexpr ControlNames ENGLISH_NAMES{"Back", "Settings", "Main menu", "Save", "Save and exit",
                                     "Menu", "Sound",    "Tutorial",  "Team"};
constexpr ControlNames CHINESE_NAMES{"返回", "设置", "主菜单", "保存",    "保存并退出",
                                     "菜单", "声音", "教程",   "制作团队"};

}  // namespace

const ControlNames& ControlNames::of(Language language) {
    return language == Language::EN ? ENGLISH_NAMES : CHINESE_NAMES;
}

}  // namespace panels
