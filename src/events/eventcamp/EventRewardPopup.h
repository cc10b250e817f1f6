#pragma once

#include <vector>

#include "base/Callback.h"
#include "save/player/MPRewardData.h"

/// The popup that hands out an event's rewards, or a diorama's.
namespace EventRewardPopup {

/// Hands the rewards over at once; calls back when the player has closed the popup.
void Show(std::vector<EventReward> rewards, Callback<> onClosed);

}  // namespace EventRewardPopup
