#pragma once

#include "board/engine/CampEngineModule.h"

/// The seasonal chest event.
class ModuleChestEvent final : public CampEngineModule {
public:
    // TODO(events/passes)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
