#pragma once

#include "board/engine/services/MiniEventPoints.h"
#include "core/board/CampEngineModule.h"
#include "save/server/EventCheckStatus.h"

/// The recurring mini event.
class ModuleMiniEventManager final : public CampEngineModule, public MiniEventPoints {
public:
    // TODO(events/eventcamp)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void ShowPointEarnEffect(Vec3 /*position*/, float /*delay*/) override {}
    eEventCheckStatus CheckStatus() const override { return eEventCheckStatus::NONE; }  // TODO(events/eventcamp)
    /// Adds points one by one, up to the goal.
    void AddPoint(int /*amount*/) override {}  // TODO(events/eventcamp)
};
