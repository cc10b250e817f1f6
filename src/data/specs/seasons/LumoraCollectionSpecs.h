#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/time/DateTime.h"
#include "data/specs/SpecTable.h"

/// A season of the card collection. It lasts from its start until its reset, by the device's clock.
struct LumoraCollectionSeasonSpec {
    enum class ERewardDeliveryMode { Immediate, OnSeasonEnd };

    /// Reads the digits yyyyMMddHHmm. Throws `std::out_of_range` when they are no date.
    static DateTime ParseCsvDate(std::int64_t value);
    /// The first that is active, or null.
    static std::shared_ptr<LumoraCollectionSeasonSpec> FindCurrent(const SpecList<LumoraCollectionSeasonSpec>& specs);

    bool IsActive() const;
    bool IsEnded() const;
    bool HasEnoughTimeLeftForNewUser() const;
    /// Never negative.
    TimeSpan GetRemainingTime() const;

    int SeasonID = 0;
    int TitleStringKey = 0;
    DateTime StartAtUTC;
    DateTime EndAtUTC;
    DateTime ResetAtUTC;
    int MinCreaturePower = 0;
    int MinMissionIslandClear = 0;
    /// When the rewards of an album's sets are given, and when the final one.
    ERewardDeliveryMode SetRewardDeliveryMode = ERewardDeliveryMode::Immediate;
    ERewardDeliveryMode SeasonRewardDeliveryMode = ERewardDeliveryMode::OnSeasonEnd;
    std::vector<int> FinalReward;
    std::vector<int> FinalRewardCount;
    int MinDaysLeftToShowForNewUser = 3;
};

/// A box that is bought with the stars from duplicate cards.
struct LumoraCollectionStarStoreBoxSpec {
    enum class EBoxTier { Basic, Advanced, Premium };

    int BoxID = 0;
    int SeasonID = 0;
    EBoxTier BoxTier = EBoxTier::Basic;
    int CostStars = 0;
    std::vector<int> PreviewObjectIDs;
    std::vector<int> PreviewObjectCounts;
    std::vector<int> RewardObjectIDs;
    std::vector<int> RewardObjectCounts;
};
