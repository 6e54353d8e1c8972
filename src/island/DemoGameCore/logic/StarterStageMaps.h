#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The island of one stage, drawn cell by cell: D construction land, L lake, S desert,
// R rubbish, '.' no cell.
struct StarterStageMap {
    std::string stageId;
    // Rows from the top; the first row is y = topY, each next row one less.
    int32_t topY;
    // The first character of every row is x = leftX, each next one more.
    int32_t leftX;
    std::vector<std::string> rows;
    // The kinds in the order their cells are added, which is the order the constructions are
    // rebuilt in when the game starts.
    std::string kindOrder;
};

struct StarterStageMaps {
    static const StarterStageMap& stage1();
    static const StarterStageMap& stage2();
    static const StarterStageMap& stage3();
};
