#pragma once

#include <vector>

#include "base/Callback.h"
#include "save/player/MPRewardData.h"

/// The event's popups that the board opens: the rewards of an event or a diorama, and the notice that the event balloon
/// brings. The event camp provides them, through `ServiceSlot<EventCampPopups>`.
class EventCampPopups {
public:
    virtual ~EventCampPopups() = default;

    /// Hands out the rewards; calls back when the player has closed it.
    virtual void ShowRewards(std::vector<EventReward> rewards, Callback<> onClosed) = 0;
    /// The notice of the running event.
    virtual void OpenBalloonNotice() = 0;
};
