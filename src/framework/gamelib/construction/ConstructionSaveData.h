/*
 * Keeps one construction's kind, levels, proficiency and cell as a plain value. A record is filled
 * through a constructor or through the chained setters of the builder, ending in build(). Nothing
 * here checks ranges, so callers must supply levels that fit each other.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamelib/grid/GridPosition.h"
#include "gamelib/save/UnknownMembers.h"

// A construction's persistent state; also its record in the save file.
struct ConstructionSaveData {
    class Builder;

    ConstructionSaveData() = default;
    explicit ConstructionSaveData(std::string prototypeId) : prototypeId(std::move(prototypeId)) {}
    ConstructionSaveData(std::string prototypeId, int32_t level, int32_t workingLevel, int32_t proficiency,
                         std::optional<GridPosition> position)
        : prototypeId(std::move(prototypeId)),
          level(level),
          workingLevel(workingLevel),
          proficiency(proficiency),
          position(position) {}

    // Only declared here because Builder is still an incomplete type; the body follows the Builder
    // class.
    static Builder builder();
    // Compares every field, so records that differ only in their unknown members are unequal.
    bool operator==(const ConstructionSaveData&) const = default;

    std::string prototypeId;
    int32_t level = 0;
    int32_t workingLevel = 0;
    int32_t proficiency = 0;
    // None when no cell was given, as when build() runs without a call to position().
    std::optional<GridPosition> position;
    // What a newer version wrote into the record and into its position; kept for it.
    UnknownMembers unknownMembers;
    UnknownMembers unknownPositionMembers;
};

class ConstructionSaveData::Builder {
public:
    Builder& prototypeId(std::string value) {
        _prototypeId = std::move(value);
        return *this;
    }
    Builder& level(int32_t value) {
        _level = value;
        return *this;
    }
    Builder& workingLevel(int32_t value) {
        _workingLevel = value;
        return *this;
    }
    Builder& proficiency(int32_t value) {
        _proficiency = value;
        return *this;
    }
    Builder& position(GridPosition value) {
        _position = value;
        return *this;
    }
    // Copies the fields instead of moving them, so one builder can make several records. Both
    // unknown-member fields of the result stay default.
    ConstructionSaveData build() const {
        return ConstructionSaveData(_prototypeId, _level, _workingLevel, _proficiency, _position);
    }

    std::string _prototypeId;
    int32_t _level = 0;
    int32_t _workingLevel = 0;
    int32_t _proficiency = 0;
    std::optional<GridPosition> _position;
};

inline ConstructionSaveData::Builder ConstructionSaveData::builder() {
    return Builder();
}
