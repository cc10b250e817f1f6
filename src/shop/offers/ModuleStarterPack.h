#pragma once

#include "core/board/CampEngineModule.h"

/// The offer for new players.
class ModuleStarterPack final : public CampEngineModule {
public:
    // TODO(shop)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
