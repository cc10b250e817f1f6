#pragma once

#include "board/engine/CampEngineModule.h"

/// The sale event.
class ModuleBlackFriday final : public CampEngineModule {
public:
    // TODO(shop)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
