#pragma once

#include <string>

#include "analytics/AppEventTypes.h"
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

// TODO(analytics)

/// Where the purchase that is under way began.
struct PurchaseInfo {
    Purchases::PurchaseWHERE where = Purchases::PurchaseWHERE::NONE;
};
inline PurchaseInfo purchaseInfo;

/// Counts a rewarded video watched to its end.
inline void AddShowRewardAdCount() {}
/// Counts a visit to the diamond shop that a shortage caused.
inline void AddMoveToDiamondShopDueToShortageCount() {}

}  // namespace AppEventUtil
