#pragma once

#include "board/objects/CampObjectBase.h"

/// A house in which creatures sleep and wait. Its `Terminate` first wakes them.
class CreatureHouse final : public CampObjectBase {
public:
    // TODO(board/creatures)
    /// At the start of each life.
    void InitHouse() {}
};
