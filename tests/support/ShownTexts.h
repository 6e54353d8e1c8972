#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// What a scene can show in words, and the check that an English game shows no Chinese.
namespace showntexts {

// Every text of the scene, shown now or not, with its object's path.
inline std::vector<std::pair<std::string, std::string>> allTexts(const engine::Scene& scene) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        for (const engine::Text* text : scene.rootObject(i).getComponentsInChildren<engine::Text>(true)) {
            if (!text->text().empty()) texts.emplace_back(text->sceneObject().path(), text->text());
        }
    }
    return texts;
}

// Chinese, Japanese and Korean script: ideographs, kana, hangul, their punctuation and full-width forms.
inline bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// The CJK characters of a text outside the words it may hold (the language's own name, the title).
inline std::string cjkOutside(std::string_view text,
                              std::initializer_list<std::string_view> allowed = {"中文", "绿岛"}) {
    std::string rest(text);
    for (std::string_view word : allowed) {
        for (std::size_t at = rest.find(word); at != std::string::npos; at = rest.find(word))
            rest.erase(at, word.size());
    }
    std::string found;
    for (std::size_t i = 0; i < rest.size();) {
        const std::size_t start = i;
        if (isCjk(engine::text::decodeUtf8(rest, i))) found += rest.substr(start, i - start);
    }
    return found;
}

}  // namespace showntexts
