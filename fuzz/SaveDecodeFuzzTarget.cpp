// libFuzzer target over the save text decoder alone, thousands of times faster than a whole start:
// it refuses with SaveFormatError and nothing else, and what it accepts writes back to a text that
// reads as the same record (the members of a newer version included) with nothing to repair and
// writes again byte for byte. An input shaped like a save code goes through the code's decoder first,
// which refuses with SaveCode::Refused and nothing else; the record of a code it accepts is held to
// the same rules, and encoded again it decodes to the same text. The import reading either never
// throws.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gamelib/save/file/SaveCode.h"
#include "gamelib/save/file/SaveImport.h"
#include "gamelib/save/file/SaveRecordJson.h"

namespace {

const char* const GAME = "VERDALO";
// Far below a save's limit, so that a small input cannot make the fuzzer wait on a huge record; the
// limit is the decoder's own rule all the same.
constexpr std::size_t RECORD_LIMIT = 4u << 20;

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "save decode fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string text = input;
    if (SaveCode::looksLikeCode(input)) {
        SaveCode::Decoded code;
        try {
            code = SaveCode::decode(GAME, input, RECORD_LIMIT);
        } catch (const SaveCode::Refused&) {
            return 0;
        }
        check(code.recordText.size() <= RECORD_LIMIT, "a code gave more than its limit");
        const std::string again = SaveCode::encode(GAME, code.recordText, code.savedAtUnixSeconds);
        check(SaveCode::decode(GAME, again, RECORD_LIMIT).recordText == code.recordText,
              "a code made again from a decoded record decodes to other text");
        text = code.recordText;
    } else if (input.size() <= RECORD_LIMIT) {
        // Whatever it is, reading it as an import gives a record or a reason, never an exception.
        const SaveImport::Result read = SaveImport::fromText(GAME, input);
        check(read.usable() != read.problem.has_value(), "an import is neither usable nor refused");
    }
    PairRootSaveParts decoded;
    try {
        decoded = SaveRecordJson::fromJsonText(text);
    } catch (const SaveFormatError&) {
        return 0;
    }
    const std::string written = SaveRecordJson::toJsonText(decoded);
    PairRootSaveParts reread;
    try {
        reread = SaveRecordJson::fromJsonText(written);
    } catch (const SaveFormatError&) {
        check(false, "the written text of an accepted record is refused");
    }
    check(reread.repairs.empty(), "the written text of an accepted record needs repairs");
    check(reread.repeatedConstructionKeys.empty(), "the written text repeats a construction key");
    check(reread.gameplaySave == decoded.gameplaySave, "the gameplay part changed on the way back");
    check(reread.systemSettingSaveData == decoded.systemSettingSaveData,
          "the system part changed on the way back");
    check(reread.unknownMembers == decoded.unknownMembers,
          "the root's unknown members changed on the way back");
    check(SaveRecordJson::toJsonText(reread) == written, "writing the record again gives other text");
    return 0;
}
