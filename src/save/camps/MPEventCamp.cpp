/*
 * Tracks one run of an event camp: its identity, the points earned, the tiers claimed, the
 * counters and the fever time. SetEventInfo decides whether the given info names another run and,
 * if so, stores the new identity before clearing the progress. The points used up by tiers are not
 * stored but worked out on demand from the design's tier list and ClaimedTier. Changes to areas,
 * points and tiers raise a simple event after the record is updated, so listeners read the new
 * state.
 */
#include "save/camps/MPEventCamp.h"

#include <algorithm>

#include "base/Maths.h"
#include "base/time/DateTime.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventInfo.h"
#include "save/containers/StorageKeys.h"

namespace {

constexpr float SecondsPerMinute = 60;
constexpr float MinutesPerHour = 60;

/// Empty while no event is built.
SpecList<EventTierReward> Tiers() {
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    return spec ? spec->tierRewardSpec.TierRewards : SpecList<EventTierReward>();
}

// Counters stop at the limit of int instead of overflowing.
void Increase(int& counter, int amount) {
    counter = Maths::SaturatingAdd(counter, amount);
}

}  // namespace

MPEventCamp::MPEventCamp() : ContainerBase(StorageKeys::USER_EVENT_DATA_FILENAME) {}

std::string SEventData::ToString() const {
    return "SEventData => Test 0";
}

void SEventData::Clear() {
    // Starting from a fresh record resets every field not copied below, those of the base
    // included, so a field that must outlive a reset has to be copied here.
    SEventData fresh;
    fresh.EventUID = EventUID;
    fresh.EventSeq = EventSeq;
    fresh.EventStartTime = EventStartTime;
    fresh.EventEndTime = EventEndTime;
    fresh.EventSkinUID = EventSkinUID;
    *this = std::move(fresh);
}

void SEventData::ResetForceSave() {
    Clear();
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_TIER_REWARD_CLAIMED);
}

void SEventData::SetEventInfo(const EventInfo& info) {
    const bool isSameRun = info.id == EventUID && info.seq == EventSeq;
    // Id 0 leaves the record alone. Id 7 with seq 2 after id 7 with seq 1 is another run, but
    // changed times or skin within the same run are not taken over.
    if (info.id == 0 || isSameRun) return;
    EventUID = info.id;
    EventSkinUID = info.skin_id;
    EventSeq = info.seq;
    EventStartTime = info.start_time;
    EventEndTime = info.end_time;
    // Comes after the assignments because Clear carries over the identity it finds in the fields.
    ResetForceSave();
}

void SEventData::SetEventEnded() {
    EventStarted = false;
    EventEnded = true;
    // ClaimedTier is left as it is, so IsTierClaimed still answers for the ended run.
    LastRewardClaimedTier = 0;
}

void SEventData::AddUnlockAreaData(int areaID) {
    SideCampData::AddUnlockAreaData(areaID);
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_AREA_UNLOCKED);
}

void SEventData::AddGoalAreaActivated(int areaID) {
    // Keeps a repeated call from raising the event again.
    if (IsGoalAreaActivated(areaID)) return;
    SideCampData::AddGoalAreaActivated(areaID);
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_GOAL_AREA_ACTIVATED);
}

bool SEventData::IsFirstAreaValid(int areaID) const {
    const auto first = RecordLists::FindFirst(Cells, [areaID](const auto& cell) { return cell.Areaid() == areaID; });
    // An area without cells counts as not valid.
    return first && !first->IsDisabled();
}

std::shared_ptr<SCreatureData> SEventData::AllocCampCreatureData(const CreatureSpec& spec) {
    return RecordLists::AppendNew(Creatures, spec);
}

void SEventData::RemoveCampCreatureData(const std::shared_ptr<SCreatureData>& data) {
    RecordLists::RemoveFirst(Creatures, data);
}

int SEventData::EarnCurrency(int amount) {
    Increase(Currency, amount);
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CURRENCY_CHANGED);
    return Currency;
}

void SEventData::AddHavestCnt(int count) {
    Increase(HavestCnt, count);
}

void SEventData::AddDeadLandHealedCnt(int count) {
    Increase(DeadLandHealedCnt, count);
}

void SEventData::AddMergeCnt(int count) {
    Increase(MergeCnt, count);
}

void SEventData::AddAreaUnlockCnt(int count) {
    Increase(AreaUnlockedCnt, count);
}

void SEventData::AddEventDiamondSpend(int count) {
    Increase(EventDiamondSpend, count);
}

int SEventData::GetPlayTimeInHours() const {
    return Maths::FloorToInt(GetPlayTimeInHoursForFloat());
}

float SEventData::GetPlayTimeInHoursForFloat() const {
    // 5400 seconds give 1.5 hours, which GetPlayTimeInHours floors to 1.
    return static_cast<float>(PlayingTimeInSecond) / SecondsPerMinute / MinutesPerHour;
}

void SEventData::AddClaimedTier(int tier) {
    if (!RecordLists::AppendOnce(ClaimedTier, tier)) return;
    // Holds the highest tier rather than the latest: claiming 3 and then 2 leaves 3.
    LastRewardClaimedTier = std::max(LastRewardClaimedTier, tier);
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_TIER_REWARD_CLAIMED);
}

bool SEventData::IsTierClaimed(int tier) const {
    return RecordLists::Contains(ClaimedTier, tier);
}

int SEventData::GetRewardClaimedCount() const {
    // Only zeros at the end are left out: 1, 2, 0, 0 counts 2, but 1, 0, 3, 0 counts 3.
    int count = static_cast<int>(ClaimedTier.size());
    while (count > 0 && ClaimedTier[count - 1] == 0) --count;
    return count;
}

int SEventData::GetAllPoint() const {
    int points = 0;
    for (const auto& tier : Tiers()) Increase(points, tier->Point);
    return points;
}

int SEventData::GetUsedCurrency() const {
    int points = 0;
    for (const auto& tier : Tiers()) {
        // Stops at the first gap: with tiers costing 10, 20 and 30, claiming the first and third
        // gives 10.
        if (!IsTierClaimed(tier->Tier)) break;
        Increase(points, tier->Point);
    }
    return points;
}

bool SEventData::IsAllReward() const {
    // True when there are no tiers; GetDisplayCurrency then gets 0 from GetLastTierPoint, which
    // also logs an error.
    return std::ranges::all_of(Tiers(), [this](const auto& tier) { return IsTierClaimed(tier->Tier); });
}

std::shared_ptr<EventTierReward> SEventData::GetLastTier() const {
    const auto tiers = Tiers();
    if (!tiers.empty()) return tiers.back();
    SRLog::LogError("The event has no reward tiers");
    return nullptr;
}

int SEventData::GetLastTierPoint() const {
    const auto last = GetLastTier();
    return last ? last->Point : 0;
}

int SEventData::GetDisplayCurrency() const {
    if (IsAllReward()) return GetLastTierPoint();
    // Points beyond the total cost are cut off before the used ones are taken away. With tiers
    // costing 10, 20 and 30 and the first claimed, 45 earned shows 35, and 80 earned shows 60 - 10
    // = 50.
    return Maths::SaturatingSubtract(std::min(Currency, GetAllPoint()), GetUsedCurrency());
}

void SEventData::SetFeverTime(int seconds) {
    // Counts from the later of the stored end and now: with 30 seconds left, adding 60 gives 90,
    // while a fever long over gives 60 from now.
    FeverTime = std::max(DateTime(FeverTime), DateTime::UtcNow()).AddSeconds(seconds).Ticks();
}

bool SEventData::IsFeverTime() const {
    // The 0 left by ResetFeverTime lies before the present, so it reads as no fever.
    return FeverTime >= DateTime::UtcNow().Ticks();
}
