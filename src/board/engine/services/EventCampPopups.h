#pragma once

#include <vector>

#include "base/Callback.h"
#include "save/player/MPRewardData.h"

struct EventTierReward;

/// The event's popups that the board opens: the rewards of an event or a diorama, a tier's reward, and the notices that
/// the event balloon and the event's guide bring. The event camp provides them, through `ServiceSlot<EventCampPopups>`.
class EventCampPopups {
public:
    virtual ~EventCampPopups() = default;

    /// Hands out the rewards; calls back when the player has closed it.
    virtual void ShowRewards(std::vector<EventReward> rewards, Callback<> onClosed) = 0;
    /// The notice of the running event.
    virtual void OpenBalloonNotice() = 0;
    /// Shows the reward of a tier that was just won, on the object `targetID`; `isLast` when no tier is left to win.
    /// Calls back when the player has closed it.
    virtual void ShowTierReward(const EventTierReward& row, int targetID, bool isLast, Callback<> onClosed) = 0;
    /// The notice of the coming event camp, which the event's guide brings.
    virtual void OpenGuideNotice() = 0;
};
