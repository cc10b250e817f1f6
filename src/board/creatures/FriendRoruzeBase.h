#pragma once

#include <cstdint>
#include <optional>

#include "base/OrderedMap.h"
#include "board/creatures/RoruzeBase.h"

/// The friend who visits the board for three minutes at a time. During a visit it keeps harvesting one pinned kind of
/// object; when the visit is over it goes to sleep in a night house, whatever its stamina, and waking starts the next.
class FriendRoruzeBase final : public RoruzeBase {
public:
    static constexpr int FRIEND_VISIT_DURATION_SEC = 180;

    /// Pins the highest tree orb on the board, unless something is pinned already.
    void InitFirstTarget();
    void ActivateFSM(STATE start) override;
    bool OrderAutoHarvest() override;
    void OnDragEndOverHarvestObject(CampObjectBase& object) override;
    void OnWakeUp() override;
    bool IsFocusedHarvestResult() const override { return true; }
    /// The visit is over.
    bool IsNeedToSleep() const override;

    /// The highest-level tree orb on a harvestable cell, the first in cell order among equals.
    static bool TryGetAutoHarvestHighestTarget(Handle<CampObjectBase>& target);
    /// The first object of that id on a harvestable cell.
    static bool TryGetAutoHarvestTarget(int harvestObjectID, Handle<CampObjectBase>& target);
    static bool IsSleepState(STATE state);

    void SetSleepTick(int seconds);
    void SetSleepTimeInTicks(std::string ticks);
    /// Reports the visit's harvests and starts counting anew.
    void FireRoruzeBuffFinished();

    const OrderedMap<int, int>& LastAwakeHarvestCount() const { return _lastAwakeHarvestCount; }

protected:
    void OnEnterInitLoad() override;
    void OnHarvestSuccess() override;
    void OnRecycle() override;

private:
    std::optional<std::int64_t> VisitEnd() const;
    int PinnedObjectID() const;
    void SetPin(int objectID);
    void AssignAutoHarvest(CampObjectBase& target);
    void OnFriendRoruzeStateChange(STATE from, STATE to);
    void RestartVisitTimer();
    Routine NoticeAwakenTime();

    OrderedMap<int, int> _lastAwakeHarvestCount;
    RoutineHandle _visitTimer;
    /// The state before the latest change, which the machine's own record does not keep across a restart.
    STATE _lastState = STATE::UNKNOWN;
    bool _isListening = false;
};
