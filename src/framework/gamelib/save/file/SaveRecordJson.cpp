#include "gamelib/save/file/SaveRecordJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// The integer a decimal number text stands for exactly ("2000.0", "-1e6", "12.50e1"), or nothing
// when it has a fraction or lies beyond 64 bits. Exact on the text: a double would round.
std::optional<int64_t> exactInteger(std::string_view raw) {
    std::size_t i = 0;
    const bool negative = i < raw.size() && raw[i] == '-';
    if (negative) ++i;
    std::string digits;
    int64_t exponent = 0;
    for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '9'; ++i) digits += raw[i];
    if (i < raw.size() && raw[i] == '.') {
        for (++i; i < raw.size() && raw[i] >= '0' && raw[i] <= '9'; ++i) {
            digits += raw[i];
            --exponent;
        }
    }
    if (i < raw.size() && (raw[i] == 'e' || raw[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) negativeExponent = raw[i++] == '-';
        int64_t written = 0;
        for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '9'; ++i)
            written = std::min<int64_t>(written * 10 + (raw[i] - '0'), int64_t{1} << 40);
        exponent += negativeExponent ? -written : written;
    }
    if (i != raw.size()) return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (exponent < 0) return std::nullopt;
    if (static_cast<int64_t>(digits.size()) + exponent > 19) return std::nullopt;
    const uint64_t limit =
        negative ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    uint64_t value = 0;
    for (char digit : digits) value = value * 10 + static_cast<uint64_t>(digit - '0');  // < 10^19
    for (int64_t n = 0; n < exponent; ++n) {
        if (value > limit / 10) return std::nullopt;
        value *= 10;
    }
    if (value > limit) return std::nullopt;
    if (negative)
        return value == (uint64_t{1} << 63) ? std::numeric_limits<int64_t>::min()
                                            : -static_cast<int64_t>(value);
    return static_cast<int64_t>(value);
}

// Builds the document as nlohmann's own reader would, with two differences: a number in integral
// floating form becomes an integer, and a repeated key is seen. In the construction map a repeat
// is kept under a new key (the keys are never read, every record must load); elsewhere the last
// value wins, as in any JSON reader, and the lost one is noted.
class SaveDocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Json root;
    std::string error;
    std::vector<std::string> repairs;
    std::vector<std::string> repeatedConstructionKeys;

    bool null() { return put(Json(nullptr)); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return put(Json(value)); }
    bool number_float(number_float_t value, const string_t& raw) {
        if (std::optional<int64_t> integer = exactInteger(raw)) return put(Json(*integer));
        return put(Json(value));
    }
    bool string(string_t& value) { return put(Json(std::move(value))); }
    bool binary(binary_t&) {
        error = "binary value";
        return false;
    }
    bool start_object(std::size_t) {
        Json* object = put(Json::object());
        open.push_back(Frame{object, nextName(), {}});
        return true;
    }
    bool key(string_t& name) {
        Frame& frame = open.back();
        std::string stored = name;
        Json::object_t& object = frame.container->get_ref<Json::object_t&>();
        slotName = name;
        if (!frame.keys.insert(name).second) {
            if (!isConstructionMap()) {
                repairs.push_back(pathOf(name) + ": repeated member, the last one is used");
                slot = &object[name];
                return true;
            }
            repeatedConstructionKeys.push_back(name);
            for (int n = 2; !frame.keys.insert(stored = name + "#" + std::to_string(n)).second; ++n) {
            }
        }
        // The key is new to the object (the set says so): appended without the object's own
        // linear search, which would make a large map quadratic.
        object.Container::emplace_back(std::move(stored), Json());
        slot = &object.back().second;
        return true;
    }
    bool end_object() {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Json* array = put(Json::array());
        open.push_back(Frame{array, nextName(), {}});
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

private:
    struct Frame {
        Json* container;
        std::string name;
        std::unordered_set<std::string> keys;
    };

    // Where the next value goes; containers on the stack stay put while their children grow.
    Json* put(Json&& value) {
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& container = *open.back().container;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *slot = std::move(value);
        return slot;
    }
    std::string nextName() const {
        if (open.empty()) return "root";
        return open.back().container->is_array() ? "[]" : slotName;
    }
    bool isConstructionMap() const {
        return open.size() == 3 && open[1].name == "gameplaySave" &&
               open[2].name == "constructionSaveDataMap";
    }
    std::string pathOf(const std::string& name) const {
        std::string path;
        for (std::size_t i = 1; i < open.size(); ++i) path += open[i].name + ".";
        return path + name;
    }

    std::vector<Frame> open;
    Json* slot = nullptr;
    std::string slotName;
};

const char* const GAMEPLAY_SAVE = "gameplaySave";
const char* const SYSTEM_SETTING_SAVE_DATA = "systemSettingSaveData";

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
        json["position"] = nullptr;
    }
    return json;
}

Json toJson(const OrderedSet<std::string>& set) {
    Json json = Json::array();
    for (const std::string& id : set) json.push_back(id);
    return json;
}

Json toJson(const GameplaySaveData& save) {
    Json json = Json::object();
    json["stageId"] = save.stageId ? Json(*save.stageId) : Json(nullptr);
    Json resources = Json::object();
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
    json["language"] = static_cast<int32_t>(save.language);
    return json;
}

[[noreturn]] void refuse(const std::string& path, const std::string& what) {
    throw SaveFormatError(path + ": " + what);
}

// The member, or null when it is missing or null: both leave the field empty.
const Json* member(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

const Json& requireObject(const Json& json, const std::string& path) {
    if (!json.is_object()) refuse(path, "expected an object");
    return json;
}

int64_t readInteger(const Json& json, const std::string& path, int64_t min, int64_t max) {
    if (json.is_number_float()) {
        const double value = json.get<double>();
        refuse(path, std::trunc(value) == value ? "integer out of range" : "expected an integer");
    }
    if (!json.is_number_integer()) refuse(path, "expected an integer");
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(max)) {
        refuse(path, "integer out of range");
    }
    const int64_t value = json.get<int64_t>();
    if (value < min || value > max) refuse(path, "integer out of range");
    return value;
}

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
    for (std::size_t i = 0; i < json.size(); ++i)
        set.insert(readString(json[i], path + "[" + std::to_string(i) + "]"));
    return set;
}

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
    // A record without a position reads as such; loading leaves it out and says so.
    if (const Json* position = member(json, "position")) {
        requireObject(*position, path + ".position");
        GridPosition at;
        if (const Json* v = member(*position, "x")) at.x = readInt32(*v, path + ".position.x");
        if (const Json* v = member(*position, "y")) at.y = readInt32(*v, path + ".position.y");
        record.position = at;
    }
    return record;
}

GameplaySaveData gameplayFromJson(const Json& json, const std::string& path) {
    requireObject(json, path);
    GameplaySaveData save;
    if (const Json* v = member(json, "stageId")) save.stageId = readString(*v, path + ".stageId");
    if (const Json* v = member(json, "ownResoueces")) {
        requireObject(*v, path + ".ownResoueces");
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
        if (language != static_cast<int32_t>(Language::CN) &&
            language != static_cast<int32_t>(Language::EN)) {
            refuse(path + ".language", "unknown language " + std::to_string(language));
        }
        save.language = static_cast<Language>(language);
    }
    return save;
}

}  // namespace

std::string SaveRecordJson::toJsonText(const PairRootSaveParts& parts) {
    Json root = Json::object();
    root[GAMEPLAY_SAVE] = parts.gameplaySave ? toJson(*parts.gameplaySave) : Json(nullptr);
    root[SYSTEM_SETTING_SAVE_DATA] =
        parts.systemSettingSaveData ? toJson(*parts.systemSettingSaveData) : Json(nullptr);
    // Strict: an id that is not UTF-8 fails the write instead of being saved altered.
    return root.dump(2, ' ', false, Json::error_handler_t::strict);
}

PairRootSaveParts SaveRecordJson::fromJsonText(std::string_view text) {
    SaveDocumentBuilder document;
    try {
        if (!Json::sax_parse(text.begin(), text.end(), &document)) {
            throw SaveFormatError("not JSON: " + document.error);
        }
    } catch (const SaveFormatError&) {
        throw;
    } catch (const std::exception& e) {
        throw SaveFormatError(std::string("not JSON: ") + e.what());
    }
    const Json& root = document.root;
    requireObject(root, "root");
    PairRootSaveParts parts;
    parts.repairs = std::move(document.repairs);
    parts.repeatedConstructionKeys = std::move(document.repeatedConstructionKeys);
    try {
        if (const Json* v = member(root, GAMEPLAY_SAVE))
            parts.gameplaySave = gameplayFromJson(*v, GAMEPLAY_SAVE);
    } catch (const SaveFormatError&) {
        throw;
    } catch (const std::exception& e) {
        throw SaveFormatError(std::string("not a save record: ") + e.what());
    }
    if (const Json* v = member(root, SYSTEM_SETTING_SAVE_DATA)) {
        try {
            parts.systemSettingSaveData = systemFromJson(*v, SYSTEM_SETTING_SAVE_DATA);
        } catch (const std::exception& e) {
            parts.repairs.push_back(std::string(e.what()) + "; the starter settings are used");
        }
    }
    return parts;
}
