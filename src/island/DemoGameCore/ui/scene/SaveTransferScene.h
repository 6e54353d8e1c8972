#pragma once

#include <string>

namespace engine {
class ObjectBuilder;
class Resources;
}  // namespace engine

// The boards of saves that travel, the same in the menu and in the play scene. `buildSaveTransferBoard`
// makes an object that stays active with a SaveTransferBoard on it (its board starts hidden);
// `buildEarlierIslandsBoard` the main menu's list of earlier islands, hidden, with an EarlierIslandsBoard.
void buildSaveTransferBoard(engine::ObjectBuilder& parent, engine::Resources& resources,
                            const std::string& name);
void buildEarlierIslandsBoard(engine::ObjectBuilder& parent, engine::Resources& resources,
                              const std::string& name);

// What they are called where the scenes put them.
inline constexpr const char* SAVE_TRANSFER_OBJECT = "SaveTransfer";
inline constexpr const char* EARLIER_ISLANDS_OBJECT = "EarlierIslands";
