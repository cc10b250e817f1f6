#pragma once

#include <cstdint>
#include <vector>

#include "save/containers/ContainerBase.h"

/// Progress in one run of a mini event.
struct MPMiniEventData {
    static constexpr int CurrentVersion = 2;

    void Clear() { *this = {}; }
    /// False when it was claimed before.
    bool ClaimReward(int index) { return RecordLists::AppendOnce(claimedRewards, index); }
    bool IsRewardClaimed(int index) const { return RecordLists::Contains(claimedRewards, index); }

    int uid = 0;
    int seq = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    int currentPoint = 0;
    std::vector<int> claimedRewards;
    /// When the shop's free item was last taken, in local ticks.
    std::int64_t latestFreeRewardClaimedTime = 0;
    bool eventStartPopupShown = false;
    bool isEventClosed = false;

    CODEC_FIELDS(uid, seq, startTime, endTime, currentPoint, claimedRewards, latestFreeRewardClaimedTime,
                 eventStartPopupShown, isEventClosed)
};

/// Progress in a past event. It is carried along, and no feature reads it.
struct MPEasterEventData : Cloneable<MPEasterEventData> {
    /// The claims stay.
    void Clear() {
        currentScore = 0;
        isPurchaseBM = false;
    }

    int currentScore = 0;
    std::vector<int> claimedRewards;
    bool isPurchaseBM = false;

    CODEC_FIELDS(currentScore, claimedRewards, isPurchaseBM)
};
