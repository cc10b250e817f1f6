#pragma once

#include "board/engine/CampEngineModule.h"

/// The world camera.
class ModuleCameraManager final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
