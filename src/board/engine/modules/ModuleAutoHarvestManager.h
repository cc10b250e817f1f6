#pragma once

#include "board/engine/CampEngineModule.h"

/// Sends idle creatures to harvest.
class ModuleAutoHarvestManager final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
