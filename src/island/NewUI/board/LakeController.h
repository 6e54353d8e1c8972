#pragma once

#include <string_view>

#include "NewUI/board/SurroundingsController.h"

namespace NewUI {

// The lake's board: the forests and factories around it and the water it has left. No buttons.
class LakeController : public SurroundingsController {
public:
    static constexpr std::string_view FACTORY_COUNT_NAME = "factoryCount";
    static constexpr std::string_view FACTORY_CAPTION_NAME = "factoryCaption";

    void BoardUpdate() override;
    void findElements() override;

    engine::Text* factoryCount = nullptr;

protected:
    void onModelChanged() override;

private:
    engine::Text* factoryCaption = nullptr;
};

}  // namespace NewUI
