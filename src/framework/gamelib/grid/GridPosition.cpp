/*
 * Writes a cell address as text, column first: x 3 and y -1 give "(3,-1)".
 */
#include "gamelib/grid/GridPosition.h"

#include "gamelib/portable/PortableFeatures.h"

std::string GridPosition::toShowText() const {
    return PortableFeatures::stringFormat("({0},{1})", x, y);
}
