#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ResourcePair {
    ResourcePair(std::string type, int64_t amount) : type(std::move(type)), amount(amount) {}
    bool operator==(const ResourcePair&) const = default;

    std::string type;
    int64_t amount;
};

using ResourcePairs = std::vector<ResourcePair>;

// A cost or gain: the prototype's amounts and the amounts in force now, with their texts.
// Owners recompute modifiedValues from baseValues; checks and payments use modifiedValues.
struct ResourcePack {
    ResourcePack() = default;
    explicit ResourcePack(ResourcePairs baseValues) : baseValues(std::move(baseValues)) {}

    // Sets modifiedValues and its text together, so they never disagree.
    void setModifiedValues(std::optional<ResourcePairs> values);

    // "id1x20, id2x5; " for each pair in order; "; " for none.
    static std::string describe(const ResourcePairs& pairs);
    // The base and the modified values, or "none" without a pack: a line of a game's state.
    static std::string stateText(const std::optional<ResourcePack>& pack);

    std::optional<std::string> descriptionStart;
    ResourcePairs baseValues;
    std::optional<ResourcePairs> modifiedValues;
    std::optional<std::string> modifiedValuesDescription;
};
