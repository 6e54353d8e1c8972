/*
 * Callback interfaces for a logic frame, a change of game area and the start of a game, with
 * virtual destructors so that listeners can be deleted through them.
 */
#pragma once

#include <optional>
#include <string>

class ILogicFrameListener {
public:
    virtual ~ILogicFrameListener() = default;
    virtual void onLogicFrame() = 0;
};

class IGameAreaChangeListener {
public:
    virtual ~IGameAreaChangeListener() = default;
    // last is none before the first change.
    virtual void onGameAreaChange(const std::optional<std::string>& last, const std::string& current) = 0;
};

class IGameStartListener {
public:
    virtual ~IGameStartListener() = default;
    virtual void onGameStart() = 0;
};
