#pragma once

#include <utility>

#include "engine/scene/Component.h"

// A scene component that carries one content object for whoever put it there. Abstract: a concrete
// container names its content type by deriving.
template <class T_CONTENT>
class ContainerComponent : public engine::Component {
public:
    const T_CONTENT& Content() const { return _content; }
    T_CONTENT& Content() { return _content; }
    void setContent(T_CONTENT content) { _content = std::move(content); }

protected:
    ContainerComponent() = default;
    ContainerComponent(const ContainerComponent&) = default;

private:
    T_CONTENT _content{};
};
