#include "panels/SettingsTexts.h"

namespace panels {
namespace {

constexpr SettingsTexts ENGLISH{
    "Settings",
    "Music",
    "Effects",
    "Language",
    "Takes effect at the next start",
    "Invert camera X",
    "Invert camera Y",
    "Numbers",
    "1,234,567",
    "1.23M",
    "Fullscreen",
    "Offline progress",
    "Quest texts",
    "Game language",
    "中文 (original)",
    "On",
    "Off",
    "Back",
    "The settings file was damaged and set aside; default settings are used",
};

constexpr SettingsTexts CHINESE{
    "设置",
    "音乐",
    "音效",
    "语言",
    "下次启动时生效",
    "镜头左右反转",
    "镜头上下反转",
    "数字显示",
    "1,234,567",
    "1.23M",
    "全屏",
    "离线收益",
    "任务文本",
    "游戏语言",
    "中文（原文）",
    "开",
    "关",
    "返回",
    "设置文件已损坏并另存，已使用默认设置",
};

}  // namespace

const SettingsTexts& SettingsTexts::of(Language language) {
    return language == Language::EN ? ENGLISH : CHINESE;
}

}  // namespace panels
