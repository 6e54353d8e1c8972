#pragma once

#include <cstdint>
#include <ostream>

class IdleGameplayContext;

// The simulator's table: one row per report, fixed-width columns.
struct SimReport {
    static void header(std::ostream& out);
    static void row(std::ostream& out, int64_t seconds, const IdleGameplayContext& context);
    static void unlockedList(std::ostream& out, const IdleGameplayContext& context);
    // The same columns as CSV; the achievements as two columns, unlocked and total.
    static void csvHeader(std::ostream& out);
    static void csvRow(std::ostream& out, int64_t seconds, const IdleGameplayContext& context);
};
