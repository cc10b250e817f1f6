#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "save/camps/SideCampData.h"
#include "save/creatures/SCreatureData.h"

struct EventInfo;
struct EventTierReward;
struct UserEventDataContainer;

/// The player's progress in one run of an event camp. The next run replaces it.
struct SEventData : SideCampData, Cloneable<SEventData> {
    std::string ToString() const override;
    /// Forgets the progress, but not which run it was.
    void Clear() override;
    /// Clears, and has the listeners refresh.
    void ResetForceSave();
    void CopyOldToNew(const UserEventDataContainer& old);

    /// Starts afresh when this names another run.
    void SetEventInfo(const EventInfo& info);
    void SetEventStarted() { EventStarted = true; }
    void SetEventEnded();
    void SetOTOPurchased() { OtoPurchased = true; }

    void AddUnlockAreaData(int areaID) override;
    void AddGoalAreaActivated(int areaID) override;
    /// Whether the area's first cell is playable.
    bool IsFirstAreaValid(int areaID) const;
    std::shared_ptr<SCreatureData> AllocCampCreatureData(const CreatureSpec& spec);
    void RemoveCampCreatureData(const std::shared_ptr<SCreatureData>& data);

    /// Gives the new total.
    int EarnCurrency(int amount);
    void AddHavestCnt(int count);
    void AddDeadLandHealedCnt(int count);
    void AddMergeCnt(int count);
    void AddAreaUnlockCnt(int count);
    void AddEventDiamondSpend(int count);
    int GetPlayTimeInHours() const;
    float GetPlayTimeInHoursForFloat() const;

    void AddClaimedTier(int tier);
    bool IsTierClaimed(int tier) const;
    int GetRewardClaimedCount() const;
    /// What all tiers cost together.
    int GetAllPoint() const;
    /// What the tiers before the first unclaimed one cost.
    int GetUsedCurrency() const;
    bool IsAllReward() const;
    /// Null when the event has no tiers.
    std::shared_ptr<EventTierReward> GetLastTier() const;
    int GetLastTierPoint() const;
    /// The points towards the next tier; the last tier's cost once all are claimed.
    int GetDisplayCurrency() const;

    /// Extends a running fever, or starts one now.
    void SetFeverTime(int seconds);
    void ResetFeverTime() { FeverTime = 0; }
    bool IsFeverTime() const;

    int EventUID = 0;
    int EventSeq = 0;
    /// Both in Unix seconds.
    double EventStartTime = 0;
    double EventEndTime = 0;
    /// All points earned in this run; claiming a tier takes none away.
    int Currency = 0;
    int HavestCnt = 0;
    int DeadLandHealedCnt = 0;
    int MergeCnt = 0;
    int AreaUnlockedCnt = 0;
    int PlayingTimeInSecond = 0;
    int EventDiamondSpend = 0;
    bool EventStarted = false;
    bool EventEnded = false;
    bool OtoPurchased = false;
    std::vector<int> ClaimedTier;
    RecordList<SCreatureData> Creatures;
    /// When the fever ends, in UTC ticks; 0 for none.
    std::int64_t FeverTime = 0;
    int LastRewardClaimedTier = 0;
    int EventSkinUID = 0;

    CODEC_FIELDS(EventUID, EventSeq, EventStartTime, EventEndTime, Currency, HavestCnt, DeadLandHealedCnt, MergeCnt,
                 AreaUnlockedCnt, PlayingTimeInSecond, EventDiamondSpend, EventStarted, EventEnded, OtoPurchased,
                 ClaimedTier, Cells, UserUnlockAreas, Objects, Creatures, UserGoalAreasActivated, FeverTime,
                 LastRewardClaimedTier, EventSkinUID)
};

/// The container of the event camp.
struct MPEventCamp : ContainerBase, Cloneable<MPEventCamp> {
    MPEventCamp();

    /// A replaced record may be none.
    void Clear() override {
        if (Data) Data->Clear();
    }
    std::string ToString() const override { return (Data ? Data->ToString() : "") + " \n"; }

    std::shared_ptr<SEventData> Data = std::make_shared<SEventData>();

    CODEC_FIELDS(Data)
};
