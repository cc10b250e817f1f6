#pragma once

#include "board/engine/CampEngineModule.h"

/// The recurring mini event.
class ModuleMiniEventManager final : public CampEngineModule {
public:
    // TODO(events/eventcamp)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void ShowPointEarnEffect(Vec3 /*position*/, float /*delay*/) {}
};
