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
};
