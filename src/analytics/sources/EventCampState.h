#pragma once

/// The main camp as it stood when the player last went into the event camp through its popups; all 0 before.
struct EventCampMainCampData {
    int playerAreaNumberUnlockableMax = 0;
    int playerTotalCreatureCount = 0;
    int playerTotalCreaturePower = 0;
};

/// The event camp's state, as the events report it and the board shows it. The event camp's manager provides it while
/// it exists.
class EventCampState {
public:
    virtual ~EventCampState() = default;

    /// The tier of the running event's last reward that the player has claimed.
    virtual int LastRewardClaimed() const = 0;
    /// How many tier rewards of the running event the player has claimed.
    virtual int RewardClaimedCount() const = 0;
    /// The running event rewards its tiers one by one.
    virtual bool IsEventRewardType2() const = 0;
    virtual const EventCampMainCampData& MainCampSnapshot() const = 0;
};
