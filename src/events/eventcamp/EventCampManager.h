#pragma once

#include "base/Callback.h"
#include "core/ModuleBase.h"

class EventCampManagerMono : public ModuleMonoBase {};

/// Where the player went into the event camp from.
enum class E_EVENTENTER_FROM { EVENT_ICON, SESSON_START_POPUP, EVENT_NOTICE, EVENT_BALLOON, ETC };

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
    /// The tier of the running event's last reward that the player has claimed.
    int LastRewardClaimed() const { return 0; }
    /// How many tier rewards of the running event the player has claimed.
    int RewardClaimedCount() const;

    /// The main camp as it stood when the player last went into the event camp through its popups; all 0 before.
    struct MainCampData {
        int playerAreaNumberUnlockableMax = 0;
        int playerTotalCreatureCount = 0;
        int playerTotalCreaturePower = 0;
    };
    /// Records the main camp's figures; the event popups call it just before they switch to the event camp.
    void SettingMainCampData();
    const MainCampData& MainCampSnapshot() const { return _mainCampData; }

private:
    MainCampData _mainCampData;
};
