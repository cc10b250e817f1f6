#pragma once

#include "core/ProcessState.h"

/// The run of the lobby scene, for the services below it that must know whether the game is being played.
class LobbySession {
public:
    /// Set when the lobby scene has started; until then a pause does not save.
    static inline ProcessValue<bool> IsSceneStarted{false};

    virtual ~LobbySession() = default;

    /// The chain of start-up popups has run to its end.
    virtual bool SceneCheck() const = 0;
    /// Lets the scene's HUD go and stops following the camp changes, before the game is taken down or its save
    /// replaced.
    virtual void EndScene() = 0;
    /// The event camp's HUD follows the event's data again, once that data has been read anew.
    virtual void RefreshEventData() = 0;
};
