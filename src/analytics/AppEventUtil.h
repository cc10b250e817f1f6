#pragma once

#include <string>

#include "core/config/GameConfig.h"

/// The values that many app events share.
namespace AppEventUtil {

/// The player's number, or "N/A" before the login.
inline std::string GetQXUID() {
    return GameConfig::QX_UID < 1 ? "N/A" : std::to_string(GameConfig::QX_UID.Get());
}

inline std::string GetDevicePlatform() {
    return "Android";
}

/// Counts one more rewarded video watched to its end.
inline void AddShowRewardAdCount() {}  // TODO(analytics)

// TODO(analytics)

}  // namespace AppEventUtil
