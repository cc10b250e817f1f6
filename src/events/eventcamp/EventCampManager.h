#pragma once

#include "base/Callback.h"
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
    /// The event of the saved record has ended.
    bool CheckLocalDataEventEnd() const { return false; }
    /// Ends the stored event and shows its closing popup; `onClosed` runs when that closes.
    void EventEnd(Callback<> /*onClosed*/) {}
    /// Brings the saved event record in line with the running event.
    void CheckUserEventData() {}
    /// Schedules the checks of the event's remaining time.
    void CheckEventTime() {}
};
