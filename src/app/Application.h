#pragma once

#include <memory>

#include "app/LocalNetwork.h"
#include "app/Options.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/templates/TemplateLibrary.h"
#include "ui/popups/BoardPopups.h"
#include "ui/popups/PopupServices.h"

/// One run of the game: the one place that picks and installs every implementation, and the world that they serve.
/// It has no window and no loop; the window and the play driver each bring their own. Only one may exist at a time.
class Application {
public:
    /// Leaves the world empty. Throws an exception whose text is one clear line for the user.
    explicit Application(const Options& options);

    /// Has the next frame load the game's first scene.
    void Start();
    /// Runs one frame, `realSeconds` after the one before.
    void Step(double realSeconds);

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Lets the game save. No frame may follow.
    void Quit();

    World& GetWorld() { return _world; }
    DesktopServices& Services() { return _services; }
    /// Null when the game is offline, or its server is elsewhere.
    Backend* LocalBackend() { return _localNetwork ? &_localNetwork->Server() : nullptr; }

private:
    /// Ends the plain singletons after the world, and before the services that they use.
    struct ProcessStateGuard {
        ~ProcessStateGuard();
    };

    void Flush();

    DesktopServices _services;
    std::unique_ptr<LocalNetwork> _localNetwork;
    Installed<PurchaseStore, DesktopStore> _store;
    Installed<SpriteLibrary> _sprites;
    Installed<AudioLibrary> _sounds;
    Installed<TemplateLibrary> _templates;
    std::unique_ptr<AudioOutput> _audio;
    Ambient<AudioOutput>::Scope _audioScope;
    /// What the floors beneath the popups reach them through; made before the world, so that they outlive it.
    PopupServices _popupServices;
    BoardPopups _boardPopups;
    ProcessStateGuard _processState;
    World _world;
};
