// libFuzzer target over the save text decoder alone, thousands of times faster than a whole start:
// it refuses with SaveFormatError and nothing else, and what it accepts writes back to a text that
// reads as the same record (the members of a newer version included) with nothing to repair and
// writes again byte for byte.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gamelib/save/file/SaveRecordJson.h"

namespace {

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "save decode fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PairRootSaveParts decoded;
    try {
        decoded = SaveRecordJson::fromJsonText(std::string(reinterpret_cast<const char*>(data), size));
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
