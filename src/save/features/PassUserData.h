#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/containers/ContainerBase.h"

class DiamondPassSpec;
class WeeklyPassSpec;

/// Progress along a pass: a row of milestones, each with a free and a premium reward.
struct PassUserData {
    /// Each index is listed once.
    void BasicRewardClaimed(int index);
    void PremiumRewardClaimed(int index);
    bool IsBasicRewardAlreadyClaimed(int index) const;
    bool IsPremiumRewardAlreadyClaimed(int index) const;
    void PremiumPassPurchased() { hasPremiumPass = true; }

    void StartNextMileStone();
    void ReStartMileStone();
    void SetMileStoneProgress(int count) { mileStoneProgress = count; }
    void IncMileStoneProgress();

    /// The season that the progress belongs to.
    int uid = 0;
    int mileStoneIndex = 0;
    int mileStoneProgress = 0;
    std::vector<int> listClaimedBasicRewardIndexs;
    bool hasPremiumPass = false;
    std::optional<std::string> regdate_local;
    std::optional<std::string> regdate_utc;
    std::vector<int> listClaimedDiamondPassRewardIndexs;
    /// In UTC ticks.
    std::int64_t startTime = 0;

protected:
    /// Resets everything but `startTime`.
    void StartSeason(int seasonUID);
};

struct DiamondPassUserData : PassUserData, Cloneable<DiamondPassUserData> {
    void Clear();
    void StartNewDiamondPass(const DiamondPassSpec& spec);
    /// Call when the season's first progress is counted.
    void RecordDiapassStartTime();

    CODEC_FIELDS(uid, mileStoneIndex, mileStoneProgress, listClaimedBasicRewardIndexs, hasPremiumPass, regdate_local,
                 regdate_utc, listClaimedDiamondPassRewardIndexs, startTime)
};

struct WeeklyPassUserData : PassUserData, Cloneable<WeeklyPassUserData> {
    void Clear();

    /// As a new season, and the perks of the old one gone with it.
    void StartNewWeeklyPass(const WeeklyPassSpec& spec);
    void RecordWeeklyPassStartTime();
    /// Only the first time.
    void RecordConditionMetTime();
    /// Adds to a fever that is stored, or starts one now.
    void SetFeverTime(int seconds);
    void ResetFeverTime() { feverTime = 0; }
    bool IsFeverTime() const;

    std::int64_t feverTime = 0;
    /// What the premium pass has put on the board, or 0.
    int grantedNightRoruzeCreatureID = 0;
    int grantedHouseObjectID = 0;
    std::int64_t conditionMetTime = 0;
    int purchasePopupViewCount = 0;

    CODEC_FIELDS(uid, mileStoneIndex, mileStoneProgress, listClaimedBasicRewardIndexs, hasPremiumPass, regdate_local,
                 regdate_utc, listClaimedDiamondPassRewardIndexs, startTime, feverTime, grantedNightRoruzeCreatureID,
                 grantedHouseObjectID, conditionMetTime, purchasePopupViewCount)
};
