#pragma once

#include "board/objects/behaviours/ObjectBehaviour.h"

/// Hands out a fixed set of items, by tap or by itself.
class CreationPackBehaviour final : public ObjectBehaviour {
public:
    // TODO(behaviours)
    bool IsTapActionType() const { return false; }
    bool IsTapable() const { return false; }
    bool IsItemRemained() const { return false; }
    bool OnTap() { return false; }
};
