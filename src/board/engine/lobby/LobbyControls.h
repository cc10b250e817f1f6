#pragma once

#include "base/Geometry.h"
#include "base/Handle.h"

class Camera;

/// The switches that the scene showing the board keeps beside it, and the camera it looks through. The board reads
/// them to decide what a touch does; the tutorial points at the magnet.
class LobbyControls {
public:
    virtual ~LobbyControls() = default;

    /// The main camp's magnet: while it is on, selecting a movable object also opens the object's panel.
    virtual bool IsMagnetOn() const = 0;
    /// The creature camp's magnet.
    virtual bool IsCCMagnetOn() const = 0;
    /// The camera stays where it is while the lock is on.
    virtual bool IsNavigateLocked() const = 0;
    virtual void SetMagnetUI(bool show) = 0;
    virtual void SetMagnetTutorialArrow(bool show) = 0;
    /// Where the magnet's button stands on the screen, in the world camera's screen space; empty while it is hidden.
    virtual Rect MagnetScreenArea() const = 0;
    /// The first camera under the scene's root, active or not.
    virtual Handle<Camera> SceneCamera() = 0;
};
