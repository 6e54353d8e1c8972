/*
 * Pins down the JSON form of a save: what toJsonText writes is compared with a golden file and
 * literal texts, and what fromJsonText reads is checked part by part. Reading answers trouble in
 * two ways. A settings part it cannot use, or a repeated resource, is noted in repairs and the
 * rest is kept; a root or game part holding a value of the wrong kind throws SaveFormatError.
 * Members it does not know travel in unknownMembers from reading to writing. smallGame and the
 * golden file describe the same game and have to change together.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "gamelib/save/FakeGame.h"
#include "gamelib/save/file/SaveRecordJson.h"

namespace {

using fakegame::readBytes;

// Compared byte for byte, so the file must end right after its last brace: an editor that adds a
// final newline breaks the tests that use it.
const std::string GOLDEN = std::string(VERDALO_TEST_DATA_DIR) + "/save/small-game.json";

// Three resources (one negative, one at the 64-bit limit), one construction off the origin, no
// achievement.
GameplaySaveData smallGame() {
    GameplaySaveData save;
    save.stageId = "STAGEID_2";
    save.ownResoueces.insertOrAssign("ENUM_RESC@COIN", int64_t{-29000});
    save.ownResoueces.insertOrAssign("ENUM_RESC@WOOD", int64_t{50});
    save.ownResoueces.insertOrAssign("ENUM_RESC@CARBON", std::numeric_limits<int64_t>::max());
    for (const char* id : {"ENUM_RESC@COIN", "ENUM_RESC@WOOD", "ENUM_RESC@CARBON"})
        save.unlockedResourceTypes.insert(id);
    // The three numbers differ from each other, and the two coordinates differ in size and sign,
    // so that fields swapped in writing or reading show up in the comparison.
    save.constructionSaveDataMap.insertOrAssign(
        "ENUM_CSTR@SMALL_TREE_6f1c2a0e-3b4d-4e5f-8a9b-0c1d2e3f4a5b",
        ConstructionSaveData("ENUM_CSTR@SMALL_TREE", 3, 2, 75, GridPosition(-2, 1)));
    return save;
}

// Comparing text instead of values makes a change of member order, indentation or number form
// fail, even one the reader would still understand.
TEST(SaveRecordJson, SmallGameIsWrittenByteForByte) {
    EXPECT_EQ(SaveRecordJson::toJsonText({smallGame(), SystemSettingSaveData(Language::EN)}),
              readBytes(GOLDEN));
}

// Fields and text are both checked: a field lost in reading shows in the comparison with
// smallGame, one lost in writing shows in the comparison with the golden bytes.
TEST(SaveRecordJson, ReadingGivesBackEveryFieldAndWritingAgainTheSameBytes) {
    const std::string golden = readBytes(GOLDEN);
    const PairRootSaveParts parts = SaveRecordJson::fromJsonText(golden);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(parts.gameplaySave);
    EXPECT_EQ(*parts.gameplaySave, smallGame());
    // An empty optional compares unequal to any value, so this line needs no check for presence
    // before it.
    EXPECT_EQ(parts.systemSettingSaveData, SystemSettingSaveData(Language::EN));
    EXPECT_EQ(SaveRecordJson::toJsonText(parts), golden);
}

TEST(SaveRecordJson, EmptyPartsAreNullAndEmptyCollectionsAreEmpty) {
    EXPECT_EQ(SaveRecordJson::toJsonText({std::nullopt, std::nullopt}),
              "{\n  \"gameplaySave\": null,\n  \"systemSettingSaveData\": null\n}");
    // A default game is a present part: it is written as an object with empty collections and a
    // null stage, not as null. The number 0 is Language::CN.
    EXPECT_EQ(SaveRecordJson::toJsonText({GameplaySaveData(), SystemSettingSaveData(Language::CN)}),
              "{\n"
              "  \"gameplaySave\": {\n"
              "    \"stageId\": null,\n"
              "    \"ownResoueces\": {},\n"
              "    \"unlockedResourceTypes\": [],\n"
              "    \"constructionSaveDataMap\": {},\n"
              "    \"unlockedAchievementIds\": []\n"
              "  },\n"
              "  \"systemSettingSaveData\": {\n"
              "    \"language\": 0\n"
              "  }\n"
              "}");
    // One part is null and the other is left out altogether; both read as empty.
    const PairRootSaveParts back = SaveRecordJson::fromJsonText("{\"gameplaySave\": null}");
    EXPECT_FALSE(back.gameplaySave);
    EXPECT_FALSE(back.systemSettingSaveData);
}

TEST(SaveRecordJson, ReadingMatchesByNameAndLeavesMissingOnesEmpty) {
    const PairRootSaveParts parts = SaveRecordJson::fromJsonText(R"({
        "gameplaySave": {
            "constructionSaveDataMap": {
                "k": {"prototypeId": "ENUM_CSTR@LAKE", "position": {"y": -3}}
            },
            "unlockedAchievementIds": ["ENUM_ACHI@A", "ENUM_ACHI@B", "ENUM_ACHI@A"],
            "ownResoueces": null
        },
        "systemSettingSaveData": {}
    })");
    ASSERT_TRUE(parts.gameplaySave);
    const GameplaySaveData& save = *parts.gameplaySave;
    EXPECT_FALSE(save.stageId);
    EXPECT_TRUE(save.ownResoueces.empty());
    EXPECT_TRUE(save.unlockedResourceTypes.empty());
    // The text lists ENUM_ACHI@A twice; the set holds it once, and the repeat does not stop the
    // reading.
    EXPECT_EQ(save.unlockedAchievementIds, (OrderedSet<std::string>{"ENUM_ACHI@A", "ENUM_ACHI@B"}));
    // Numbers left out read as 0, and so does a coordinate: a position with nothing but y = -3
    // becomes (0, -3).
    EXPECT_EQ(save.constructionSaveDataMap.at("k"),
              ConstructionSaveData("ENUM_CSTR@LAKE", 0, 0, 0, GridPosition(0, -3)));
    // An empty object is a present part whose language is missing, and a missing language reads as
    // 0, which is CN. A part left out altogether would stay empty instead.
    EXPECT_EQ(parts.systemSettingSaveData, SystemSettingSaveData(Language::CN));
    EXPECT_TRUE(parts.unknownMembers.empty());
}

// What a newer version wrote, at every level of the file, is kept as it was and written back after the
// known members: nested values, floats in integral form, large numbers and nulls included.
TEST(SaveRecordJson, MembersOfANewerVersionAreKeptAtEveryLevelAndWrittenAfterTheKnownOnes) {
    // Unknown members are placed before, between and after the known ones, so the test can tell
    // that writing moves them behind the known ones without changing their order among themselves.
    const std::string newer = R"({
  "version": 9,
  "gameplaySave": {
    "season": "spring",
    "stageId": "STAGEID_1",
    "ownResoueces": {
      "ENUM_RESC@COIN": 5
    },
    "unlockedResourceTypes": [],
    "constructionSaveDataMap": {
      "k": {
        "colour": {"r": 1, "g": [2.0, 3.5]},
        "prototypeId": "ENUM_CSTR@LAKE",
        "level": 1,
        "workingLevel": 1,
        "proficiency": 0,
        "position": {"z": 2000.0, "x": 4, "y": -3},
        "age": null
      }
    },
    "unlockedAchievementIds": [],
    "weather": [{"rain": true}, 18446744073709551615]
  },
  "systemSettingSaveData": {
    "language": 1,
    "volume": 0.25
  },
  "seed": -9223372036854775808
})";
    const PairRootSaveParts parts = SaveRecordJson::fromJsonText(newer);
    EXPECT_TRUE(parts.repairs.empty());
    // Unknown values are held as compact JSON text, not as numbers. That is what lets 2000.0 keep
    // its ".0" and lets 18446744073709551615, which is beyond int64_t, come back digit for digit.
    EXPECT_EQ(parts.unknownMembers, (UnknownMembers{{"version", "9"}, {"seed", "-9223372036854775808"}}));
    EXPECT_EQ(
        parts.gameplaySave->unknownMembers,
        (UnknownMembers{{"season", "\"spring\""}, {"weather", "[{\"rain\":true},18446744073709551615]"}}));
    const ConstructionSaveData& lake = parts.gameplaySave->constructionSaveDataMap.at("k");
    EXPECT_EQ(lake.unknownMembers,
              (UnknownMembers{{"colour", "{\"r\":1,\"g\":[2.0,3.5]}"}, {"age", "null"}}));
    // The position has a list of its own, apart from the record's: z has to go back inside the
    // position object, while colour and age belong next to it.
    EXPECT_EQ(lake.unknownPositionMembers, (UnknownMembers{{"z", "2000.0"}}));
    EXPECT_EQ(lake.position, GridPosition(4, -3));
    EXPECT_EQ(parts.systemSettingSaveData->unknownMembers, (UnknownMembers{{"volume", "0.25"}}));

    const std::string written = SaveRecordJson::toJsonText(parts);
    // The expected text is a second literal because layout and order both change: the compact
    // values are indented again, so the one-line colour spreads over several lines, and version
    // moves from the first place to behind the settings.
    EXPECT_EQ(written, R"({
  "gameplaySave": {
    "stageId": "STAGEID_1",
    "ownResoueces": {
      "ENUM_RESC@COIN": 5
    },
    "unlockedResourceTypes": [],
    "constructionSaveDataMap": {
      "k": {
        "prototypeId": "ENUM_CSTR@LAKE",
        "level": 1,
        "workingLevel": 1,
        "proficiency": 0,
        "position": {
          "x": 4,
          "y": -3,
          "z": 2000.0
        },
        "colour": {
          "r": 1,
          "g": [
            2.0,
            3.5
          ]
        },
        "age": null
      }
    },
    "unlockedAchievementIds": [],
    "season": "spring",
    "weather": [
      {
        "rain": true
      },
      18446744073709551615
    ]
  },
  "systemSettingSaveData": {
    "language": 1,
    "volume": 0.25
  },
  "version": 9,
  "seed": -9223372036854775808
})");
    // The written form is stable: reading it and writing it again gives the same bytes, so members
    // do not wander or get lost over repeated loading and saving.
    const PairRootSaveParts again = SaveRecordJson::fromJsonText(written);
    EXPECT_EQ(again.gameplaySave, parts.gameplaySave);
    EXPECT_EQ(again.systemSettingSaveData, parts.systemSettingSaveData);
    EXPECT_EQ(again.unknownMembers, parts.unknownMembers);
    EXPECT_EQ(SaveRecordJson::toJsonText(again), written);
}

// More constructions than the game can hold are refused as damage, however well formed.
TEST(SaveRecordJson, MoreConstructionsThanTheGameCanHoldAreRefused) {
    // Builds the smallest text with that many constructions under distinct keys, each an empty
    // record. For a count of 2 the map reads {"0":{},"1":{}}, and the last three braces close the
    // map, the game part and the root.
    const auto island = [](std::size_t count) {
        std::string text = R"({"gameplaySave": {"constructionSaveDataMap": {)";
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) text += ',';
            text += '"' + std::to_string(i) + "\":{}";
        }
        return text + "}}}";
    };
    // Holds the real limit at compile time, since the runtime checks below pass a limit of their
    // own.
    static_assert(SaveRecordJson::MAX_CONSTRUCTIONS == 1'000'000);
    // Counted the same way at any limit; a small one keeps the test quick.
    EXPECT_EQ(SaveRecordJson::fromJsonText(island(1000), 1000).gameplaySave->constructionSaveDataMap.size(),
              1000u);
    try {
        // The limit itself is still allowed: 1000 records were read above, and the first one
        // beyond it is refused.
        SaveRecordJson::fromJsonText(island(1001), 1000);
        // Reached when nothing was thrown. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "accepted";
    } catch (const SaveFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 1000 constructions, more than the game can hold"),
                  std::string::npos)
            << e.what();
    }
}

TEST(SaveRecordJson, TextIsUtf8NotEscaped) {
    GameplaySaveData save;
    save.unlockedResourceTypes.insert("ENUM_RESC@\xE6\x9C\xA8");  // 木
    const std::string text = SaveRecordJson::toJsonText({save, std::nullopt});
    EXPECT_NE(text.find("\"ENUM_RESC@\xE6\x9C\xA8\""), std::string::npos) << text;
    EXPECT_EQ(SaveRecordJson::fromJsonText(text).gameplaySave->unlockedResourceTypes,
              save.unlockedResourceTypes);

    GameplaySaveData broken;
    // The byte 0xFF does not occur in UTF-8. Writing has to throw here, because the reader refuses
    // such text, and a save written with it could not be loaded again.
    broken.unlockedResourceTypes.insert("ENUM_RESC@\xFF");
    EXPECT_ANY_THROW(SaveRecordJson::toJsonText({broken, std::nullopt}));
}

TEST(SaveRecordJson, IntegralFloatingFormsReadAsTheirInteger) {
    struct Case {
        const char* text;
        int64_t expected;
    };
    // The two 64-bit limits and 9007199254740993, which is 2^53 + 1, would go wrong through a
    // double: the largest int64_t rounds up to 2^63, one too many. The exponent forms check that
    // the point is shifted first and the value judged after, as 12.50e1 is 125 and 5000e-3 is 5.
    const Case cases[] = {
        {"2000.0", 2000},
        {"1e6", 1000000},
        {"-1.5e3", -1500},
        {"12.50e1", 125},
        {"0.0", 0},
        {"-0.0e5", 0},
        {"9223372036854775807.0", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808.0", std::numeric_limits<int64_t>::min()},
        {"9007199254740993.0", 9007199254740993},  // not a double: the text is read exactly
        {"5000e-3", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Only the amount of C changes from case to case. Level, position and language stand in
        // floating form in each text too, so the narrower integers and the enum are held to the
        // same rule.
        const PairRootSaveParts parts = SaveRecordJson::fromJsonText(
            std::string(R"({"gameplaySave": {"ownResoueces": {"C": )") + c.text + R"(}, )" +
            R"("constructionSaveDataMap": {"k": {"level": 3.0e0, "position": {"x": 1.0, "y": 2e0}}}},)" +
            R"("systemSettingSaveData": {"language": 1.0}})");
        EXPECT_EQ(parts.gameplaySave->ownResoueces.at("C"), c.expected);
        EXPECT_EQ(parts.gameplaySave->constructionSaveDataMap.at("k").position, GridPosition(1, 2));
        EXPECT_EQ(parts.gameplaySave->constructionSaveDataMap.at("k").level, 3);
        EXPECT_EQ(parts.systemSettingSaveData, SystemSettingSaveData(Language::EN));
        // A floating form with an integral value counts as normal input, not as something
        // repaired.
        EXPECT_TRUE(parts.repairs.empty());
    }
}

TEST(SaveRecordJson, EveryRecordUnderARepeatedKeyIsKeptAndOtherRepeatsAreNoted) {
    const PairRootSaveParts parts = SaveRecordJson::fromJsonText(R"({
        "gameplaySave": {
            "ownResoueces": {"C": 1, "W": 2, "C": 3},
            "constructionSaveDataMap": {
                "k": {"prototypeId": "A", "position": {"x": 0, "y": 0}},
                "j": {"prototypeId": "B", "position": {"x": 1, "y": 0}},
                "k": {"prototypeId": "C", "position": {"x": 2, "y": 0}},
                "k#2": {"prototypeId": "D", "position": {"x": 3, "y": 0}},
                "k": {"prototypeId": "E", "position": {"x": 4, "y": 0}}
            }
        }
    })");
    std::vector<std::string> kinds;
    for (const auto& [key, record] : parts.gameplaySave->constructionSaveDataMap)
        kinds.push_back(record.prototypeId);
    // The records come out in the order of the text, so a repeated key neither replaces the
    // earlier record nor moves it. Losing one here would mean losing a building of the player.
    EXPECT_EQ(kinds, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // Keys are listed as the text spells them, in the order of the text: the third record's k,
    // then k#2, then the last k. k#2 stands in the text once and is listed all the same, because
    // an earlier record already had that key.
    EXPECT_EQ(parts.repeatedConstructionKeys, (std::vector<std::string>{"k", "k#2", "k"}));
    // Amounts follow another rule than constructions: one value has to win, and it is the last, 3
    // instead of 1.
    EXPECT_EQ(parts.gameplaySave->ownResoueces.at("C"), 3);
    // The whole list is compared, which also shows that repeated construction keys are not entered
    // among the repairs.
    EXPECT_EQ(parts.repairs,
              std::vector<std::string>{"gameplaySave.ownResoueces.C: repeated member, the last one is used"});
}

TEST(SaveRecordJson, RecordWithoutPositionReadsAsSuch) {
    // Left open on purpose: the loop adds a record and then three braces, for the map, the game
    // part and the root.
    const std::string record = R"({"gameplaySave": {"constructionSaveDataMap": {"k": )";
    for (const char* body :
         {R"({"prototypeId": "ENUM_CSTR@DIRT"})", R"({"prototypeId": "ENUM_CSTR@DIRT", "position": null})"}) {
        const PairRootSaveParts parts = SaveRecordJson::fromJsonText(record + body + "}}}");
        // A position that is missing or null stays empty and does not become (0, 0), unlike a
        // single missing coordinate inside a position.
        EXPECT_EQ(parts.gameplaySave->constructionSaveDataMap.at("k"), ConstructionSaveData("ENUM_CSTR@DIRT"))
            << body;
    }
}

TEST(SaveRecordJson, UnusableSystemPartIsDroppedWithARepairAndTheGameKept) {
    struct Case {
        const char* system;
        const char* reason;
    };
    // The reasons are searched for inside the message, so the shorter ones pin down just that part
    // of the wording.
    const Case cases[] = {
        {R"({"language": "EN"})", "systemSettingSaveData.language: expected an integer"},
        {R"({"language": 7})", "unknown language 7"},
        {R"({"language": 0.5})", "expected an integer"},
        {R"([1])", "systemSettingSaveData: expected an object"},
        {R"("EN")", "systemSettingSaveData: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const PairRootSaveParts parts = SaveRecordJson::fromJsonText(
            std::string(R"({"gameplaySave": {"stageId": "S"}, "systemSettingSaveData": )") + c.system + "}");
        // The part is dropped whole. It does not fall back to language 0, which would look like a
        // choice of Chinese.
        EXPECT_FALSE(parts.systemSettingSaveData);
        // Fatal, because the next line indexes the list. Exactly one entry means that one bad part
        // is reported once.
        ASSERT_EQ(parts.repairs.size(), 1u);
        EXPECT_NE(parts.repairs[0].find(c.reason), std::string::npos) << parts.repairs[0];
        EXPECT_EQ(parts.gameplaySave->stageId, "S");
    }
}

// A game that speaks other languages declares them: only those are read.
TEST(SaveRecordJson, TheLanguageMustBeOneTheGameSpeaks) {
    const std::string text = R"({"gameplaySave": null, "systemSettingSaveData": {"language": 2}})";
    // Without a list of languages, 2 is unknown and the settings are dropped, though the text
    // itself is well formed.
    EXPECT_FALSE(SaveRecordJson::fromJsonText(text).systemSettingSaveData);
    // The list replaces the usual languages and does not add to them: 2 becomes readable, and 0,
    // which is read when no list is given, is refused at the end of this test.
    const std::vector<Language> spoken = {Language::EN, Language{2}};
    const PairRootSaveParts parts =
        SaveRecordJson::fromJsonText(text, SaveRecordJson::MAX_CONSTRUCTIONS, spoken);
    ASSERT_TRUE(parts.systemSettingSaveData);
    EXPECT_EQ(parts.systemSettingSaveData->language, Language{2});
    EXPECT_TRUE(parts.repairs.empty());
    EXPECT_EQ(parts.systemSettingSaveData->ToString(), "SystemSettingSaveData(language=2)");
    // Chinese is the island's, not this game's.
    EXPECT_FALSE(SaveRecordJson::fromJsonText(R"({"systemSettingSaveData": {"language": 0}})",
                                              SaveRecordJson::MAX_CONSTRUCTIONS, spoken)
                     .systemSettingSaveData);
}

TEST(SaveRecordJson, RefusesWhatIsNotARootRecord) {
    struct Case {
        const char* what;
        // Owns its text, unlike the two pointers beside it: some texts are put together at run
        // time, and one holds a zero byte, at which a C string would end.
        std::string text;
        const char* reason;
    };
    const std::string golden = readBytes(GOLDEN);
    const std::string record = R"({"gameplaySave": {"constructionSaveDataMap": {"k": )";
    // Numbers fail at different stages. 1e400 does not fit a double and is refused as not JSON,
    // while 9.3e18 is parsed and then found to be above the 64-bit maximum of about 9.22e18.
    // Several cases lie one step past a limit, such as 9223372036854775808 for an amount and
    // 2147483648 for a level.
    const Case cases[] = {
        {"empty file", "", "not JSON"},
        {"not JSON", "save me", "not JSON"},
        {"truncated", golden.substr(0, golden.size() / 2), "not JSON"},
        {"root is an array", "[]", "root: expected an object"},
        {"root is null", "null", "root: expected an object"},
        {"gameplay part is a string", R"({"gameplaySave": "x"})", "gameplaySave: expected an object"},
        {"stage id is a number", R"({"gameplaySave": {"stageId": 2}})",
         "gameplaySave.stageId: expected a string"},
        {"amount is a float", R"({"gameplaySave": {"ownResoueces": {"C": 1.5}}})",
         "ownResoueces.C: expected an integer"},
        {"amount beyond 64 bits", R"({"gameplaySave": {"ownResoueces": {"C": 9223372036854775808}}})",
         "out of range"},
        {"set is an object", R"({"gameplaySave": {"unlockedResourceTypes": {}}})", "expected an array"},
        {"set holds a number", R"({"gameplaySave": {"unlockedAchievementIds": [1]}})",
         "unlockedAchievementIds[0]: expected a string"},
        {"level is a string", record + R"({"level": "one", "position": {"x": 0, "y": 0}}}}})", "k.level"},
        {"level beyond 32 bits", record + R"({"level": 2147483648, "position": {"x": 0, "y": 0}}}}})",
         "out of range"},
        {"position is a list", record + R"({"position": [1, 2]}}}})", "k.position: expected an object"},
        {"number beyond double range", R"({"gameplaySave": {"ownResoueces": {"C": 1e400}}})", "not JSON"},
        {"fraction in floating form", R"({"gameplaySave": {"ownResoueces": {"C": 2000.5}}})",
         "ownResoueces.C: expected an integer"},
        {"integral float beyond 64 bits", R"({"gameplaySave": {"ownResoueces": {"C": 9.3e18}}})",
         "integer out of range"},
        {"integer beyond 64 unsigned bits",
         R"({"gameplaySave": {"ownResoueces": {"C": 99999999999999999999}}})", "integer out of range"},
        {"below the 64-bit minimum", R"({"gameplaySave": {"ownResoueces": {"C": -9223372036854775809}}})",
         "integer out of range"},
        {"level in floating form beyond 32 bits",
         record + R"({"level": 3e9, "position": {"x": 0, "y": 0}}}}})", "out of range"},
        {"binary-looking bytes", std::string("{\"gameplaySave\": \"\0\"}", 20), "not JSON"},
        {"invalid UTF-8", "{\"gameplaySave\": {\"stageId\": \"\xFF\"}}", "not JSON"},
    };
    for (const Case& c : cases) {
        // The try stands inside the loop so that one text wrongly accepted is reported by name and
        // the remaining cases still run.
        try {
            SaveRecordJson::fromJsonText(c.text);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const SaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
