#pragma once

#include <vector>

#include "base/Callback.h"
#include "save/player/MPRewardData.h"

/// The popup that hands out an event's rewards, or a diorama's.
namespace EventRewardPopup {

// TODO(events): the popup of the resource `Event_PopupReward2`.
/// Calls back when the player has closed it.
// NOLINTNEXTLINE(performance-unnecessary-value-param): idle for now; the popup will keep the rewards it shows.
inline void Show(std::vector<EventReward> /*rewards*/, Callback<> /*onClosed*/) {}

}  // namespace EventRewardPopup
