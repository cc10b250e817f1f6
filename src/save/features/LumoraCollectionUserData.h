/*
 * Holds the saved progress of a card collection season, with the state of each card and the
 * rewards on their way to the board. Cards are looked up by id in a map, while claimed sets and
 * deliveries are lists that are searched from the front. The query methods only read; the fields
 * are public and are changed by the code that uses them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "save/containers/ContainerBase.h"

// A default state means not collected, so having an entry for a card does not by itself count as
// owning it.
struct LumoraCollectionCardState {
    bool IsCollected = false;
    std::int64_t CollectedAtTicks = 0;
    int DuplicateCount = 0;
    bool IsNew = false;

    CODEC_FIELDS(IsCollected, CollectedAtTicks, DuplicateCount, IsNew)
};

/// A reward of the card collection on its way to the board.
struct LumoraCollectionPendingDelivery {
    NAMED_ENUM(ESourceType, SetReward, SeasonReward, StarStoreBox);
    NAMED_ENUM(EDeliveryStatus, Pending, Delivered, Failed);

    // FindDelivery returns the first match, so ids must be unique within PendingDeliveries.
    int DeliveryID = 0;
    int SeasonID = 0;
    ESourceType SourceType = ESourceType::SetReward;
    int SourceID = 0;
    std::vector<int> RewardObjectIDs;
    // FindDelivery ignores the status, so a delivered or failed entry is found as long as it is
    // listed.
    EDeliveryStatus Status = EDeliveryStatus::Pending;
    std::int64_t CreatedAtTicks = 0;
    std::int64_t DeliveredAtTicks = 0;
    // Nothing in this struct ties its length to that of RewardObjectIDs.
    std::vector<int> RewardObjectCounts;

    CODEC_FIELDS(DeliveryID, SeasonID, SourceType, SourceID, RewardObjectIDs, Status, CreatedAtTicks, DeliveredAtTicks,
                 RewardObjectCounts)
};

/// Progress in the current season of the card collection.
struct LumoraCollectionUserData : Cloneable<LumoraCollectionUserData> {
    // Resets each field to its default, the season id included.
    void Clear() { *this = {}; }

    // Any past showing counts, whatever its date, unlike the popup check below.
    bool IsTutorialShown() const { return LastTutorialShownAtTicks > 0; }
    /// Whether the collection opened by itself on today's UTC date.
    bool IsForcePopupShownToday() const;
    bool IsCardCollected(int cardID) const;
    bool IsSetRewardClaimed(int albumSetID) const;
    /// The delivery of that id, or null.
    std::shared_ptr<LumoraCollectionPendingDelivery> FindDelivery(int deliveryID) const;

    int CurrentSeasonID = 0;
    int StarsBalance = 0;
    // Stored separately from CollectedCards; no method here keeps the two in step.
    int ProgressCardsCollected = 0;
    std::int64_t LastTutorialShownAtTicks = 0;
    std::int64_t LastForcePopupShownAtTicks = 0;
    /// By card id.
    OrderedMap<int, std::shared_ptr<LumoraCollectionCardState>> CollectedCards;
    std::vector<int> ClaimedSetRewardIDs;
    bool IsSeasonFinalRewardClaimed = false;
    RecordList<LumoraCollectionPendingDelivery> PendingDeliveries;
    int DailyPackSpawnCount = 0;
    std::int64_t DailyPackSpawnResetTicks = 0;
    std::int64_t LastPackSpawnTicks = 0;
    bool EventStartFlag = false;
    bool EventEndFlag = false;
    bool IsShownSeasonEndPopup = false;

    CODEC_FIELDS(CurrentSeasonID, StarsBalance, ProgressCardsCollected, LastTutorialShownAtTicks,
                 LastForcePopupShownAtTicks, CollectedCards, ClaimedSetRewardIDs, IsSeasonFinalRewardClaimed,
                 PendingDeliveries, DailyPackSpawnCount, DailyPackSpawnResetTicks, LastPackSpawnTicks, EventStartFlag,
                 EventEndFlag, IsShownSeasonEndPopup)
};
