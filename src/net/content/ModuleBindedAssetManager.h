#pragma once

#include "board/engine/CampEngineModule.h"

/// Gives out skins and the art of events.
class ModuleBindedAssetManager final : public CampEngineModule {
public:
    // TODO(net)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
