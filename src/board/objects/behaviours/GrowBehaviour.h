#pragma once

#include "board/objects/behaviours/ObjectBehaviour.h"

/// Turns its host into another object after a time on healthy land.
class GrowBehaviour final : public ObjectBehaviour {
public:
    // TODO(behaviours)
};
