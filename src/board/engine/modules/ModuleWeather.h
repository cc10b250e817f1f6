#pragma once

#include "board/engine/CampEngineModule.h"

/// The rain that improves what objects produce.
class ModuleWeather final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
