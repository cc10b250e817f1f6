#pragma once

#include "board/engine/CampEngineModule.h"

/// Counts the time played, and the time away.
class ModuleTimeManager final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
