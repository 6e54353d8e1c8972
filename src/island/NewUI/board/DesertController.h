#pragma once

#include "NewUI/board/SurroundingsController.h"

namespace NewUI {

// The desert's board: the forests around it and its reclamation. No buttons.
class DesertController : public SurroundingsController {
public:
    void BoardUpdate() override;

protected:
    void onModelChanged() override;
};

}  // namespace NewUI
