#pragma once

#include "board/engine/CampEngineModule.h"

/// Plays the announcements that fill the screen.
class ModuleCanvasEffectManager final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
