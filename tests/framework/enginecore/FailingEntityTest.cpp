/*
 * Steps a falling entity by hand, without a scene, and checks its two rules: how many frames it
 * stays hidden and at which height it asks to be removed. The first reading comes after the step
 * done at creation, so each expected list holds one entry more than the display frames asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enginecore/entities/FailingEntity.h"

namespace {

// As the factory makes it: initialised, then one frame step at creation; then one per display frame.
std::vector<bool> hiddenAfterCreationAndFrames(int hidenFrameCount, int frames) {
    FailingEntity entity;
    entity.postTemplateInitialization(0, hidenFrameCount);
    entity.frameLogic();
    std::vector<bool> flags{entity.hiden};
    for (int i = 0; i < frames; ++i) {
        entity.frameLogic();
        flags.push_back(entity.hiden);
    }
    return flags;
}

// n hidden frames give n hidden readings: with 2, the creation step and the first display step
// read true, and the next step shows the entity.
TEST(FailingEntityTest, HiddenForItsFramesThenShown) {
    EXPECT_EQ(hiddenAfterCreationAndFrames(2, 3), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(hiddenAfterCreationAndFrames(1, 2), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(hiddenAfterCreationAndFrames(0, 2), (std::vector<bool>{false, false, false}));
}

TEST(FailingEntityTest, NeverHiddenWithoutHiddenFrames) {
    FailingEntity entity;
    entity.postTemplateInitialization(0, 0);
    EXPECT_FALSE(entity.hiden);
    entity.postTemplateInitialization(0, -3);
    EXPECT_FALSE(entity.hiden);
}

TEST(FailingEntityTest, RemovedAtOrBelowItsRemovalHeight) {
    FailingEntity entity;
    entity.postTemplateInitialization(-40, 0);
    entity.y = -39.5f;
    EXPECT_FALSE(entity.checkRemove());
    // Reaching the height exactly already counts.
    entity.y = -40.0f;
    EXPECT_TRUE(entity.checkRemove());
    GameEntity plain;
    plain.y = -1000.0f;
    EXPECT_FALSE(plain.checkRemove());
}

}  // namespace
