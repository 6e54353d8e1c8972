#pragma once

#include "engine/scene/SceneBuilder.h"
#include "enginecore/TextButton.h"

// The island's text button keeps the background the scene gave it.
class DemoTextButton : public engine::Clonable<DemoTextButton, TextButton> {
public:
    // The island's scenes make their text buttons with this.
    static void add(engine::ObjectBuilder& button) { button.with<DemoTextButton>(); }

protected:
    void postAwake() override {}
};
