#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Map {

// The world-placed canvas of a cell's debug label: remembers the camera it is seen through.
class CellCanvas : public engine::Clonable<CellCanvas> {
public:
    engine::Camera* worldCamera = nullptr;
};

// The text of a cell's debug label. It only holds the text: the engine has no text drawing yet, so
// the label shows once the UI layer's text component takes its place.
class CellLabel : public engine::Clonable<CellLabel> {
public:
    std::string text;
};

}  // namespace Map
