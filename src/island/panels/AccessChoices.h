#pragma once

// What the player chooses for reading and watching the game (the access page). Panels that follow
// them keep a pointer to the game's copy, which lives as long as the game.
struct AccessChoices {
    // 100, 125 or 150: the quest panel, the notices, the tooltips and the boards drawn larger.
    int textSizePercent = 100;
    // The carbon stage, unaffordable costs and the bars' states also told by shape or word.
    bool colourBlindSafe = false;
    // Camera glides, fades and bobbing become cuts and stillness.
    bool reducedMotion = false;

    float textScale() const { return static_cast<float>(textSizePercent) / 100.0f; }
    bool operator==(const AccessChoices&) const = default;
};
