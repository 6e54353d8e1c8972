#pragma once

#include "enginecore/controls/FixedConstructionControlBoardVM.h"

// The demo's list of running constructions: the player's own first, then dirt, then rubbish, each
// group in running order, so a construction just built shows among the board's ten nodes.
class FrameworkDemoConstructionBoard
    : public engine::Clonable<FrameworkDemoConstructionBoard, FixedConstructionControlBoardVM> {
protected:
    ConstructionList filterConstructions(ConstructionList constructions) override;
};
