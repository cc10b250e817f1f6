#pragma once

#include "base/Geometry.h"
#include "board/engine/CampModuleRegistry.h"
#include "save/server/EventCheckStatus.h"

/// What the recurring mini event offers the board: its points, and their show.
class MiniEventPoints {
public:
    virtual ~MiniEventPoints() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::MiniEventManager;

    virtual void ShowPointEarnEffect(Vec3 position, float delay) = 0;
    virtual eEventCheckStatus CheckStatus() const = 0;
    /// Adds points one by one, up to the goal.
    virtual void AddPoint(int amount) = 0;
};
