/*
 * Wraps one JSON object so that settings can be read and written by member name without the JSON
 * type showing in the interface. Text enters through parse, the typed reads check a member's kind
 * before touching the target, the setters replace whole members, and text() turns the result back
 * into a file's content. Together, without() and update() let a caller carry over members it does
 * not know while writing its own.
 */
#include "gamelib/save/file/SettingsMembers.h"

#include <cmath>
#include <nlohmann/json.hpp>

using nlohmann::json;

// Starts as an empty object rather than JSON null, so a new instance can be searched and written
// out at once.
struct SettingsMembers::Object {
    json value = json::object();
};

SettingsMembers::SettingsMembers() : object(std::make_unique<Object>()) {}
// Defined here, where Object is complete, because unique_ptr needs the full type to delete it. A
// moved-from instance holds no Object and may only be assigned to or destroyed.
SettingsMembers::~SettingsMembers() = default;
SettingsMembers::SettingsMembers(SettingsMembers&&) noexcept = default;
SettingsMembers& SettingsMembers::operator=(SettingsMembers&&) noexcept = default;

std::unique_ptr<SettingsMembers> SettingsMembers::parse(const std::string& text) {
    // With exceptions turned off, damaged text yields a discarded value, which is not an object
    // either, so the one check below refuses both bad syntax and a valid array or number.
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return nullptr;
    auto members = std::make_unique<SettingsMembers>();
    members->object->value = std::move(root);
    return members;
}

namespace {

// The pointer leads into `root` and lasts only until that member is changed or erased. A member
// holding JSON null still counts as present, so the typed reads report it as the wrong kind.
const json* member(const json& root, std::string_view name) {
    const auto it = root.find(std::string(name));
    return it == root.end() ? nullptr : &*it;
}

}  // namespace

bool SettingsMembers::has(std::string_view name) const {
    return member(object->value, name) != nullptr;
}

bool SettingsMembers::readFlag(std::string_view name, bool& target) const {
    const json* value = member(object->value, name);
    if (value == nullptr) return true;
    if (!value->is_boolean()) return false;
    target = value->get<bool>();
    return true;
}

bool SettingsMembers::readInteger(std::string_view name, int64_t& target) const {
    const json* value = member(object->value, name);
    if (value == nullptr) return true;
    // Accepts signed and unsigned integers but not 3.0, which JSON parsing stores as a float.
    if (!value->is_number_integer()) return false;
    target = value->get<int64_t>();
    return true;
}

bool SettingsMembers::readFraction(std::string_view name, float& target) const {
    const json* value = member(object->value, name);
    if (value == nullptr) return true;
    if (!value->is_number()) return false;
    const double number = value->get<double>();
    // A whole 0 or 1 passes as well, since is_number covers integers.
    if (!(number >= 0.0 && number <= 1.0)) return false;
    target = static_cast<float>(number);
    return true;
}

bool SettingsMembers::readText(std::string_view name, std::string& target) const {
    const json* value = member(object->value, name);
    if (value == nullptr) return true;
    if (!value->is_string()) return false;
    target = value->get<std::string>();
    return true;
}

bool SettingsMembers::readChoice(std::string_view name, const std::vector<std::string_view>& options,
                                 std::size_t& target) const {
    std::string text;
    if (!readText(name, text)) return false;
    // readText also succeeds for an absent member and leaves `text` empty; this check keeps that
    // from being looked up among the options and reported as damage.
    if (!has(name)) return true;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == text) {
            target = i;
            return true;
        }
    }
    return false;
}

bool SettingsMembers::readTexts(std::string_view name,
                                std::vector<std::pair<std::string, std::string>>& target) const {
    const json* value = member(object->value, name);
    if (value == nullptr) return true;
    if (!value->is_object()) return false;
    // Pairs are appended without clearing the target. From {"a":"x","b":""} the pair a/x is added
    // and the result is false, so a caller can use what was kept and still know of the damage.
    bool clean = true;
    for (const auto& [key, text] : value->items()) {
        if (!text.is_string() || text.get<std::string>().empty()) {
            clean = false;
            continue;
        }
        target.emplace_back(key, text.get<std::string>());
    }
    return clean;
}

void SettingsMembers::setFlag(std::string_view name, bool value) {
    object->value[std::string(name)] = value;
}

void SettingsMembers::setInteger(std::string_view name, int64_t value) {
    object->value[std::string(name)] = value;
}

void SettingsMembers::setFraction(std::string_view name, float value) {
    // Widened to double, 0.6f is about 0.60000002; times 10000 it rounds to 6000, and dividing
    // gives the double that prints as 0.6.
    object->value[std::string(name)] = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
}

void SettingsMembers::setText(std::string_view name, std::string value) {
    object->value[std::string(name)] = std::move(value);
}

void SettingsMembers::setTexts(std::string_view name,
                               const std::vector<std::pair<std::string, std::string>>& value) {
    // Built afresh, so texts stored earlier under this name are dropped; when a key occurs twice
    // the later text wins.
    json texts = json::object();
    for (const auto& [key, text] : value) texts[key] = text;
    object->value[std::string(name)] = std::move(texts);
}

SettingsMembers SettingsMembers::without(const std::vector<std::string>& names) const {
    SettingsMembers rest;
    rest.object->value = object->value;
    // Erasing a name that is not there does nothing, so callers may list every member they know.
    for (const std::string& name : names) rest.object->value.erase(name);
    return rest;
}

void SettingsMembers::update(const SettingsMembers& other) {
    // Works on the top level only: a nested object from `other` replaces the one here instead of
    // being merged, and members found only here stay.
    object->value.update(other.object->value);
}

std::string SettingsMembers::text() const {
    // dump throws on strings that are not valid UTF-8, so the texts set must be UTF-8.
    return object->value.dump(2) + "\n";
}
