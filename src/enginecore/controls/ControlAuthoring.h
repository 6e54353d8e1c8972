#pragma once

#include "enginecore/boards/BoardAuthoring.h"

namespace engine {
class ObjectBuilder;
}

// Each fills the given board object with the children its component looks up, then adds the component.
// Nodes are copied from templates under "_templates", which stays inactive.
void buildConstructionControlBoard(engine::ObjectBuilder& board, const BoardArt& art);
// The same children without the component, for a board of a class of its own.
void buildConstructionControlBoardChildren(engine::ObjectBuilder& board, const BoardArt& art);
void buildConstructionPrototypeControlBoard(engine::ObjectBuilder& board, const BoardArt& art);
void buildGameAreaControlBoard(engine::ObjectBuilder& board, const BoardArt& art);
