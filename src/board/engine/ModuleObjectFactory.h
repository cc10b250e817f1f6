#pragma once

#include "board/engine/CampEngineModule.h"

/// Makes and keeps the board's objects.
class ModuleObjectFactory final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// The highest level of a chain among the objects on the board; 0 when there is none.
    int GetMaxPossessLevelByChain(int /*chainID*/) const { return 0; }
};
