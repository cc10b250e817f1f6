#pragma once

#include <optional>
#include <span>

#include "analytics/sources/EventCampEnterFrom.h"
#include "analytics/sources/EventCampState.h"
#include "base/Callback.h"
#include "base/Handle.h"
#include "board/engine/CampInitParam.h"
#include "core/ModuleBase.h"
#include "core/ServiceSlot.h"
#include "engine/routines/Routine.h"

class EventUIDictionary;
class SceneObject;

class EventCampManagerMono : public ModuleMonoBase {};

/// Runs the live event's life: whether it can be played, the wait for its start and end, its end with the close popup,
/// its reminders, the tier rewards of its point track, and the way into its camp.
///
/// Only one event exists at a time. Its dates are the server's, seen on the device's clock through the server's offset;
/// the one pending wait for the next boundary lives on `Global`'s object, so it outlasts every change of camp.
class EventCampManager : public GlobalModuleBase<EventCampManagerMono>, public EventCampState {
public:
    /// One interface object per event kind, from the first kind on.
    static constexpr int EventKindCount = 24;
    static constexpr int FirstEventKind = 101;
    /// The mission level that the event needs is above this.
    static constexpr int EventMinLevel = 13;

    void OnAppDestroy() override;
    void OnAppFocus(bool focused) override;
    /// A return from the background counts as regaining focus: the boundary wait runs on game time, which stood still.
    void OnAppPause(bool paused) override { OnAppFocus(!paused); }

    /// Sets up for the lobby's scene, just after the main camp is built.
    void Initialize();
    void SetEventPushNotification();
    /// The running event is over and must be ended now; may arm the wait again.
    bool CheckEventEnd();
    /// The saved event camp belongs to an event that is over; asked at the start of play.
    bool CheckLocalDataEventEnd() const;
    /// Arms the wait for the next boundary.
    void CheckEventTime();
    /// Brings the saved event record in line with the running event.
    void CheckUserEventData();
    /// Ends the event and shows its close popup; `onClosed` runs when that closes.
    void EventEnd(Callback<> onClosed);
    /// The points of the tiers up to and including `tier`.
    int GetNeedPoint(int tier) const;
    bool IsEventRewardType2() const override;
    int LastRewardClaimed() const override;
    int RewardClaimedCount() const override;
    /// Pays the next tier that the points reach, one a pass; the reward popup runs it again when it closes.
    void CheckReward();

    /// Takes the player into the event camp: the join of every popup's button, once its own gate has passed.
    void JoinEvent(E_EVENTENTER_FROM origin, std::optional<CampInitParam> param = std::nullopt);

    /// Shows the running event's object among one per kind; the others are hidden.
    void SetEventUI(std::span<const Handle<SceneObject>> list) const;
    /// The same over a dictionary; gives the chosen object.
    Handle<SceneObject> SetEventUI(const EventUIDictionary* table) const;
    /// The same for the event of the saved camp.
    Handle<SceneObject> SetLocalDataEventUI(const EventUIDictionary* table) const;

    /// The main camp as it stood when the player last went into the event camp through its popups; all 0 before.
    using MainCampData = EventCampMainCampData;
    /// Records the main camp's figures; the join calls it just before the switch to the event camp.
    void SettingMainCampData();
    const MainCampData& MainCampSnapshot() const override { return _mainCampData; }
    int PlayerAreaNumberUnlockableMax() const { return _mainCampData.playerAreaNumberUnlockableMax; }
    int PlayerTotalCreatureCount() const { return _mainCampData.playerTotalCreatureCount; }
    int PlayerTotalCreaturePower() const { return _mainCampData.playerTotalCreaturePower; }

    /// Whether a wait for a boundary is pending, for tests.
    bool IsWaiting() const { return _eventTimer.IsRunning(); }

private:
    void OnCurrencyChanged() { CheckReward(); }
    Routine WaitCheckEvent(float second);
    void OnCallbackEventTime();
    void StopWait();
    Handle<SceneObject> Pick(const EventUIDictionary* table, int key, bool testNull) const;

    RoutineHandle _eventTimer;
    MainCampData _mainCampData;
    /// Offers the state to the events for as long as the manager lives.
    ServiceSlot<EventCampState>::Binding _state{*this};
};
