/*
 * Tracks a player's temple progress per version: currency, claimed rewards and the final objects
 * of each session. ClaimedRewards holds three kinds of claim in one map, kept apart by offsets:
 * the main box at its index, the optional box 100 higher, and the final reward at session plus
 * 1000. Main indices must therefore stay below 100, or the claims would collide.
 */
#include "save/features/MPAncientTempleData.h"

#include <algorithm>

void AncientTempleUserData::Clear() {
    // Reset keeps the version, so it is zeroed separately afterwards.
    Reset();
    Version = 0;
}

void AncientTempleUserData::Reset() {
    const int version = Version;
    *this = {};
    Version = version;
    // The times become empty strings here, whereas a newly made record holds none.
    PurchaseTime = std::string();
    EarnedFreeCurrencyTime = std::string();
}

void AncientTempleUserData::UseCurrency(int amount) {
    Currency = std::max(0, Currency - amount);
}

// For step 7 this looks up keys 7 and 107.
std::pair<bool, bool> AncientTempleUserData::CheckAlreadyEarned(int rewardDataIndex) const {
    return {ClaimedRewards.count(rewardDataIndex) > 0,
            ClaimedRewards.count(rewardDataIndex + ApplyOptionalRewardValue) > 0};
}

void AncientTempleUserData::EarnFinalObject(int required) {
    int key = Session;
    const int* const current = FindValue(TotalEarnedObjects, key);
    if (!current) {
        TotalEarnedObjects[key] = 1;
        return;
    }
    int count = *current;
    // With 3 required in session 2, the fourth object is stored under session 3 and shows up in
    // GetFinalObjectCount only once that session begins.
    if (count >= required) {
        // Objects past the session's need count for the next one.
        key = Session + 1;
        count = ValueOr(TotalEarnedObjects, key, 0);
    }
    TotalEarnedObjects[key] = count + 1;
}

int AncientTempleUserData::GetFinalObjectCount() const {
    return ValueOr(TotalEarnedObjects, Session, 0);
}

void AncientTempleUserData::EarnFinalReward(int maxSession) {
    // Must come before the session moves on, since the key is built from it. In the last session
    // the number stays, so the reward keeps reading as claimed.
    ClaimedRewards[Session + ApplyFinalRewardValue] = 1;
    if (Session + 1 <= maxSession) ++Session;
}

void AncientTempleUserData::EarnFreeCurrency(DateTime nowTime) {
    ++EarnedFreeCurrencyCount;
    EarnedFreeCurrencyTime = nowTime.ToIso();
}

void AncientTempleUserData::ResetPurchaseData() {
    PurchaseList.clear();
    PurchaseTime = std::string();
}

void MPAncientTempleData::Clear() {
    // Empties the records themselves too, so that holders of a shared pointer to one see it
    // cleared.
    for (const auto& [version, record] : EventUserData) {
        if (record) record->Clear();
    }
    EventUserData.clear();
}

// The reference is to the map's own slot; copy the pointer if it must outlive a Clear.
const std::shared_ptr<AncientTempleUserData>& MPAncientTempleData::GetCurrentData(int version) {
    std::shared_ptr<AncientTempleUserData>& record = EventUserData[version];
    if (!record) {
        record = std::make_shared<AncientTempleUserData>();
        record->Version = version;
    }
    return record;
}

bool MPAncientTempleData::CheckEventEnd(int version, std::shared_ptr<AncientTempleUserData>& eventUserData) const {
    eventUserData = ValueOr(EventUserData, version, nullptr);
    return !eventUserData || eventUserData->IsCloseEvent;
}
