#pragma once

#include <string>

// The simple name of a type, as used for log tags.
class TypeTag {
public:
    explicit TypeTag(std::string name) : name(std::move(name)) {}
    const std::string& getSimpleName() const { return name; }

private:
    std::string name;
};
