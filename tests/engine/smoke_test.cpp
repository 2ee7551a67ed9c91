/*
 * Steps an engine that has no scene loaded and expects Step to return false.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

TEST(EngineSmoke, StepsWithoutScene) {
    engine::Engine e;
    EXPECT_FALSE(e.Step(1.0f / 60));
}
