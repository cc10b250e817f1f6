#pragma once

#include "core/ModuleBase.h"

class EventCampManagerMono : public ModuleMonoBase {};

/// Runs the schedule of the event camp.
class EventCampManager : public GlobalModuleBase<EventCampManagerMono> {
public:
    // TODO(events/eventcamp)
    /// Prepares the event camp of the running event, if there is one.
    void Initialize() {}
    /// The running event rewards its tiers one by one.
    bool IsEventRewardType2() const { return false; }
};
