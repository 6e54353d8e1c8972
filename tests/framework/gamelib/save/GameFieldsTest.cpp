/*
 * Exercises GameFields as a typed view over a record's unknown members: raw JSON texts enter
 * through readFrom, numbers and texts are read or set, and writeInto merges the result into
 * another record. The quoted and unquoted pair is also tested alone, since it decides how a text
 * looks inside such a raw value.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "gamelib/save/GameFields.h"

namespace {

TEST(GameFields, NumbersAndTextsAreReadBackAndReplacedWhereTheyStand) {
    GameFields fields;
    fields.readFrom(UnknownMembers{{"season", "\"spring\""}, {"best", "12"}, {"weather", "[1,2]"}});
    EXPECT_EQ(fields.integer("best"), 12);
    EXPECT_EQ(fields.text("season"), "spring");
    // Another version's member, of a kind the game does not read, is neither number nor text.
    EXPECT_FALSE(fields.integer("weather"));
    EXPECT_FALSE(fields.text("weather"));
    EXPECT_FALSE(fields.integer("absent"));

    fields.setInteger("best", -40);
    fields.setText("owner", "Ana");
    // The target keeps its own order: weather stays first and best is replaced in place, while
    // season and owner, which it lacks, are appended.
    UnknownMembers record{{"weather", "[1,2]"}, {"best", "12"}};
    fields.writeInto(record);
    EXPECT_EQ(record,
              (UnknownMembers{
                  {"weather", "[1,2]"}, {"best", "-40"}, {"season", "\"spring\""}, {"owner", "\"Ana\""}}));
}

TEST(GameFields, TextsOfAnyCharacterComeBackAsTheyWere) {
    for (const std::string& text :
         {std::string(""), std::string("say \"hi\" \\ now"), std::string("tab\tline\n"),
          std::string("柠檬水"), std::string("\x01\x1f", 2)}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GameFields::unquoted(GameFields::quoted(text)), text);
    }
    EXPECT_EQ(GameFields::quoted("a\"b\n"), "\"a\\\"b\\u000a\"");
    // What another writer may have escaped.
    EXPECT_EQ(GameFields::unquoted("\"\\u00e9\\/\\ud83c\\udf4b\""), "é/\xF0\x9F\x8D\x8B");
    for (const char* broken : {"", "\"", "abc", "\"a\"b\"", "\"\\x\"", "\"\\u12\"", "\"end\\\""})
        EXPECT_FALSE(GameFields::unquoted(broken)) << broken;
}

TEST(GameFields, TheSavesOwnMembersAndEmptyNamesAreRefused) {
    GameFields fields;
    for (const char* name : {"stageId", "ownResoueces", "unlockedResourceTypes", "constructionSaveDataMap",
                             "unlockedAchievementIds", ""})
        EXPECT_THROW(fields.setInteger(name, 1), std::invalid_argument) << name;
    EXPECT_TRUE(fields.empty());
}

}  // namespace
