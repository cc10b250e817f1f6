#pragma once

#include "analytics/sources/EventCampEnterFrom.h"
#include "analytics/sources/EventCampState.h"
#include "base/Callback.h"
#include "core/ModuleBase.h"
#include "core/ServiceSlot.h"

class EventCampManagerMono : public ModuleMonoBase {};

/// Runs the schedule of the event camp.
class EventCampManager : public GlobalModuleBase<EventCampManagerMono>, public EventCampState {
public:
    // TODO(events/eventcamp)
    /// Prepares the event camp of the running event, if there is one.
    void Initialize() {}
    /// The running event rewards its tiers one by one.
    bool IsEventRewardType2() const override { return false; }
    /// The event of the saved record has ended.
    bool CheckLocalDataEventEnd() const { return false; }
    /// Ends the stored event and shows its closing popup; `onClosed` runs when that closes.
    void EventEnd(Callback<> /*onClosed*/) {}
    /// Brings the saved event record in line with the running event.
    void CheckUserEventData() {}
    /// Schedules the checks of the event's remaining time.
    void CheckEventTime() {}
    /// The tier of the running event's last reward that the player has claimed.
    int LastRewardClaimed() const override { return 0; }
    /// How many tier rewards of the running event the player has claimed.
    int RewardClaimedCount() const override;

    /// The main camp as it stood when the player last went into the event camp through its popups; all 0 before.
    using MainCampData = EventCampMainCampData;
    /// Records the main camp's figures; the event popups call it just before they switch to the event camp.
    void SettingMainCampData();
    const MainCampData& MainCampSnapshot() const override { return _mainCampData; }

private:
    MainCampData _mainCampData;
    /// Offers the state to the events for as long as the manager lives.
    ServiceSlot<EventCampState>::Binding _state{*this};
};
