#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "board/objects/CampObjectBase.h"

class UIRemainTimer;
struct HouseSpec;

/// One creature asleep in a house. Only the current sleeper's time runs.
struct SleepInfo {
    int creatureUID = 0;
    int houseGUID = 0;
    float remainSec = 0;
};

/// A house in which tired creatures sleep, one after another, and where creatures wait while the board has enough of
/// them. Its queue is not saved: after a load the creature manager rebuilds it from the creatures' wake-up times.
class CreatureHouse final : public CampObjectBase {
public:
    /// At the start of each life.
    void InitHouse();

    int InSleepingCount() const { return static_cast<int>(_now.sleeping.size()); }
    int InWatingCount() const { return static_cast<int>(_now.waiting.size()); }
    /// Largest time left first: the last is the current sleeper.
    const std::vector<SleepInfo>& SleepingInfos() const { return _now.sleeping; }
    /// The full sleep of the creature in this house, in whole seconds.
    int CalcSleepingTime(const RoruzeBase& creature) const;
    int GetSleepTime(const RoruzeBase& creature) const { return CalcSleepingTime(creature); }

    /// A tired creature has come home.
    void AddSleepingCreature(RoruzeBase& creature);
    /// A creature loaded asleep goes on sleeping here.
    void AddContinueSleepingCreature(RoruzeBase& creature, int duration);
    void StartCreatureSleep(RoruzeBase& creature, int duration);
    /// Wakes at least one and up to `wakeupCount` sleepers, longest sleep first. Returns how many woke.
    int AwakeAllCreaturesByMissonClear(int wakeupCount, bool isShowToast);
    /// Every sleeper leaves, and keeps what is left of its sleep.
    void ForceWakeUpAllCreatures();
    void MakeWakeUp(RoruzeBase& creature);
    /// Offers the advertisement for the creature, or, with `isSleep` false, ends its sleep at once.
    void SetSleepAd(bool isSleep, int uID);
    void InitSleepAdFlag();
    Handle<SceneObject> ShowArrowGuidForAdButton();
    /// Puts the arrow over the wake-up button where the button stands now.
    void PointArrowAtAdButton();
    /// Whether its timer shows and offers the wake-up by advertisement.
    bool IsShowAdButton() const;
    /// Whether the arrow over the house points at its wake-up button.
    bool IsArrowOnAdButton() const;
    /// Takes the creature off the sleep queue; false when it is not on it.
    bool RemoveSleepingCreature(int creatureUID);

    void AddWaitingCreatures(RoruzeBase& creature);
    const std::vector<Handle<RoruzeBase>>& TryGetWaitingCreatureList() const { return _now.waiting; }
    /// Of the creatures that wait in it; none when no creature waits.
    std::optional<int> GetHighestWaitingLevel() const;
    void GoOutHighestLvCreature();
    /// False when the creature is not waiting here.
    bool RemoveWaitingCreature(const RoruzeBase& creature);

    void ShowSleepingTimer(bool show);
    void UpdateSleepingTimer(float remainSec);
    void OnPauseFinished(float totalpausedtimeinsec) { _now.pausedDeltaTime = totalpausedtimeinsec; }
    /// The debug tools' switch: while it is on, `ToggleDebugging` copies the saved uid onto the house.
    static inline bool debugToggle = false;
    void ToggleDebugging();
    /// Seconds for the next step of the sleep to skip.
    void AddDebugDeltaTime(float seconds) { _now.debugdeltatime += seconds; }

    /// Wakes its sleepers and sends out its waiting creatures first.
    void Terminate() override;
    /// However it leaves the board, nobody stays asleep or waiting in it.
    void Despawn() override;
    void OnDespawn() override;

protected:
    void OnRecycle() override;

private:
    struct LifeState {
        std::vector<SleepInfo> sleeping;
        std::vector<Handle<RoruzeBase>> waiting;
        std::shared_ptr<HouseSpec> houseSpec;
        RoutineHandle sleepRoutine;
        float pausedDeltaTime = 0;
        float debugdeltatime = 0;
        /// The least time left of the queue that the timer shows; it starts over whenever a nap leaves the queue.
        float shownRemainSec = std::numeric_limits<float>::max();
    };

    Handle<UIRemainTimer> MakeTimer();
    void SortAndRewriteWakeTimes();
    void RewriteWakeTimes();
    void StartSleepRoutine();
    void ClearSleepRoutine();
    Routine Sleep();
    void OnSleepFinished(int creatureUID);
    void LetEveryoneOut();

    LifeState _now;
    Handle<UIRemainTimer> _timer;
    /// The arrow that points at the timer's wake-up button, while it does.
    Handle<SceneObject> _adArrow;
    /// Where that arrow stands from the middle of the button's top.
    Vec2 _adArrowOverButton{};
    /// A copy of the saved uid, for the debug tools.
    int _uid = -1;
    /// Ends the listener of the running sleep routine.
    Owner _sleepWatch;
};
