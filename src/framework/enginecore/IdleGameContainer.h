#pragma once

#include <functional>
#include <memory>

// Holds the one game of a run and builds it on first use. The program owns the container and hands
// it to the screens it creates, so every screen of a run reaches the same game and each test can run
// its own.
template <class T_GAME>
class IdleGameContainer {
public:
    using GameFactory = std::function<std::unique_ptr<T_GAME>()>;

    explicit IdleGameContainer(GameFactory factory) : factory(std::move(factory)) {}

    // The game, constructed and then created (stages 1 to 3) on the first call. It is stored before
    // the stages run, so a fetch made meanwhile returns the same, partly built game.
    T_GAME& Game() {
        if (!game) {
            game = factory();
            game->create();
        }
        return *game;
    }
    bool hasGame() const { return game != nullptr; }

private:
    GameFactory factory;
    std::unique_ptr<T_GAME> game;
};
