#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "gamelib/context/Language.h"

namespace engine {
class Resources;
class ObjectBuilder;
}  // namespace engine

// The menu's progress board while the time away is caught up: "Catching up {time}…" over a bar.
class CatchUpBoard : public engine::Component {
public:
    static constexpr const char* NAME = "catchUpBoard";
    static constexpr const char* TEXT = "board/text";
    static constexpr const char* BAR_FILL = "board/bar/fill";

    static void build(engine::ObjectBuilder& popupRoot, engine::Resources& resources);

    void show(Language language, int64_t awaySeconds);
    // Share done, 0 to 1.
    void setProgress(float fraction);
    // How often the bar was moved since it was shown.
    int64_t updates() const { return updates_; }

private:
    int64_t updates_ = 0;
};
