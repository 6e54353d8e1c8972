#pragma once

class IdleGameplayContext;

// The greedy player of the simulator: uses only what the boards offer a player. Its rule is
// written out in the simulator's --help.
class GreedyPolicy {
public:
    explicit GreedyPolicy(IdleGameplayContext& context) : context(&context) {}
    // One round of actions between two logic frames.
    void act();

private:
    IdleGameplayContext* context;
};
