#pragma once

#include "board/objects/behaviours/ObjectBehaviour.h"

/// Drops objects on free cells nearby, from time to time.
class SpawnBehaviour final : public ObjectBehaviour {
public:
    // TODO(behaviours)
    bool IsInvalidObject() const { return false; }
    void RestoreObject() {}
};
