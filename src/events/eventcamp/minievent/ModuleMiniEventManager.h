#pragma once

#include "core/board/CampEngineModule.h"
#include "save/server/EventCheckStatus.h"

/// The recurring mini event.
class ModuleMiniEventManager final : public CampEngineModule {
public:
    // TODO(events/eventcamp)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void ShowPointEarnEffect(Vec3 /*position*/, float /*delay*/) {}
    eEventCheckStatus CheckStatus() const { return eEventCheckStatus::NONE; }  // TODO(events/eventcamp)
    /// Adds points one by one, up to the goal.
    void AddPoint(int /*amount*/) {}  // TODO(events/eventcamp)
};
