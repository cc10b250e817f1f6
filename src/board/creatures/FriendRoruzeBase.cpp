/*
 * Runs a friend whose working time is bound to the clock instead of its stamina. The end of the
 * visit is kept as ticks in text form in the saved record; a per-frame routine watches it and,
 * once it has passed, sends the friend to sleep. A listener on the state machine turns entering
 * sleep into a report of the visit's harvests, and leaving sleep into a new end time and a
 * restarted routine. The pinned object id that automatic orders look for first lives in the same
 * record, so pin and end time both need that record to be present.
 */
#include "board/creatures/FriendRoruzeBase.h"

#include "analytics/AppEventManager.h"
#include "base/Log.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/Time.h"
#include "save/creatures/SCreatureData.h"

// REGISTER_COMPONENT(FriendRoruzeBase) stays beside that of the creature it derives from.

namespace {

using STATE = RoruzeBase::STATE;
using TRANSITION = RoruzeBase::TRANSITION;

// Missing and unreadable text both give no value, which callers treat as a visit without a known
// end.
std::optional<std::int64_t> ParseTicks(const std::optional<std::string>& text) {
    return text ? Text::TryParse<std::int64_t>(*text) : std::nullopt;
}

std::int64_t NowTicks() {
    return DateTime::Now().Ticks();
}

/// The harvestable objects of the camp that stand on their cells, in cell order.
template <typename Match>
bool FindHarvestable(Handle<CampObjectBase>& target, Match match) {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return false;
    for (CampCell* cell : camp->TryGetAllHarvestableObject()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (object && !object->IsInBubble() && match(*object)) target = object;
        // Tested after each cell, so the scan stops at the first match.
        if (target) return true;
    }
    return false;
}

}  // namespace

bool FriendRoruzeBase::TryGetAutoHarvestHighestTarget(Handle<CampObjectBase>& target) {
    target = nullptr;
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return false;
    for (CampCell* cell : camp->TryGetAllHarvestableObject()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (!object || object->IsInBubble() || object->ChainID() != ChainSpec::ID_CHAIN_TREE_ORB) continue;
        // Among equal levels the earlier cell stays.
        if (!target || object->Level() > target->Level()) target = object;
    }
    return static_cast<bool>(target);
}

bool FriendRoruzeBase::TryGetAutoHarvestTarget(int harvestObjectID, Handle<CampObjectBase>& target) {
    target = nullptr;
    return FindHarvestable(
        target, [harvestObjectID](const CampObjectBase& object) { return object.ObjectID() == harvestObjectID; });
}

bool FriendRoruzeBase::IsSleepState(STATE state) {
    return state == STATE::SLEEP_MOVE_HOME || state == STATE::SLEEP_ING;
}

int FriendRoruzeBase::PinnedObjectID() const {
    const auto& record = GetCreatureData();
    return record ? record->FocusPinTargetObjectID : SCreatureData::NoFocusPin;
}

void FriendRoruzeBase::SetPin(int objectID) {
    if (const auto& record = GetCreatureData()) record->FocusPinTargetObjectID = objectID;
}

void FriendRoruzeBase::InitFirstTarget() {
    if (PinnedObjectID() != SCreatureData::NoFocusPin) return;
    Handle<CampObjectBase> highest;
    if (!TryGetAutoHarvestHighestTarget(highest)) return;
    SetPin(highest->ObjectID());
    AppEventManager::Instance().RoruzeBuffActivated(highest->ObjectID());
}

bool FriendRoruzeBase::OrderAutoHarvest() {
    if (CurrentStateID() != STATE::IDLE) return false;
    // Its stamina is not asked: the friend works for as long as its visit lasts.
    Handle<CampObjectBase> target;
    // The choice goes from the pin to the kind harvested last, then to the highest tree orb. If
    // pin 101 has no object left but the last kind 205 has one, 205 is taken and becomes the new
    // pin.
    const int pin = PinnedObjectID();
    if (pin != SCreatureData::NoFocusPin && TryGetAutoHarvestTarget(pin, target)) {
        AssignAutoHarvest(*target);
        return true;
    }
    if (!TryGetAutoHarvestTarget(PrevHarvestObjectID(), target)) {
        // No object of the last kind was found, so it is forgotten before falling back to the
        // orbs; when there is no orb either, the old pin stays for the next order.
        SetPrevHarvestObjectID(NoPreviousHarvest);
        if (!TryGetAutoHarvestHighestTarget(target)) return false;
    }
    SetPin(target->ObjectID());
    AssignAutoHarvest(*target);
    return true;
}

void FriendRoruzeBase::AssignAutoHarvest(CampObjectBase& target) {
    OnHarvestTargetAssigned(target);
    Fire(TRANSITION::AUTO_HARVEST);
}

void FriendRoruzeBase::OnDragEndOverHarvestObject(CampObjectBase& object) {
    // Pinned before the base handles the drop, so later automatic orders look for this kind first.
    SetPin(object.ObjectID());
    RoruzeBase::OnDragEndOverHarvestObject(object);
}

void FriendRoruzeBase::OnHarvestSuccess() {
    if (PrevHarvestObjectID() != NoPreviousHarvest) ++_lastAwakeHarvestCount[PrevHarvestObjectID()];
    RoruzeBase::OnHarvestSuccess();
}

std::optional<std::int64_t> FriendRoruzeBase::VisitEnd() const {
    const auto& record = GetCreatureData();
    return record ? ParseTicks(record->SleepTimeInTicks) : std::nullopt;
}

bool FriendRoruzeBase::IsNeedToSleep() const {
    const std::optional<std::int64_t> end = VisitEnd();
    return end && NowTicks() >= *end;
}

void FriendRoruzeBase::SetSleepTick(int seconds) {
    SetSleepTimeInTicks(std::to_string(DateTime::Now().AddSeconds(seconds).Ticks()));
}

void FriendRoruzeBase::SetSleepTimeInTicks(std::string ticks) {
    if (const auto& record = GetCreatureData()) record->SleepTimeInTicks = std::move(ticks);
}

// Three harvests of 101 and one of 205, for instance, are reported as 101:3,205:1; a visit without
// harvests reports empty text.
void FriendRoruzeBase::FireRoruzeBuffFinished() {
    std::string gathered;
    for (const auto& [objectID, count] : _lastAwakeHarvestCount) {
        if (!gathered.empty()) gathered += ',';
        gathered += std::to_string(objectID) + ':' + std::to_string(count);
    }
    AppEventManager::Instance().RoruzeBuffFinished(gathered);
    _lastAwakeHarvestCount.clear();
}

void FriendRoruzeBase::ActivateFSM(STATE start) {
    const auto& record = GetCreatureData();
    // Only an empty end time is filled in. A saved one is kept, so a visit goes on across a load
    // and may already be over.
    if (record && record->SleepTimeInTicks.value_or("").empty()) {
        SetSleepTick(FRIEND_VISIT_DURATION_SEC);
    }
    // A pooled friend already has its listener, which can fire during the restart. With a sleep
    // state left over from its former life, the first change would look like waking and grant a
    // new visit.
    _lastState = STATE::UNKNOWN;
    RoruzeBase::ActivateFSM(start);
    // Read back because on a first life no listener was attached while the machine started.
    _lastState = CurrentStateID();
    if (!_isListening && HasFsm()) {
        // A friend from the pool keeps the one listener of its first life.
        _isListening = true;
        Fsm().OnStateChange = [this] {
            const STATE to = CurrentStateID();
            OnFriendRoruzeStateChange(std::exchange(_lastState, to), to);
        };
    }
    RestartVisitTimer();
}

// With stamina left nothing is done. Otherwise the remaining sleep is resumed, and if there is
// none, stamina is restored and a fresh visit replaces the saved end time.
void FriendRoruzeBase::OnEnterInitLoad() {
    if (GetCurrentStemina() > 0) return;
    const auto& record = GetCreatureData();
    if (record && record->RemainSleepSec > 0) {
        ContinueSleep(record->RemainSleepSec);
        return;
    }
    RestoreStamina();
    SetSleepTick(FRIEND_VISIT_DURATION_SEC);
    RestartVisitTimer();
}

void FriendRoruzeBase::OnFriendRoruzeStateChange(STATE from, STATE to) {
    if (to == STATE::DESPAWN) return;
    // Going from SLEEP_MOVE_HOME to SLEEP_ING matches neither branch, so the harvests are reported
    // once per sleep.
    if (!IsSleepState(from) && IsSleepState(to)) {
        SetStamina(0);
        FireRoruzeBuffFinished();
    } else if (IsSleepState(from) && !IsSleepState(to)) {
        // Woken, or taken off its way home: a new visit begins.
        SetSleepTick(FRIEND_VISIT_DURATION_SEC);
        RestartVisitTimer();
    }
}

void FriendRoruzeBase::OnRecycle() {
    RoruzeBase::OnRecycle();
    _lastAwakeHarvestCount.clear();
}

void FriendRoruzeBase::OnWakeUp() {
    _lastAwakeHarvestCount.clear();
    RoruzeBase::OnWakeUp();
    AppEventManager::Instance().RoruzeBuffActivated(PinnedObjectID());
}

void FriendRoruzeBase::RestartVisitTimer() {
    // Stopping first keeps a single countdown, whichever path restarts it.
    _visitTimer.Stop();
    if (Object().IsActive()) _visitTimer = StartRoutine(NoticeAwakenTime());
}

// Ends by itself when sleep begins or the visit is over; leaving sleep starts a new one through
// RestartVisitTimer.
Routine FriendRoruzeBase::NoticeAwakenTime() {
    co_await NextFrame();
    float sinceLog = 0;
    while (true) {
        if (IsSleepState(CurrentStateID())) {
            Log::Info("[FriendRoruze] UID:{} 수면 상태 진입 - NoticeAwakenTime 중단", UID());
            co_return;
        }
        const std::optional<std::int64_t> end = VisitEnd();
        if (!end) {
            co_await NextFrame();
            continue;
        }
        const std::int64_t now = NowTicks();
        if (now >= *end) break;
        sinceLog += Time::Delta();
        if (sinceLog >= 1) {
            sinceLog = 0;
            // 125 seconds left are logged as 00:02:05, about once per second of game time.
            const auto left = static_cast<std::int64_t>(TimeSpan(*end - now).TotalSeconds());
            Log::Info("[FriendRoruze] UID:{} 남은 시간: {:02}:{:02}:{:02}", UID(), left / 3600, left / 60 % 60,
                      left % 60);
        }
        co_await NextFrame();
    }
    Log::Info("[FriendRoruze] UID:{} SleepTimeInTicks 도달 - 수면 시작", UID());
    // From idle the friend can leave for sleep at once; in other states the current work is asked
    // to cancel first.
    if (CurrentStateID() == STATE::IDLE) {
        SetStamina(0);
        Fire(TRANSITION::NO_STAMINA);
    } else {
        // Where the state takes no cancel, the next idle decision sends it home, as the visit is over.
        Fire(TRANSITION::CANCEL);
    }
}
