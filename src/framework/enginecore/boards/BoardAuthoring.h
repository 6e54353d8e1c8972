#pragma once

#include "engine/render/Sprite.h"
#include "enginecore/TextButton.h"

namespace engine {
class ObjectBuilder;
}

// Sprites the framework boards are authored with before their owners set their backgrounds.
struct BoardArt {
    engine::SpritePtr panel;
    engine::SpritePtr button;
    // The component of the boards' text buttons.
    TextButtonMaker textButton = addTextButton;
};

// A "background" child covering the board with the panel sprite.
void buildBoardBackground(engine::ObjectBuilder& board, const BoardArt& art);

// Each fills the given board object with the children its component looks up, then adds the component.
// Rows are copied from templates under "_templates", which stays inactive.
void buildPopupInfoBoard(engine::ObjectBuilder& board, const BoardArt& art);
void buildStorageInfoBoard(engine::ObjectBuilder& board, const BoardArt& art);
void buildAchievementMaskBoard(engine::ObjectBuilder& board, const BoardArt& art);
void buildNotificationMaskBoard(engine::ObjectBuilder& board, const BoardArt& art);
