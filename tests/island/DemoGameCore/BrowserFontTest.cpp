// The browser build ships the font cut down to the characters of the game's sources. Every text
// the game shows must still find its glyphs there: the dictionary's tables and every text of the
// menu and play scenes, in both languages.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DemoGameCore/GameFixture.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "engine/ui/Text.h"

namespace {

// Collects the texts of the dictionary and of the running scenes into one set, then asks SDL_ttf
// whether the font at VERDALO_BROWSER_FONT has a glyph for their characters. Dictionary texts come
// first, then two runs through menu, stage choice and play scene add what the scenes hold. The set
// drops duplicates, so a text found in several places is checked once. The font is opened after
// all texts are gathered, and codePoints turns them from UTF-8 into the code points the font is
// asked about.
const std::string MENU_UI = "DemoMenuScreen/_uiRoot/";
const std::string STAGE_1 =
    "DemoMenuScreen/_popupRoot/stageSelectMaskBoardVM/board/childrenRoot/stage1Board/textButton";

// Decodes UTF-8 by hand and expects well-formed input: lead bytes are not validated. The bound in
// the inner loop keeps a sequence cut off at the end from reading past the string.
std::u32string codePoints(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The shift leaves just the payload bits of the lead byte. For 中 (E4 B8 AD) the length is
        // 3 and the mask 0x0F, so cp starts at 4, becomes 0x138 and ends as 0x4E2D.
        char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void addSceneTexts(const engine::Scene& scene, std::set<std::string>& texts) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        for (const engine::Text* text : scene.rootObject(i).getComponentsInChildren<engine::Text>(true)) {
            texts.insert(text->text());
        }
    }
}

void addDictionaryTexts(std::set<std::string>& texts) {
    DemoGameDictionary dictionary;
    for (Language language : {Language::CN, Language::EN}) {
        for (const auto& list :
             {dictionary.getMemuScreenTexts(language), dictionary.getPlayScreenTexts(language),
              dictionary.getAchievementTexts(language), dictionary.getStageSelectMaskBoardTexts(language)}) {
            texts.insert(list.begin(), list.end());
        }
        for (const std::string& id :
             {ConstructionPrototypeId::DIRT, ConstructionPrototypeId::DESERT,
              ConstructionPrototypeId::RUBBISH, ConstructionPrototypeId::LAKE,
              ConstructionPrototypeId::SMALL_TREE, ConstructionPrototypeId::SMALL_FACTORY,
              ConstructionPrototypeId::MID_FACTORY, ConstructionPrototypeId::BIG_FACTORY,
              ConstructionPrototypeId::GOVERNMENT, ConstructionPrototypeId::ORGANIZATION}) {
            texts.insert(dictionary.constructionPrototypeIdToShowName(language, id));
            texts.insert(dictionary.constructionPrototypeIdToDetailDescroptionConstPart(language, id));
        }
    }
    for (const auto& [language, name] : dictionary.getLanguageShowNameMap()) texts.insert(name);
}

}  // namespace

TEST_F(GameTest, EveryShownTextHasItsGlyphsInTheBrowserFont) {
    std::set<std::string> texts;
    addDictionaryTexts(texts);
    for (int run = 0; run < 2; ++run) {  // English, then Chinese after a restart
        addSceneTexts(app->scene(), texts);
        // Clicked only after the menu's texts were collected, so the first collection sees the
        // menu before the switch.
        if (run == 0) clickUi(MENU_UI + "languageCN");
        clickUi(MENU_UI + "buttonNewGame");
        addSceneTexts(app->scene(), texts);
        clickUi(STAGE_1);
        step();
        ASSERT_EQ(app->scene().name(), DemoPlayScreen::SCENE_NAME);
        steps(30);
        addSceneTexts(app->scene(), texts);
        if (run == 0) restart();
    }
    // Guards against an empty walk: with no texts the loop below would pass without checking a
    // glyph.
    ASSERT_GT(texts.size(), 20u);

    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(VERDALO_BROWSER_FONT, 16);
    ASSERT_NE(font, nullptr) << VERDALO_BROWSER_FONT << ": " << TTF_GetError();
    std::set<char32_t> missing;
    for (const std::string& text : texts) {
        for (char32_t cp : codePoints(text)) {
            // Control characters such as a newline need no glyph and are skipped. The insert runs
            // only for a code point the font lacks, and its result lets a character be reported
            // once, with the first text that holds it.
            if (cp >= 0x20 && TTF_GlyphIsProvided32(font, cp) == 0 && missing.insert(cp).second) {
                ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(cp) << " of \"" << text
                              << "\" is not in " << VERDALO_BROWSER_FONT;
            }
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
}
