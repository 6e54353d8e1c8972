/*
 * Builds language lists and checks that they keep their declared order, answer lookups by
 * language, and refuse to be constructed from bad input. The last test reads the shared Chinese
 * and English list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "gamelib/context/GameLanguages.h"

namespace {

// A language made from a bare number, to show that the list accepts more than the two named
// constants. Number 3 serves as the unknown one.
constexpr Language FRENCH{2};

TEST(GameLanguages, KeepTheDeclaredOrderAndStartInTheFirst) {
    const GameLanguages languages(
        {{Language::EN, "EN", "English"}, {FRENCH, "FR", "Français"}, {Language::CN, "CN", "中文"}});
    EXPECT_EQ(languages.first(), Language::EN);
    EXPECT_EQ(languages.languages(), (std::vector<Language>{Language::EN, FRENCH, Language::CN}));
    std::vector<std::string> names;
    for (const auto& [language, name] : languages.showNames()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Français", "中文"}));
    EXPECT_TRUE(languages.speaks(FRENCH));
    EXPECT_FALSE(languages.speaks(Language{3}));
    EXPECT_EQ(languages.entryOf(FRENCH).code, "FR");
    EXPECT_THROW(languages.entryOf(Language{3}), std::out_of_range);
}

TEST(GameLanguages, NoneOrARepeatedNumberOrCodeIsRefused) {
    EXPECT_THROW(GameLanguages({}), std::invalid_argument);
    // The codes differ here and just the number repeats. The next check is the reverse, so each
    // rule is tested alone.
    EXPECT_THROW(GameLanguages({{Language::EN, "EN", "English"}, {Language::EN, "E2", "English"}}),
                 std::invalid_argument);
    EXPECT_THROW(GameLanguages({{Language::EN, "EN", "English"}, {FRENCH, "EN", "Français"}}),
                 std::invalid_argument);
}

TEST(GameLanguages, TheIslandSpeaksChineseThenEnglish) {
    const GameLanguages& island = GameLanguages::chineseAndEnglish();
    EXPECT_EQ(island.languages(), (std::vector<Language>{Language::CN, Language::EN}));
    EXPECT_EQ(island.entryOf(Language::CN).code, "CN");
    EXPECT_EQ(island.entryOf(Language::EN).code, "EN");
}

}  // namespace
