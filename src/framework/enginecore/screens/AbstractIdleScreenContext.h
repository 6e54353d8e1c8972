#pragma once

// A holder of screen-side state built after the game exists: it keeps the game and sets itself up
// when its owner calls lazyInit.
template <class T_GAME, class T_SAVE>
class AbstractIdleScreenContext {
public:
    virtual ~AbstractIdleScreenContext() = default;
    AbstractIdleScreenContext(const AbstractIdleScreenContext&) = delete;
    AbstractIdleScreenContext& operator=(const AbstractIdleScreenContext&) = delete;

    virtual void lazyInit() = 0;

protected:
    explicit AbstractIdleScreenContext(T_GAME& game) : game(&game) {}

    T_GAME* game;
};
