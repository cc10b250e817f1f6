#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

/// A test with an empty world that runs at 45 frames a second.
class WorldTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 45;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            BeforeFrame();
            world.Step(FrameSeconds);
        }
    }

    void Play(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    /// What else must keep pace with the world, before each of its frames.
    virtual void BeforeFrame() {}

    World world;
};
