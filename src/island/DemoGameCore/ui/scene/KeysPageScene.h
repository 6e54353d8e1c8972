#pragma once

#include <string>

namespace engine {
class ObjectBuilder;
class Resources;
}  // namespace engine

// The keys page (a KeysPage) and the access page (an AccessPage), the size of the settings page and
// shown in its place, in the menu and in the play scene. Both start hidden.
void buildKeysPage(engine::ObjectBuilder& parent, engine::Resources& resources, const std::string& name);
void buildAccessPage(engine::ObjectBuilder& parent, engine::Resources& resources, const std::string& name);
