#pragma once

#include <cstdint>
#include <optional>

class AbstractAchievement;

// How far an achievement's condition is: what the island has now and what the condition asks for.
struct QuestProgress {
    int64_t done = 0;
    int64_t goal = 0;
    bool operator==(const QuestProgress&) const = default;
};

// The progress of an island achievement that asks for one count (constructions of a kind, or an
// amount of one resource); none for other achievements, for several counts, or before the
// achievement joined a game.
std::optional<QuestProgress> questProgress(const AbstractAchievement& achievement);
