#pragma once

#include "board/engine/CampEngineModule.h"

/// Makes and pools the creatures.
class ModuleCreatureFactory final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
