/*
 * Keeps the keys and access pages' texts as two constant tables, picks one by language and fills
 * the refusal pattern from it.
 */
#include "panels/KeysTexts.h"

#include "gamelib/portable/PortableFeatures.h"

namespace panels {
namespace {

// Filled by position, so the order must follow the struct's fields: the tenth string is taken.
// Leaving out the last string would still compile and leave its field empty.
constexpr KeysTexts ENGLISH_KEYS{
    "Keys",
    "Camera: W A S D or the arrows   Esc: close, or the menu",
    "Click a key, then press the new one",
    "Press a key…",
    "Defaults",
    "Back",
    "Key changed",
    "Not changed",
    "That key cannot be used",
    "{0} is already used by {1}",
    "Keys",
    "Access",
    "More",
    "Access",
    "Text size",
    "Colour-blind safe",
    "Reduced motion",
};

constexpr KeysTexts CHINESE_KEYS{
    "按键",
    "镜头：W A S D 或方向键　Esc：关闭或打开菜单",
    "点击一个按键，再按下新的键",
    "请按键…",
    "恢复默认",
    "返回",
    "按键已更改",
    "未更改",
    "这个键不能使用",
    "{0} 已被“{1}”使用",
    "按键",
    "辅助功能",
    "更多",
    "辅助功能",
    "文字大小",
    "色盲友好",
    "减少动画",
};

}  // namespace

const KeysTexts& KeysTexts::of(Language language) {
    // Any language but EN gets the Chinese table.
    return language == Language::EN ? ENGLISH_KEYS : CHINESE_KEYS;
}

// In English, "Q" and "Camera" give "Q is already used by Camera".
std::string KeysTexts::takenBy(Language language, std::string_view key, std::string_view holder) {
    return PortableFeatures::stringFormat(std::string(of(language).taken),
                                          {std::string(key), std::string(holder)});
}

}  // namespace panels
