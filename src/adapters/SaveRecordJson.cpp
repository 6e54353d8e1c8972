/*
 * Converts the save record to JSON text and back. Writing builds a tree of ordered objects, so
 * members appear in the order they are assigned. Reading walks the parsed tree with a path string
 * that grows at each level, and the first bad value throws an error naming its place. Nothing is
 * loaded in part: one wrong value refuses the whole text. Each writer and its reader share the
 * same literal member names, and the two must be changed together.
 */
#include "adapters/SaveRecordJson.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// Both directions use these keys. Since unknown members are ignored, a renamed key would make the
// part in an existing save read as empty, without any error.
const char* const GAMEPLAY_SAVE = "gameplaySave";
const char* const SYSTEM_SETTING_SAVE_DATA = "systemSettingSaveData";

// Starts from an explicit object because a default Json value is null.
Json toJson(const ConstructionSaveData& record) {
    Json json = Json::object();
    json["prototypeId"] = record.prototypeId;
    json["level"] = record.level;
    json["workingLevel"] = record.workingLevel;
    json["proficiency"] = record.proficiency;
    if (record.position) {
        Json position = Json::object();
        position["x"] = record.position->x;
        position["y"] = record.position->y;
        json["position"] = std::move(position);
    } else {
        // Writing accepts a missing position, but constructionFromJson refuses null here, and with
        // it the whole save. A construction needs its position before it is saved if the text is
        // to be read back.
        json["position"] = nullptr;
    }
    return json;
}

// Keeps the set's iteration order. The explicit array makes an empty set come out as [] instead of
// null.
Json toJson(const OrderedSet<std::string>& set) {
    Json json = Json::array();
    for (const std::string& id : set) json.push_back(id);
    return json;
}

Json toJson(const GameplaySaveData& save) {
    Json json = Json::object();
    json["stageId"] = save.stageId ? Json(*save.stageId) : Json(nullptr);
    Json resources = Json::object();
    // The spelling of ownResoueces is part of the file format; correcting it on its own would make
    // the amounts in existing saves read as missing.
    for (const auto& [id, amount] : save.ownResoueces) resources[id] = amount;
    json["ownResoueces"] = std::move(resources);
    json["unlockedResourceTypes"] = toJson(save.unlockedResourceTypes);
    Json constructions = Json::object();
    for (const auto& [id, record] : save.constructionSaveDataMap) constructions[id] = toJson(record);
    json["constructionSaveDataMap"] = std::move(constructions);
    json["unlockedAchievementIds"] = toJson(save.unlockedAchievementIds);
    return json;
}

Json toJson(const SystemSettingSaveData& save) {
    Json json = Json::object();
    // The enum's numeric values are stored, so renumbering Language would change the meaning of
    // existing saves.
    json["language"] = static_cast<int32_t>(save.language);
    return json;
}

// The message leads with the place, as in "gameplaySave.unlockedAchievementIds[2]: expected a
// string". As it never returns, callers can go on without an else branch.
[[noreturn]] void refuse(const std::string& path, const std::string& what) {
    throw SaveFormatError(path + ": " + what);
}

// The member, or null when it is missing or null: both leave the field empty.
const Json* member(const Json& object, const char* name) {
    // The returned pointer refers into object, so it is valid only while that tree is alive and
    // unchanged.
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

const Json& requireObject(const Json& json, const std::string& path) {
    if (!json.is_object()) refuse(path, "expected an object");
    return json;
}

// Refuses anything the parser did not store as an integer, so 1.0 fails as well as "1". Both
// limits are inclusive, and max must not be negative because it is cast to unsigned below.
int64_t readInteger(const Json& json, const std::string& path, int64_t min, int64_t max) {
    if (!json.is_number_integer()) refuse(path, "expected an integer");
    // Checked before the conversion to a signed type. 9223372036854775808 is one above the int64
    // maximum; converted first, it would turn into a negative number and could pass the range
    // check.
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(max)) {
        refuse(path, "integer out of range");
    }
    const int64_t value = json.get<int64_t>();
    if (value < min || value > max) refuse(path, "integer out of range");
    return value;
}

// The range check makes the cast lossless: 2147483647 is accepted and 2147483648 is refused.
int32_t readInt32(const Json& json, const std::string& path) {
    return static_cast<int32_t>(
        readInteger(json, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string readString(const Json& json, const std::string& path) {
    if (!json.is_string()) refuse(path, "expected a string");
    return json.get<std::string>();
}

OrderedSet<std::string> readStringSet(const Json& json, const std::string& path) {
    if (!json.is_array()) refuse(path, "expected an array");
    OrderedSet<std::string> set;
    // Entries do not go through member(), so a null entry is refused, not skipped.
    for (std::size_t i = 0; i < json.size(); ++i)
        set.insert(readString(json[i], path + "[" + std::to_string(i) + "]"));
    return set;
}

// Missing numbers and the prototype id keep the defaults of ConstructionSaveData; the position is
// the one required member.
ConstructionSaveData constructionFromJson(const Json& json, const std::string& path) {
    requireObject(json, path);
    ConstructionSaveData record;
    if (const Json* v = member(json, "prototypeId"))
        record.prototypeId = readString(*v, path + ".prototypeId");
    if (const Json* v = member(json, "level")) record.level = readInt32(*v, path + ".level");
    if (const Json* v = member(json, "workingLevel"))
        record.workingLevel = readInt32(*v, path + ".workingLevel");
    if (const Json* v = member(json, "proficiency"))
        record.proficiency = readInt32(*v, path + ".proficiency");
    const Json* position = member(json, "position");
    if (position == nullptr) refuse(path, "construction without position");
    requireObject(*position, path + ".position");
    // The position object must be there, but a missing x or y inside it keeps GridPosition's
    // default.
    GridPosition at;
    if (const Json* v = member(*position, "x")) at.x = readInt32(*v, path + ".position.x");
    if (const Json* v = member(*position, "y")) at.y = readInt32(*v, path + ".position.y");
    record.position = at;
    return record;
}

GameplaySaveData gameplayFromJson(const Json& json, const std::string& path) {
    requireObject(json, path);
    GameplaySaveData save;
    if (const Json* v = member(json, "stageId")) save.stageId = readString(*v, path + ".stageId");
    if (const Json* v = member(json, "ownResoueces")) {
        requireObject(*v, path + ".ownResoueces");
        // The keys are ids chosen by the game, so every key is accepted. The amounts are checked
        // strictly over the full int64 range, and a null amount is refused.
        for (const auto& [id, amount] : v->items()) {
            save.ownResoueces.insertOrAssign(
                id, readInteger(amount, path + ".ownResoueces." + id, std::numeric_limits<int64_t>::min(),
                                std::numeric_limits<int64_t>::max()));
        }
    }
    if (const Json* v = member(json, "unlockedResourceTypes")) {
        save.unlockedResourceTypes = readStringSet(*v, path + ".unlockedResourceTypes");
    }
    if (const Json* v = member(json, "constructionSaveDataMap")) {
        requireObject(*v, path + ".constructionSaveDataMap");
        // One refused record ends the loop by exception, so a save with a single bad construction
        // yields no gameplay part at all.
        for (const auto& [id, record] : v->items()) {
            save.constructionSaveDataMap.insertOrAssign(
                id, constructionFromJson(record, path + ".constructionSaveDataMap." + id));
        }
    }
    if (const Json* v = member(json, "unlockedAchievementIds")) {
        save.unlockedAchievementIds = readStringSet(*v, path + ".unlockedAchievementIds");
    }
    return save;
}

SystemSettingSaveData systemFromJson(const Json& json, const std::string& path) {
    requireObject(json, path);
    SystemSettingSaveData save;
    if (const Json* v = member(json, "language")) {
        const int32_t language = readInt32(*v, path + ".language");
        // Checked before the cast so that the enum never holds a value without a name. A newly
        // added language has to be added here too, or saves that use it will be refused.
        if (language != static_cast<int32_t>(Language::CN) &&
            language != static_cast<int32_t>(Language::EN)) {
            refuse(path + ".language", "unknown language " + std::to_string(language));
        }
        save.language = static_cast<Language>(language);
    }
    return save;
}

}  // namespace

// An absent part is written as null, which reads back as absent. On bad UTF-8 dump() throws the
// library's own exception, not SaveFormatError, so a caller that saves has to expect that type.
std::string SaveRecordJson::toJsonText(const PairRootSaveParts& parts) {
    Json root = Json::object();
    root[GAMEPLAY_SAVE] = parts.gameplaySave ? toJson(*parts.gameplaySave) : Json(nullptr);
    root[SYSTEM_SETTING_SAVE_DATA] =
        parts.systemSettingSaveData ? toJson(*parts.systemSettingSaveData) : Json(nullptr);
    // Strict: an id that is not UTF-8 fails the write instead of being saved altered.
    return root.dump(2, ' ', false, Json::error_handler_t::strict);
}

// Library exceptions are turned into SaveFormatError because SaveFile::readCleanly catches only
// that type from here. Empty text is not valid JSON and is refused.
PairRootSaveParts SaveRecordJson::fromJsonText(std::string_view text) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        throw SaveFormatError(std::string("not JSON: ") + e.what());
    }
    // A list or a bare number is valid JSON but is refused here. The text {} passes and gives two
    // empty parts.
    requireObject(root, "root");
    PairRootSaveParts parts;
    try {
        if (const Json* v = member(root, GAMEPLAY_SAVE))
            parts.gameplaySave = gameplayFromJson(*v, GAMEPLAY_SAVE);
        if (const Json* v = member(root, SYSTEM_SETTING_SAVE_DATA)) {
            parts.systemSettingSaveData = systemFromJson(*v, SYSTEM_SETTING_SAVE_DATA);
        }
    } catch (const Json::exception& e) {
        throw SaveFormatError(std::string("not a save record: ") + e.what());
    }
    return parts;
}
