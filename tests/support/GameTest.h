#pragma once

#include "core/ProcessState.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/templates/TemplateLibrary.h"
#include "support/ShippedAudio.h"
#include "support/TestServices.h"
#include "support/WorldTest.h"
#include "ui/popups/BoardPopups.h"
#include "ui/popups/PopupServices.h"

/// What has to outlast a test's world: the services, and the plain singletons that use them.
struct GameServices {
    ~GameServices() { ProcessState::Reset(); }

    TestServices services;
    Installed<AudioLibrary> audioClips{ShippedAudio()};
    Installed<SpriteLibrary> shippedSprites{services.folders.content / "art"};
    Installed<TemplateLibrary> shippedTemplates{services.folders.content / "templates"};
    /// As the application binds them.
    PopupServices popupServices;
    BoardPopups boardPopups;
};

/// A test of game code: an empty world on test services. `Global::Instance()` makes the managers.
class GameTest : protected GameServices, public WorldTest {
protected:
    /// Scenes load as empty ones.
    GameTest() {
        world.Scenes().SetSource([](Scene&) {});
    }

    /// The clock and the services keep pace with the world.
    void BeforeFrame() override { services.Advance(FrameSeconds); }
};
