#pragma once

#include "core/ProcessState.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/templates/TemplateLibrary.h"
#include "support/ShippedAudio.h"
#include "support/TestServices.h"
#include "support/WorldTest.h"

/// What has to outlast a test's world: the services, and the plain singletons that use them.
struct GameServices {
    ~GameServices() { ProcessState::Reset(); }

    TestServices services;
    Installed<AudioLibrary> audioClips{ShippedAudio()};
    Installed<SpriteLibrary> shippedSprites{services.folders.content / "art"};
    Installed<TemplateLibrary> shippedTemplates{services.folders.content / "templates"};
};

/// A test of game code: an empty world on test services. `Global::Instance()` makes the managers.
class GameTest : protected GameServices, public WorldTest {
protected:
    /// Scenes load as empty ones.
    GameTest() {
        world.Scenes().SetSource([](Scene&) {});
    }

    /// Runs frames with the clock and the services keeping pace.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            services.Advance(FrameSeconds);
            world.Step(FrameSeconds);
        }
    }

    void Play(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }
};
