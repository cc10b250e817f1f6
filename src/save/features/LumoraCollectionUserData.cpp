/*
 * Answers questions about a player's card collection progress by plain lookups, and changes
 * nothing.
 */
#include "save/features/LumoraCollectionUserData.h"

#include <algorithm>

#include "base/time/DateTime.h"

bool LumoraCollectionUserData::IsForcePopupShownToday() const {
    // Zero ticks mean that it never opened by itself.
    if (LastForcePopupShownAtTicks == 0) return false;
    // Compares calendar dates, not elapsed time: shown at 23:59 UTC, it counts as not shown two
    // minutes later.
    return DateTime(LastForcePopupShownAtTicks).Date() == DateTime::UtcNow().Date();
}

bool LumoraCollectionUserData::IsCardCollected(int cardID) const {
    const auto found = CollectedCards.find(cardID);
    // An entry alone is not enough; it may be null or not collected yet.
    return found != CollectedCards.end() && found->second && found->second->IsCollected;
}

bool LumoraCollectionUserData::IsSetRewardClaimed(int albumSetID) const {
    return std::ranges::find(ClaimedSetRewardIDs, albumSetID) != ClaimedSetRewardIDs.end();
}

std::shared_ptr<LumoraCollectionPendingDelivery> LumoraCollectionUserData::FindDelivery(int deliveryID) const {
    for (const auto& delivery : PendingDeliveries) {
        if (delivery && delivery->DeliveryID == deliveryID) return delivery;
    }
    return nullptr;
}
