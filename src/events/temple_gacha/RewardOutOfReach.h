#pragma once

#include <string_view>

#include "core/SRLog.h"
#include "core/toasts/ToastMessage.h"

/// Tells the player that a reward cannot be collected here, since its screen lacks the part that takes it or cannot be
/// made; `what` names the reward and the screen in the log.
inline void ShowRewardOutOfReach(std::string_view what) {
    SRLog::LogErrorFormat("{} cannot be collected: its screen lacks a part for it", what);
    ToastMessage::Show(ToastMessageType::RewardUnavailable);
}
