#pragma once

#include "base/Callback.h"
#include "board/objects/behaviours/ObjectBehaviour.h"

/// What a tap uses an object for. A kind does its work in `OnConsume`; the host counts the use, and goes with the last.
class ConsumeBehaviour : public ObjectBehaviour {
public:
    /// Leaves one use, also after a load.
    void OnSpawn() override;

    /// Calls `onFinished` at most once, at once or later: with true when a use was spent.
    virtual void OnConsume(Callback<bool> onFinished) { onFinished(true); }
    virtual void OnAdConsume(Callback<bool> onFinished) { onFinished(true); }
    /// A use was spent and more are left.
    virtual void UpdateImages() {}

protected:
    /// Runs `grant` at once, or once the player has confirmed it, when both the player's option and the object's design
    /// ask for that. A cancelled confirmation leaves everything as it was.
    void ConfirmThen(Callback<> grant);
};
