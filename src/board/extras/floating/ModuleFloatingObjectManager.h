#pragma once

#include "board/engine/CampEngineModule.h"

/// The bubbles and balloons over the board.
class ModuleFloatingObjectManager final : public CampEngineModule {
public:
    // TODO(board/extras)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
