/*
 * Turns resource lists into text and keeps a pack's modified amounts and their description in
 * step.
 */
#include "gamelib/resource/ResourcePack.h"

void ResourcePack::setModifiedValues(std::optional<ResourcePairs> values) {
    modifiedValues = std::move(values);
    if (modifiedValues) {
        modifiedValuesDescription = describe(*modifiedValues);
    } else {
        // Without values the text goes too, so an old description can't outlive its amounts.
        modifiedValuesDescription.reset();
    }
}

std::string ResourcePack::describe(const ResourcePairs& pairs) {
    std::string text;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) text += ", ";
        text += pairs[i].type;
        text += "x";
        text += std::to_string(pairs[i].amount);
    }
    text += "; ";
    return text;
}

std::string ResourcePack::stateText(const std::optional<ResourcePack>& pack) {
    if (!pack) return "none";
    // describe ends in "; ", so the parts join directly: "base id1x20; now id1x10; ".
    return "base " + describe(pack->baseValues) + "now " +
           (pack->modifiedValues ? describe(*pack->modifiedValues) : std::string("none"));
}
