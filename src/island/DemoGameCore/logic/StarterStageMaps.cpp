/*
 * Supplies the starting islands of three stages as text drawings, one function per stage. Each
 * function builds its map on the first call and returns a reference to that same constant object
 * afterwards, so callers may keep the reference. The character at index c of row r stands for the
 * cell x = leftX + c, y = topY - r, which means that adding or dropping a character shifts the
 * rest of its row.
 */
#include "DemoGameCore/logic/StarterStageMaps.h"

#include "DemoGameCore/logic/Identifiers.h"

// x runs from -5 to 6 in every row.
const StarterStageMap& StarterStageMaps::stage1() {
    // The values fill StarterStageMap in member order, so the two numbers are topY and then leftX;
    // swapping them would still compile. In the row for y = 1 the L has index 6, which puts that
    // lake at x = -5 + 6 = 1.
    static const StarterStageMap map{StageId::STAGE_1,
                                     4,
                                     -5,
                                     {
                                         "....RRRR....",  // y = 4
                                         "..RRRRSRRRR.",  // y = 3
                                         ".RRSRDDRSRR.",  // y = 2
                                         ".RRDDRLRDDRR",  // y = 1
                                         "RSDSDDDDSDSR",  // y = 0
                                         ".RRDDRLRDDRR",  // y = -1
                                         ".RRSRDDRSRR.",  // y = -2
                                         "..RRRRSRRRR.",  // y = -3
                                         "....RRRR....",  // y = -4
                                     },
                                     "DLSR"};
    return map;
}

const StarterStageMap& StarterStageMaps::stage2() {
    // Unlike the other two stages this one has eight rows and ends at y = -3, so it is not
    // mirrored about y = 0. Its kinds are added with rubbish before lakes and desert last.
    static const StarterStageMap map{StageId::STAGE_2,
                                     4,
                                     -5,
                                     {
                                         "RRR..R..RRR.",  // y = 4
                                         "RDDR.RR.RDDR",  // y = 3
                                         "RLR.RDR.RLR.",  // y = 2
                                         ".RR.RDDR.RR.",  // y = 1
                                         "...RDLDR....",  // y = 0
                                         "...RDDDDR...",  // y = -1
                                         "..RSRSRSR...",  // y = -2
                                         "..RRRRRRRR..",  // y = -3
                                     },
                                     "DRLS"};
    return map;
}

const StarterStageMap& StarterStageMaps::stage3() {
    // The rows mirror each other about y = 0, so a change above the middle needs the same change
    // below it to keep the shape.
    static const StarterStageMap map{StageId::STAGE_3,
                                     4,
                                     -5,
                                     {
                                         "....RRR.....",  // y = 4
                                         ".RR.RRRRDDR.",  // y = 3
                                         "RRRRRSRDLDR.",  // y = 2
                                         "R.RRSDDDDD.R",  // y = 1
                                         ".RSRDLDLD...",  // y = 0
                                         "R.RRSDDDDD.R",  // y = -1
                                         "RRRRRSRDLDR.",  // y = -2
                                         ".RR.RRRRDDR.",  // y = -3
                                         "....RRR.....",  // y = -4
                                     },
                                     "DRLS"};
    return map;
}
