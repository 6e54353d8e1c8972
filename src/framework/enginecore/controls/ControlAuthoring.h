#pragma once

#include "engine/math/Vec.h"
#include "enginecore/boards/BoardAuthoring.h"

namespace engine {
class ObjectBuilder;
}

// Each fills the given board object with the children its component looks up, then adds the component.
// Nodes are copied from templates under "_templates", which stays inactive. The construction and kind
// boards are scroll views over their nodes: more than their size holds scroll (drag or wheel).
// The boards' sizes: FIXED_NODE_NUM nodes fit, with padding around them.
engine::Vec2 constructionControlBoardSize();
engine::Vec2 constructionPrototypeControlBoardSize();

void buildConstructionControlBoard(engine::ObjectBuilder& board, const BoardArt& art);
// The same children without the component, for a board of a class of its own.
void buildConstructionControlBoardChildren(engine::ObjectBuilder& board, const BoardArt& art);
// Its nodes buy on the cell typed into their two number fields.
void buildConstructionPrototypeControlBoard(engine::ObjectBuilder& board, const BoardArt& art);
// Its nodes have no fields: they buy on the nearest free cell.
void buildFreeCellPrototypeControlBoard(engine::ObjectBuilder& board, const BoardArt& art);
void buildGameAreaControlBoard(engine::ObjectBuilder& board, const BoardArt& art);
