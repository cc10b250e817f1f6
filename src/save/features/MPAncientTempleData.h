#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "save/containers/ContainerBase.h"

/// Progress in one version of the ancient temple.
struct AncientTempleUserData {
    static constexpr int ApplyFinalRewardValue = 1000;
    static constexpr int ApplyOptionalRewardValue = 100;

    /// Empties the progress, and the version with it.
    void Clear();
    /// Empties the progress of the same version.
    void Reset();
    void EarnCurrency(int amount) { Currency += amount; }
    /// Never below 0.
    void UseCurrency(int amount);
    void EarnReward(int index, bool main) { ClaimedRewards[main ? index : index + ApplyOptionalRewardValue] = 1; }
    /// Whether the main box and the optional box of a step are claimed.
    std::pair<bool, bool> CheckAlreadyEarned(int rewardDataIndex) const;
    /// Counts a final object for the current session until it has `required`, and after that for the next one.
    void EarnFinalObject(int required);
    int GetFinalObjectCount() const;
    /// Claims the session's final reward and moves on to the next session, up to `maxSession`.
    void EarnFinalReward(int maxSession);
    bool CheckAlreadyEarnFinalReward() const { return ClaimedRewards.count(Session + ApplyFinalRewardValue) > 0; }
    void EarnFreeCurrency(DateTime nowTime);
    void ResetEarnFreeCount() { EarnedFreeCurrencyCount = 0; }
    void ResetPurchaseData();
    void ShowTutorial() { IsShowTutorial = true; }
    void CloseEvent() { IsCloseEvent = true; }

    int Version = 0;
    int Currency = 0;
    OrderedMap<int, int> ClaimedRewards;
    OrderedMap<int, int> PurchaseList;
    std::optional<std::string> PurchaseTime;
    std::optional<std::string> EarnedFreeCurrencyTime;
    int Session = 1;
    int Step = 1;
    int MissionClear = 0;
    OrderedMap<int, int> TotalEarnedObjects;
    int EarnedFreeCurrencyCount = 0;
    bool IsShowTutorial = false;
    bool IsCloseEvent = false;
    int SessionIncremental = 0;
    /// In UTC.
    DateTime PlayStartTime;
    OrderedMap<int, int> PurchaseCreature;
    /// Saved last, so that the warning shows once per version; a record written without it reads as not warned.
    bool IsShownEndingWarning = false;

    CODEC_FIELDS(Version, Currency, ClaimedRewards, PurchaseList, PurchaseTime, EarnedFreeCurrencyTime, Session, Step,
                 MissionClear, TotalEarnedObjects, EarnedFreeCurrencyCount, IsShowTutorial, IsCloseEvent,
                 SessionIncremental, PlayStartTime, PurchaseCreature, IsShownEndingWarning)
};

/// Progress in the ancient temple, by version.
struct MPAncientTempleData : Cloneable<MPAncientTempleData> {
    void Clear();

    /// The record of a version, made when there is none.
    const std::shared_ptr<AncientTempleUserData>& GetCurrentData(int version);
    /// True when nothing is left to end: no record of the version, or one that is closed. The record, when there is
    /// one.
    bool CheckEventEnd(int version, std::shared_ptr<AncientTempleUserData>& eventUserData) const;

    OrderedMap<int, std::shared_ptr<AncientTempleUserData>> EventUserData;

    CODEC_FIELDS(EventUserData)
};
