#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamelib/save/UnknownMembers.h"

// Fields of a game's own in the gameplay part of its save, beside the framework's members: each a
// name with a whole number or a text. They travel among the members the framework does not know
// (GameplaySaveData::unknownMembers), so the save file's own members never change, every field a
// newer version wrote stays, and a game without fields writes its file exactly as before.
class GameFields {
public:
    std::optional<int64_t> integer(const std::string& name) const;
    std::optional<std::string> text(const std::string& name) const;
    // A name of the framework's own members ("stageId", "ownResoueces", ...) or an empty one is refused
    // (std::invalid_argument).
    void setInteger(const std::string& name, int64_t value);
    void setText(const std::string& name, const std::string& value);
    bool empty() const { return members.empty(); }

    // Takes every member the record does not know, the game's and any other.
    void readFrom(const UnknownMembers& unknown) { members = unknown; }
    // The fields into the record's unknown members: a field of the same name is replaced where it
    // stands, the others follow in the order they were set.
    void writeInto(UnknownMembers& unknown) const;

    // A JSON string literal of the text (quotes, backslashes and control characters escaped); and
    // back, nothing when the literal is not one.
    static std::string quoted(const std::string& text);
    static std::optional<std::string> unquoted(const std::string& literal);

private:
    void set(const std::string& name, std::string json);

    UnknownMembers members;
};
