/*
 * Converts save records to JSON text and back. Reading has two stages: the parser feeds
 * SaveDocumentBuilder, which builds a document but turns each construction into a record as it
 * ends; then the fromJson functions check types and ranges and fill the parts from that document
 * and the builder's records. A fault in the gameplay part throws, while one in the system part
 * only adds a repair line. Writing goes through the toJson overloads. Unrecognised members travel
 * as JSON text and are appended after the known ones, so the names used for reading, writing and
 * sorting out unknown members have to agree.
 */
#include "gamelib/save/file/SaveRecordJson.h"

#include <algorithm>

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
    // The digits are gathered without the point, and `exponent` says how far to shift them.
    // "12.50e1" gives "1250" with -2 + 1 = -1; dropping the trailing zero leaves "125" with 0, so
    // 125.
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
        // The written exponent stops growing at 2^40, so a very long one cannot overflow: 2^40 *
        // 10 + 9 still fits in 64 bits.
        for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '9'; ++i)
            written = std::min<int64_t>(written * 10 + (raw[i] - '0'), int64_t{1} << 40);
        exponent += negativeExponent ? -written : written;
    }
    if (i != raw.size()) return std::nullopt;
    const std::size_t first = digits.find_first_not_of('0');
    // All digits are zero, so the value is 0 whatever the exponent or sign ("-0.0", "0e999"). Past
    // this point a nonzero digit exists, which also ends the loop that strips trailing zeros.
    if (first == std::string::npos) return 0;
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // With trailing zeros gone, a negative exponent means a real fraction: "2.5" is "25" with -1.
    if (exponent < 0) return std::nullopt;
    // The sum is the number of decimal digits in the result, and the largest int64_t has 19.
    // "1e19" would need 20. This also keeps the digit loop below within uint64_t.
    if (static_cast<int64_t>(digits.size()) + exponent > 19) return std::nullopt;
    // The negative range reaches one further than the positive one, so the magnitude is checked
    // against a limit that depends on the sign.
    const uint64_t limit =
        negative ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    uint64_t value = 0;
    for (char digit : digits) value = value * 10 + static_cast<uint64_t>(digit - '0');  // < 10^19
    for (int64_t n = 0; n < exponent; ++n) {
        // Tested before multiplying, so the product never passes the limit. For "93e17", 16 rounds
        // give 930000000000000000, which is above limit / 10 = 922337203685477580, so the next
        // round refuses.
        if (value > limit / 10) return std::nullopt;
        value *= 10;
    }
    if (value > limit) return std::nullopt;
    // The magnitude 2^63 does not fit a positive int64_t and cannot be negated after a cast, so
    // the minimum is returned directly.
    if (negative)
        return value == (uint64_t{1} << 63) ? std::numeric_limits<int64_t>::min()
                                            : -static_cast<int64_t>(value);
    return static_cast<int64_t>(value);
}

const char* const GAMEPLAY_SAVE = "gameplaySave";
const char* const SYSTEM_SETTING_SAVE_DATA = "systemSettingSaveData";
const char* const CONSTRUCTION_SAVE_DATA_MAP = "constructionSaveDataMap";

// Where a value stands in the save, so that the builder knows which members are the record's own.
enum class Place {
    Root,
    Gameplay,
    Resources,
    IdList,
    ConstructionMap,
    Construction,
    Position,
    System,
    Known,
    Unknown
};

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// The place of a member `name` of an object (or an element of an array) at `parent`.
Place placeOf(Place parent, const std::string& name) {
    // Array elements arrive with an empty name. Unknown is passed on to everything beneath it, so
    // a whole unrecognised subtree keeps its numbers as floats where they were written so.
    switch (parent) {
        case Place::Root:
            if (name == GAMEPLAY_SAVE) return Place::Gameplay;
            if (name == SYSTEM_SETTING_SAVE_DATA) return Place::System;
            return Place::Unknown;
        case Place::Gameplay:
            // The spelling is the key in the file. It has to match what toJson writes and
            // gameplayFromJson looks up, or amounts already saved would be taken for an unknown
            // member.
            if (name == "ownResoueces") return Place::Resources;
            if (name == "unlockedResourceTypes" || name == "unlockedAchievementIds") return Place::IdList;
            if (name == CONSTRUCTION_SAVE_DATA_MAP) return Place::ConstructionMap;
            if (name == "stageId") return Place::Known;
            return Place::Unknown;
        case Place::Resources:
        case Place::IdList:
        case Place::Known:
            return Place::Known;
        // Any key will do here: each member of the map is a construction.
        case Place::ConstructionMap:
            return Place::Construction;
        case Place::Construction:
            if (name == "position") return Place::Position;
            return isOneOf(name, {"prototypeId", "level", "workingLevel", "proficiency"}) ? Place::Known
                                                                                          : Place::Unknown;
        case Place::Position:
            return isOneOf(name, {"x", "y"}) ? Place::Known : Place::Unknown;
        case Place::System:
            return name == "language" ? Place::Known : Place::Unknown;
        case Place::Unknown:
            return Place::Unknown;
    }
    return Place::Unknown;
}

// Declared early because the builder converts constructions while parsing; the definition stands
// with the other readers below.
ConstructionSaveData constructionFromJson(const Json& json, const std::string& path);

// Builds the document as nlohmann's own reader would, with these differences: a number in integral
// floating form becomes an integer where the record has an integer (not in members of a newer
// version, which are kept as written); a repeated key is seen; and each construction record is
// turned into its record as soon as it ends, so that a large island never stands in memory as a
// document. In the construction map a repeated key is kept under a new key (the keys are never read,
// every record must load); elsewhere the last value wins, as in any JSON reader, and the lost one is
// noted.
class SaveDocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit SaveDocumentBuilder(std::size_t maxConstructions) : maxConstructions(maxConstructions) {}

    Json root;
    std::string error;
    std::vector<std::string> repairs;
    std::vector<std::string> repeatedConstructionKeys;
    // The records of the last construction map of the last gameplay part, in the file's order.
    OrderedMap<std::string, ConstructionSaveData> constructions;

    bool null() { return put(Json(nullptr)), true; }
    bool boolean(bool value) { return put(Json(value)), true; }
    bool number_integer(number_integer_t value) { return put(Json(value)), true; }
    bool number_unsigned(number_unsigned_t value) { return put(Json(value)), true; }
    bool number_float(number_float_t value, const string_t& raw) {
        // The parser reports integers too large for 64 bits here as well as fractions. What
        // exactInteger cannot represent stays a float, and readInteger refuses it later if the
        // field needs an integer.
        if (nextPlace() != Place::Unknown) {
            if (std::optional<int64_t> integer = exactInteger(raw)) return put(Json(*integer)), true;
        }
        return put(Json(value)), true;
    }
    bool string(string_t& value) { return put(Json(std::move(value))), true; }
    // Returning false stops the parse; fromJsonText then puts `error` into its message.
    bool binary(binary_t&) {
        error = "binary value";
        return false;
    }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(string_t& name) {
        Frame& frame = frames.back();
        // Kept for the value that follows, whose place and name nextPlace and nextName derive from
        // it.
        slotName = name;
        // A repeated map member replaces the earlier one, so the records already taken from that
        // one must go too.
        if (frame.place == Place::Gameplay && name == CONSTRUCTION_SAVE_DATA_MAP) constructions.clear();
        if (frame.place == Place::ConstructionMap) {
            std::string stored = name;
            // With key "7" three times, the records are stored under "7", "7#2" and "7#3". The new
            // names join the set as well, so a later key that really is "7#2" counts as repeated
            // and becomes "7#2#2" instead of overwriting a record.
            if (!frame.keys.insert(name).second) {
                repeatedConstructionKeys.push_back(name);
                for (int n = 2; !frame.keys.insert(stored = name + "#" + std::to_string(n)).second; ++n) {
                }
            }
            constructionKey = std::move(stored);
            // No slot is set, because a construction never enters the document; it is stored under
            // constructionKey instead.
            return true;
        }
        Json::object_t& object = frame.container->get_ref<Json::object_t&>();
        // seenIn may also record the name, so it is to be called once per key.
        if (seenIn(frame, name)) {
            repairs.push_back(pathOf(name) + ": repeated member, the last one is used");
            slot = &object[name];
            return true;
        }
        // The key is new to the object: appended without the object's own linear search, which
        // would make a large map quadratic.
        object.Container::emplace_back(name, Json());
        // Points into the object's storage and holds until the next member is appended. That is
        // soon enough, since the value comes right after its key and a parent grows only once its
        // child has closed.
        slot = &object.back().second;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

private:
    // One open object or array. `container` points into `root` or `building` and owns nothing;
    // `name` serves only for paths in messages.
    struct Frame {
        Json* container;
        std::string name;
        Place place;
        // Keys seen, once the object is too large to search (every key of the construction map).
        std::unordered_set<std::string> keys;
    };
    static constexpr std::size_t SEARCHED_KEYS = 16;

    bool seenIn(Frame& frame, const std::string& name) {
        const Json::object_t& object = frame.container->get_ref<const Json::object_t&>();
        // Small objects are searched directly and leave `keys` empty. On the key that finds 16
        // members, the set is filled from them once; from then on every new name is inserted as it
        // is checked, so set and object stay in step.
        if (frame.keys.empty() && object.size() < SEARCHED_KEYS) {
            for (const auto& member : object)
                if (member.first == name) return true;
            return false;
        }
        if (frame.keys.empty())
            for (const auto& member : object) frame.keys.insert(member.first);
        return !frame.keys.insert(name).second;
    }

    // The place of the value about to arrive. It has to be asked for before that value's own frame
    // is pushed, since it looks at the parent on top of the stack.
    Place nextPlace() const {
        if (frames.empty()) return Place::Root;
        const Frame& parent = frames.back();
        return placeOf(parent.place, parent.container->is_array() ? std::string() : slotName);
    }
    std::string nextName() const {
        if (frames.empty()) return "root";
        return frames.back().container->is_array() ? "[]" : slotName;
    }
    // True only when the next value is a direct member of the map, with root, gameplay part and
    // map as the three open frames. Values deeper inside a construction see a taller stack and are
    // placed by `put` as usual.
    bool inConstructionMap() const {
        return !frames.empty() && frames.back().place == Place::ConstructionMap && frames.size() == 3 &&
               frames[1].place == Place::Gameplay;
    }

    bool open(Json&& empty) {
        const Place place = nextPlace();
        // A repeated gameplay part replaces the whole earlier one, so its constructions are
        // dropped even if the new part has no map.
        if (place == Place::Gameplay && frames.size() == 1) constructions.clear();
        Json* container = nullptr;
        // A construction is built in `building`, apart from the root document, and the next one
        // reuses it. The map's own object in the document therefore stays empty.
        if (inConstructionMap()) {
            building = std::move(empty);
            container = &building;
        } else {
            container = put(std::move(empty));
        }
        frames.push_back(Frame{container, nextName(), place, {}});
        return true;
    }
    bool close() {
        // Popped first, so that the check below sees the parent. When a construction ends, the map
        // is on top again and the record is taken; when an object inside a construction ends, the
        // construction is on top and nothing happens.
        frames.pop_back();
        if (inConstructionMap()) takeConstruction(building);
        return true;
    }
    void takeConstruction(const Json& json) {
        // Checked before converting, so a limit of 2 refuses at the third record without reading
        // the rest of the text. The exception passes through the parser to fromJsonText.
        if (constructions.size() >= maxConstructions) {
            throw SaveFormatError("gameplaySave.constructionSaveDataMap: more than " +
                                  std::to_string(maxConstructions) +
                                  " constructions, more than the game can hold");
        }
        // For an object, key() has made constructionKey unique within the map, so no earlier
        // record is overwritten. A refusal names the stored key, such as "7#2".
        constructions.insertOrAssign(
            constructionKey,
            constructionFromJson(
                json, std::string(GAMEPLAY_SAVE) + "." + CONSTRUCTION_SAVE_DATA_MAP + "." + constructionKey));
    }

    // Where the next value goes; containers on the stack stay put while their children grow.
    Json* put(Json&& value) {
        if (frames.empty()) {
            root = std::move(value);
            return &root;
        }
        // This includes null: unlike a null field, a null construction refuses the save.
        if (inConstructionMap()) {
            // A construction that is a plain value: refused as the record it should be.
            takeConstruction(value);
            // Only `open` uses the returned address, and it does not call `put` for a member of
            // the map.
            return nullptr;
        }
        Json& container = *frames.back().container;
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *slot = std::move(value);
        return slot;
    }
    // The root frame is left out, giving for example
    // "gameplaySave.constructionSaveDataMap.7.level".
    std::string pathOf(const std::string& name) const {
        std::string path;
        for (std::size_t i = 1; i < frames.size(); ++i) path += frames[i].name + ".";
        return path + name;
    }

    std::size_t maxConstructions;
    std::vector<Frame> frames;
    // The member value that the last key made room for; `put` fills it.
    Json* slot = nullptr;
    std::string slotName;
    // The key to store the current construction under, which differs from slotName when the key
    // was repeated.
    std::string constructionKey;
    // The construction record being read.
    Json building;
};

// Appends members known to be new to the object, without its linear search.
void append(Json& object, std::string name, Json value) {
    // Nothing checks for a duplicate here, so the caller must know the name is new, or the text
    // would hold the member twice.
    object.get_ref<Json::object_t&>().Container::emplace_back(std::move(name), std::move(value));
}

void appendUnknown(Json& object, const UnknownMembers& members) {
    for (const auto& [name, text] : members) append(object, name, Json::parse(text));
}

// The members of `object` that are not in `known`, as they were read.
UnknownMembers unknownOf(const Json& object, std::initializer_list<const char*> known) {
    UnknownMembers members;
    for (const auto& [name, value] : object.items()) {
        // Kept as compact text, which appendUnknown parses again on writing. Nested objects and
        // arrays are kept whole this way.
        if (!isOneOf(name, known))
            members.emplace_back(name, value.dump(-1, ' ', false, Json::error_handler_t::strict));
    }
    return members;
}

Json toJson(const ConstructionSaveData& record) {
    Json json = Json::object();
    // The order of the calls is the order of the members in the file.
    append(json, "prototypeId", record.prototypeId);
    append(json, "level", record.level);
    append(json, "workingLevel", record.workingLevel);
    append(json, "proficiency", record.proficiency);
    if (record.position) {
        Json position = Json::object();
        append(position, "x", record.position->x);
        append(position, "y", record.position->y);
        // These extras belong to the position object, so they are written only when there is a
        // position.
        appendUnknown(position, record.unknownPositionMembers);
        append(json, "position", std::move(position));
    } else {
        append(json, "position", nullptr);
    }
    appendUnknown(json, record.unknownMembers);
    return json;
}

Json toJson(const OrderedSet<std::string>& set) {
    Json json = Json::array();
    for (const std::string& id : set) json.push_back(id);
    return json;
}

Json toJson(const GameplaySaveData& save) {
    Json json = Json::object();
    append(json, "stageId", save.stageId ? Json(*save.stageId) : Json(nullptr));
    Json resources = Json::object();
    for (const auto& [id, amount] : save.ownResoueces) append(resources, id, amount);
    append(json, "ownResoueces", std::move(resources));
    append(json, "unlockedResourceTypes", toJson(save.unlockedResourceTypes));
    Json constructions = Json::object();
    // Reserving once avoids moving all earlier records each time the underlying vector would grow.
    constructions.get_ref<Json::object_t&>().reserve(save.constructionSaveDataMap.size());
    for (const auto& [id, record] : save.constructionSaveDataMap) append(constructions, id, toJson(record));
    append(json, CONSTRUCTION_SAVE_DATA_MAP, std::move(constructions));
    append(json, "unlockedAchievementIds", toJson(save.unlockedAchievementIds));
    appendUnknown(json, save.unknownMembers);
    return json;
}

Json toJson(const SystemSettingSaveData& save) {
    Json json = Json::object();
    // The enumerator's number is what the file holds and what systemFromJson casts back, so
    // renumbering Language would change the meaning of existing saves.
    append(json, "language", static_cast<int32_t>(save.language));
    appendUnknown(json, save.unknownMembers);
    return json;
}

// Messages begin with the path, for example "gameplaySave.stageId: expected a string".
[[noreturn]] void refuse(const std::string& path, const std::string& what) {
    throw SaveFormatError(path + ": " + what);
}

// The member, or null when it is missing or null: both leave the field empty.
const Json* member(const Json& object, const char* name) {
    // The returned pointer looks into `object` and is good only while that object lives unchanged.
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

const Json& requireObject(const Json& json, const std::string& path) {
    if (!json.is_object()) refuse(path, "expected an object");
    return json;
}

int64_t readInteger(const Json& json, const std::string& path, int64_t min, int64_t max) {
    // A float that reaches this point did not convert to a 64-bit integer. "1e30" has no fraction
    // and is reported as out of range; "2.5" is reported as not an integer.
    if (json.is_number_float()) {
        const double value = json.get<double>();
        refuse(path, std::trunc(value) == value ? "integer out of range" : "expected an integer");
    }
    if (!json.is_number_integer()) refuse(path, "expected an integer");
    // Must come before the signed read: 18446744073709551615 would turn into -1 there and pass a
    // range that allows negatives. The cast of `max` relies on it not being negative.
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(max)) {
        refuse(path, "integer out of range");
    }
    const int64_t value = json.get<int64_t>();
    if (value < min || value > max) refuse(path, "integer out of range");
    return value;
}

int32_t readInt32(const Json& json, const std::string& path) {
    // The range is checked before narrowing, so 3000000000 is refused rather than wrapped.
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
    // Elements do not go through `member`, so a null in the list is refused. The index appears in
    // the message, as in "gameplaySave.unlockedAchievementIds[3]".
    for (std::size_t i = 0; i < json.size(); ++i)
        set.insert(readString(json[i], path + "[" + std::to_string(i) + "]"));
    return set;
}

ConstructionSaveData constructionFromJson(const Json& json, const std::string& path) {
    requireObject(json, path);
    // A field that is missing or null keeps the default that the record type gives it; a field of
    // the wrong type refuses the whole save.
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
        // An empty position object still counts as a position, with the default coordinates of
        // GridPosition.
        GridPosition at;
        if (const Json* v = member(*position, "x")) at.x = readInt32(*v, path + ".position.x");
        if (const Json* v = member(*position, "y")) at.y = readInt32(*v, path + ".position.y");
        record.position = at;
        record.unknownPositionMembers = unknownOf(*position, {"x", "y"});
    }
    // Must list every member read above. One left out would be kept as unknown too and then
    // written twice.
    record.unknownMembers =
        unknownOf(json, {"prototypeId", "level", "workingLevel", "proficiency", "position"});
    return record;
}

GameplaySaveData gameplayFromJson(const Json& json, const std::string& path,
                                  OrderedMap<std::string, ConstructionSaveData>& constructions) {
    requireObject(json, path);
    GameplaySaveData save;
    if (const Json* v = member(json, "stageId")) save.stageId = readString(*v, path + ".stageId");
    if (const Json* v = member(json, "ownResoueces")) {
        requireObject(*v, path + ".ownResoueces");
        // Any id is accepted, but each amount must be an integer within 64 bits; a null amount is
        // refused.
        for (const auto& [id, amount] : v->items()) {
            save.ownResoueces.insertOrAssign(
                id, readInteger(amount, path + ".ownResoueces." + id, std::numeric_limits<int64_t>::min(),
                                std::numeric_limits<int64_t>::max()));
        }
    }
    if (const Json* v = member(json, "unlockedResourceTypes")) {
        save.unlockedResourceTypes = readStringSet(*v, path + ".unlockedResourceTypes");
    }
    // Its records were taken while reading (SaveDocumentBuilder); the object stands here empty.
    if (const Json* v = member(json, CONSTRUCTION_SAVE_DATA_MAP)) {
        requireObject(*v, path + "." + CONSTRUCTION_SAVE_DATA_MAP);
        // The builder's records are moved out, so `constructions` is not to be used afterwards. If
        // the map is missing or null, the save's map stays empty.
        save.constructionSaveDataMap = std::move(constructions);
    }
    if (const Json* v = member(json, "unlockedAchievementIds")) {
        save.unlockedAchievementIds = readStringSet(*v, path + ".unlockedAchievementIds");
    }
    save.unknownMembers = unknownOf(json, {"stageId", "ownResoueces", "unlockedResourceTypes",
                                           CONSTRUCTION_SAVE_DATA_MAP, "unlockedAchievementIds"});
    return save;
}

SystemSettingSaveData systemFromJson(const Json& json, const std::string& path,
                                     const std::vector<Language>& languages) {
    // Whatever is thrown from here on costs only the system part, since fromJsonText turns it into
    // a repair line.
    requireObject(json, path);
    SystemSettingSaveData save;
    if (const Json* v = member(json, "language")) {
        const int32_t language = readInt32(*v, path + ".language");
        // Checked against the caller's list before the number is accepted as a Language. A missing
        // language skips the check and keeps the default.
        if (std::find(languages.begin(), languages.end(), static_cast<Language>(language)) ==
            languages.end()) {
            refuse(path + ".language", "unknown language " + std::to_string(language));
        }
        save.language = static_cast<Language>(language);
    }
    save.unknownMembers = unknownOf(json, {"language"});
    return save;
}

}  // namespace

std::string SaveRecordJson::toJsonText(const PairRootSaveParts& parts) {
    Json root = Json::object();
    // An absent part is written as null, which `member` reads back as absent.
    append(root, GAMEPLAY_SAVE, parts.gameplaySave ? toJson(*parts.gameplaySave) : Json(nullptr));
    append(root, SYSTEM_SETTING_SAVE_DATA,
           parts.systemSettingSaveData ? toJson(*parts.systemSettingSaveData) : Json(nullptr));
    appendUnknown(root, parts.unknownMembers);
    // Strict: an id that is not UTF-8 fails the write instead of being saved altered.
    return root.dump(2, ' ', false, Json::error_handler_t::strict);
}

PairRootSaveParts SaveRecordJson::fromJsonText(std::string_view text, std::size_t maxConstructions,
                                               const std::vector<Language>& languages) {
    SaveDocumentBuilder document(maxConstructions);
    try {
        // The builder does not throw on bad syntax: its parse_error stores the message and returns
        // false, which ends up here.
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
    parts.unknownMembers = unknownOf(root, {GAMEPLAY_SAVE, SYSTEM_SETTING_SAVE_DATA});
    parts.repairs = std::move(document.repairs);
    parts.repeatedConstructionKeys = std::move(document.repeatedConstructionKeys);
    try {
        // A missing or null gameplay part is no error here; the field stays empty and the caller
        // decides what that means.
        if (const Json* v = member(root, GAMEPLAY_SAVE))
            parts.gameplaySave = gameplayFromJson(*v, GAMEPLAY_SAVE, document.constructions);
    } catch (const SaveFormatError&) {
        throw;
    } catch (const std::exception& e) {
        throw SaveFormatError(std::string("not a save record: ") + e.what());
    }
    if (const Json* v = member(root, SYSTEM_SETTING_SAVE_DATA)) {
        // The assignment is not reached when reading throws, so the part stays empty. With a
        // language 7 that is not in `languages`, the line reads "systemSettingSaveData.language:
        // unknown language 7; the starter settings are used".
        try {
            parts.systemSettingSaveData = systemFromJson(*v, SYSTEM_SETTING_SAVE_DATA, languages);
        } catch (const std::exception& e) {
            parts.repairs.push_back(std::string(e.what()) + "; the starter settings are used");
        }
    }
    return parts;
}
