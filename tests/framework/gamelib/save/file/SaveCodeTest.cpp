/*
 * Checks the one-line text code that carries a save from player to player. A record is encoded
 * with its game's name and an optional time, then decoded whole, wrapped by blanks, or damaged in
 * one particular way. For each damage both SaveCode::decode, which throws Refused, and
 * SaveImport::fromText, which returns a result, must name the same problem. Base64, the size limit
 * and the names encode accepts are tested on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gamelib/save/FakeGame.h"
#include "gamelib/save/file/SaveCode.h"
#include "gamelib/save/file/SaveImport.h"
#include "gamelib/save/file/SaveRecordJson.h"

namespace {

using namespace fakegame;

// The most record text a decode may produce, 1,048,576 bytes. It bounds the unpacked text, not the
// code.
constexpr std::size_t LIMIT = 1u << 20;

// Gives the same text at every call, which the tests rely on when they encode one call's result
// and compare with another's. The negative ten-digit amount takes a sign and a large number
// through the trip.
std::string recordText() {
    GameplaySaveData save = FakeSaveHandler::stageA();
    save.ownResoueces.insertOrAssign(COIN, int64_t{-1234567890});
    return SaveRecordJson::toJsonText({save, SystemSettingSaveData(Language::CN)});
}

TEST(SaveCode, RoundTripGivesTheRecordAndTimeBack) {
    const std::string record = recordText();
    const std::string code = SaveCode::encode(fakegame::GAME, record, 1709622489);
    EXPECT_EQ(code.find_first_of(" \n\r\t"), std::string::npos) << "one line, no blanks";
    // rfind with position 0 can match at the start alone, so this tests the prefix: name, format
    // version, then the time in plain digits.
    EXPECT_EQ(code.rfind("FAKEGAME-1:1709622489:", 0), 0u) << code;
    // Base64 makes bytes a third longer, so the compression has to win back more than that.
    EXPECT_LT(code.size(), record.size()) << "compressed";
    const SaveCode::Decoded decoded = SaveCode::decode(fakegame::GAME, code, LIMIT);
    EXPECT_EQ(decoded.recordText, record);
    EXPECT_EQ(decoded.savedAtUnixSeconds, 1709622489);
    // A code made without a time decodes to no time, not to zero.
    EXPECT_FALSE(
        SaveCode::decode(fakegame::GAME, SaveCode::encode(fakegame::GAME, record, std::nullopt), LIMIT)
            .savedAtUnixSeconds);
}

TEST(SaveCode, LineBreaksAndBlanksOfAChatAreIgnored) {
    const std::string code = SaveCode::encode(fakegame::GAME, recordText(), 5);
    std::string wrapped = "  \n";
    // Breaks the code every 40 characters, wherever that falls, so blanks land inside fields as
    // well as between them.
    for (std::size_t at = 0; at < code.size(); at += 40) wrapped += code.substr(at, 40) + "\r\n ";
    EXPECT_EQ(SaveCode::decode(fakegame::GAME, wrapped, LIMIT).recordText, recordText());
}

TEST(SaveCode, Base64MatchesTheStandardAlphabetAndPadding) {
    // The inputs cover two, one and no padding signs. The last one yields both + and /, and needs
    // its length of 3 spelled out because a plain C string would end at its zero byte.
    for (const auto& [bytes, text] :
         std::vector<std::pair<std::string, std::string>>{{"", ""},
                                                          {"f", "Zg=="},
                                                          {"fo", "Zm8="},
                                                          {"foo", "Zm9v"},
                                                          {"foob", "Zm9vYg=="},
                                                          {std::string("\xFB\xFF\x00", 3), "+/8A"}}) {
        EXPECT_EQ(SaveCode::toBase64(bytes), text);
        EXPECT_EQ(SaveCode::fromBase64(text), bytes);
    }
    // In order: a length that is no multiple of four, too much padding, a letter after padding, a
    // sign outside the alphabet, and padding in front.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Z!9v", "=Zm9"})
        EXPECT_THROW(SaveCode::fromBase64(bad), std::invalid_argument) << bad;
}

// One way to spoil a good code and the problem both readers must name for it. `what` also becomes
// the test's name.
struct CodeCase {
    const char* what;
    std::function<std::string(const std::string& code)> damage;
    SaveImportProblem problem;
};

// Puts `by` in place of the character at `at` (from the end when negative), one that differs.
std::string changed(std::string code, long at, char by) {
    // Minus one is the last character: size - 1.
    const std::size_t i = at < 0 ? code.size() - static_cast<std::size_t>(-at) : static_cast<std::size_t>(at);
    // If the character is already `by`, the next one is used, so Q in place of Q becomes R.
    // Without this a case could leave the code unchanged and see it accepted.
    code[i] = code[i] == by ? static_cast<char>(by + 1) : by;
    return code;
}

// The payload begins after the third colon. The code must have at least three; the cases call this
// with a whole code, before damaging it.
std::size_t payloadStart(const std::string& code) {
    std::size_t at = code.find(':');
    at = code.find(':', at + 1);
    return code.find(':', at + 1) + 1;
}

class SaveCodeRefusal : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SaveCodeRefusal, NamesWhyAndGivesNothing) {
    const std::string code = SaveCode::encode(fakegame::GAME, recordText(), 1709622489);
    const std::string damaged = GetParam().damage(code);
    try {
        SaveCode::decode(fakegame::GAME, damaged, LIMIT);
        // Reached when decode did not throw; the text is cut to 80 characters to keep the message
        // short.
        FAIL() << "accepted: " << damaged.substr(0, 80);
    } catch (const SaveCode::Refused& e) {
        EXPECT_EQ(e.problem, GetParam().problem) << e.what();
    }
    // The import says the same, and gives no record.
    const SaveImport::Result read = SaveImport::fromText(fakegame::GAME, damaged);
    EXPECT_FALSE(read.usable());
    EXPECT_EQ(read.problem, GetParam().problem) << read.reason;
}

// The line between Truncated and Altered is the point of these cases. A code that ends early is
// Truncated wherever the cut falls, even inside the name, where FAKEG is still a start of
// FAKEGAME. A code with its end in place but wrong content is Altered. The changed time shows
// this: 1709622489 becomes 1009622489, a well-formed number, and is still refused.
const CodeCase CODE_CASES[] = {
    {"empty", [](const std::string&) { return std::string(" \n "); }, SaveImportProblem::Empty},
    {"prose", [](const std::string&) { return std::string("hello, here is my island!"); },
     SaveImportProblem::NotASave},
    {"another game's", [](const std::string& c) { return "BEEGARDEN" + c.substr(fakegame::GAME.size()); },
     SaveImportProblem::OtherGame},
    {"a newer version's",
     [](const std::string& c) { return fakegame::GAME + "-2" + c.substr(fakegame::GAME.size() + 2); },
     SaveImportProblem::NewerVersion},
    {"cut in its name", [](const std::string& c) { return c.substr(0, 5); }, SaveImportProblem::Truncated},
    {"cut after its name", [](const std::string& c) { return c.substr(0, fakegame::GAME.size() + 2); },
     SaveImportProblem::Truncated},
    {"cut in its header", [](const std::string& c) { return c.substr(0, fakegame::GAME.size() + 8); },
     SaveImportProblem::Truncated},
    {"cut in its payload", [](const std::string& c) { return c.substr(0, c.size() / 2); },
     SaveImportProblem::Truncated},
    {"cut in its checksum", [](const std::string& c) { return c.substr(0, c.size() - 3); },
     SaveImportProblem::Truncated},
    {"cut before its checksum", [](const std::string& c) { return c.substr(0, c.size() - 8); },
     SaveImportProblem::Truncated},
    {"a payload character changed",
     [](const std::string& c) { return changed(c, static_cast<long>(payloadStart(c) + 10), 'Q'); },
     SaveImportProblem::Altered},
    {"a payload character lost",
     [](const std::string& c) { return c.substr(0, payloadStart(c) + 3) + c.substr(payloadStart(c) + 4); },
     SaveImportProblem::Altered},
    {"a payload character added",
     [](const std::string& c) {
         // A is a valid Base64 letter, so the alphabet alone does not give the addition away.
         return c.substr(0, payloadStart(c) + 3) + "A" + c.substr(payloadStart(c) + 3);
     },
     SaveImportProblem::Altered},
    {"its time changed",
     [](const std::string& c) { return changed(c, static_cast<long>(fakegame::GAME.size() + 4), '0'); },
     SaveImportProblem::Altered},
    {"its checksum changed", [](const std::string& c) { return changed(c, -1, '0'); },
     SaveImportProblem::Altered},
    {"a part too many", [](const std::string& c) { return c + ":00"; }, SaveImportProblem::Altered},
};

INSTANTIATE_TEST_SUITE_P(Cases, SaveCodeRefusal, ::testing::ValuesIn(CODE_CASES),
                         [](const ::testing::TestParamInfo<CodeCase>& info) {
                             // GoogleTest takes letters, digits and underscores in such names and
                             // needs them unique. "another game's" becomes another_game_s, so two
                             // cases must not differ in punctuation alone.
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(SaveCode, WholeCodeOfNoRecordIsDamagedAndABombIsTooLarge) {
    // Compressed text that is JSON but no root record.
    const std::string notRecord = SaveCode::encode(fakegame::GAME, "[1, 2, 3]", std::nullopt);
    EXPECT_EQ(SaveImport::fromText(fakegame::GAME, notRecord).problem, SaveImportProblem::Damaged);
    // A record without a game.
    const std::string settingsOnly = SaveCode::encode(
        fakegame::GAME, SaveRecordJson::toJsonText({std::nullopt, SystemSettingSaveData()}), std::nullopt);
    // Valid settings without a game are told apart from damage.
    EXPECT_EQ(SaveImport::fromText(fakegame::GAME, settingsOnly).problem, SaveImportProblem::NoGame);
    // Ten megabytes of blanks compress to a few kilobytes; the decoder stops at the limit.
    const std::string bomb = SaveCode::encode(fakegame::GAME, std::string(10u << 20, ' '), std::nullopt);
    // The code itself is small, so its own length gives no warning; 10,485,760 blanks are ten
    // times LIMIT once unpacked.
    EXPECT_LT(bomb.size(), 40000u);
    try {
        SaveCode::decode(fakegame::GAME, bomb, LIMIT);
        FAIL() << "a code larger than the limit was accepted";
    } catch (const SaveCode::Refused& e) {
        EXPECT_EQ(e.problem, SaveImportProblem::TooLarge);
    }
}

TEST(SaveCode, EncodeRefusesAGameNameThatCodesCannotCarry) {
    EXPECT_THROW(SaveCode::encode("", "{}", std::nullopt), std::invalid_argument);
    // The hyphen separates the name from the format version in a code, so a name containing one
    // could not be split off again.
    EXPECT_THROW(SaveCode::encode("my-game", "{}", std::nullopt), std::invalid_argument);
}

}  // namespace
