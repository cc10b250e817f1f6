#pragma once

#include "base/Callback.h"
#include "board/objects/behaviours/ObjectBehaviour.h"

/// Charges up items, which a tap releases.
class ChargeBehaviourNew final : public ObjectBehaviour {
public:
    // TODO(behaviours)
    bool IsTapable() const { return false; }
    bool IsReadyToDespawn() const { return false; }
    void OnTap(Callback<bool> /*onFinished*/) {}
    void SetChargePause(bool /*isChargePause*/) {}
};
