#pragma once

#include "board/objects/CampObjectBase.h"

/// An object that is upgraded for a price instead of merged.
class Aquarium final : public CampObjectBase {
public:
    // TODO(behaviours)
    /// At the start of each life.
    void InitAquarium() {}
};
