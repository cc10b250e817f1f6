#pragma once

#include "board/engine/CampEngineModule.h"

/// The creatures that wait for work.
class ModuleCreatureWaitingManager final : public CampEngineModule {
public:
    // TODO(board/creatures)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
