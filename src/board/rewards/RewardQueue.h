#pragma once

#include "save/player/MPRewardData.h"

struct SubCreatureSilhouetteChestSpec;

/// The queue of rewards that wait for the main camp's board: what the board's objects grant goes in, and the main camp
/// hands out what waits once its board is built. The reward manager provides it, through `ServiceSlot<RewardQueue>`,
/// for as long as it lives.
class RewardQueue {
public:
    virtual ~RewardQueue() = default;

    /// Queues an event's reward: an object comes out in a special bubble, anything else as a creature.
    virtual void AddEventReward(EventReward reward) = 0;
    /// Queues the rewards of a creature camp silhouette's chest.
    virtual void AddCreatureCampReward(const SubCreatureSilhouetteChestSpec& spec) = 0;
    /// Hands out what the main camp's board can take now; the rest stays queued.
    virtual void GetHasReward() = 0;
};
