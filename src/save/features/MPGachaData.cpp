/*
 * Keeps each player's progress in the gacha events, with one record per event kind and version.
 * GetCurrentData makes a missing record, and the record's own methods then spend currency, count
 * draws and quest points, and note purchases. Failed lookups of a step, quest type or pack are
 * logged and change no counter.
 */
#include "save/features/MPGachaData.h"

#include "base/time/DateTime.h"
#include "core/SRLog.h"

void MPGachaData::GachaUserData::UseCurrency(int amount) {
    if (GachaCurrency < amount)
        SRLog::LogErrorFormat("[Gacha User Data] Not enough currency {} < {}", GachaCurrency, amount);
    GachaCurrency -= amount;
}

void MPGachaData::GachaUserData::EarnGachaReward(int index) {
    const auto step = GachaData.find(GachaCurrentStep);
    if (step == GachaData.end() || !step->second) {
        SRLog::LogErrorFormat("[Gacha User Data] Not Exist Gacha Attempt Data for Step {}", GachaCurrentStep);
        return;
    }
    auto& counters = step->second->EarnedRewards;
    // An index without a counter is skipped silently, as prizes that are not limited have none.
    if (index >= 0 && index < static_cast<int>(counters.size())) ++counters[index];
}

void MPGachaData::GachaUserData::AddPointForQuest(GachaQuestType type, int amount) {
    if (type == GachaQuestType::None) {
        SRLog::LogError("[Gacha User Data] Not Add Point for None Type");
        return;
    }
    // Only adds to a counter that exists; the constructor makes one for each quest type.
    int* const counter = FindValue(QuestData, type);
    if (!counter) {
        SRLog::LogErrorFormat("[Gacha User Data] Not Exist Quest Type {}", EnumName(type));
        return;
    }
    *counter += amount;
}

bool MPGachaData::GachaUserData::IsPackagePurchaseUser() const {
    for (const bool bought : PurchaseCheckList) {
        if (bought) return true;
    }
    return false;
}

void MPGachaData::GachaUserData::PurchaseSuccess(int purchaseIndex) {
    // Must run before the range check, or a record with empty lists would refuse each pack.
    // Afterwards indices 0 to 2 are valid in the lists it filled.
    FillPurchaseLists();
    if (purchaseIndex < 0 || purchaseIndex >= static_cast<int>(PurchaseCheckList.size()) ||
        purchaseIndex >= static_cast<int>(PurchaseCountList.size())) {
        SRLog::LogErrorFormat("[Gacha User Data] No pack at {}", purchaseIndex);
        return;
    }
    PurchaseCheckList[purchaseIndex] = true;
    ++PurchaseCountList[purchaseIndex];
    PurchaseDateTime = DateTime::UtcNow().ToString();
}

int MPGachaData::GachaUserData::GetGachaCount() const {
    // Draws have no counter of their own: this is the Gacha quest's points, so it grows as
    // AddPointForQuest is called for that type.
    return ValueOr(QuestData, GachaQuestType::Gacha, 0);
}

void MPGachaData::GachaUserData::FillPurchaseLists() {
    // Only an empty list is filled, so purchases already noted survive. A list of two entries
    // stays at two, and pack 2 is then refused.
    if (PurchaseCheckList.empty()) PurchaseCheckList.assign(PackCount, false);
    if (PurchaseCountList.empty()) PurchaseCountList.assign(PackCount, 0);
}

// Keeps the version, kind, currency, current step, current day and ShowAdsCount.
void MPGachaData::GachaUserData::Clear() {
    GachaData.clear();
    QuestRewardData.clear();
    QuestData.clear();
    PurchaseCheckList.clear();
    PurchaseCountList.clear();
    IsShownTutorial = false;
    AttendanceTick = 0;
    LastShownAdsTick = 0;
    IsEnd = false;
    PurchaseDateTime = std::string();
}

// Never creates anything, so ask this before GetCurrentData, which makes the answer true.
bool MPGachaData::ExistData(GachaEventType type, int version) const {
    const auto kind = GachaProgressData.find(type);
    return kind != GachaProgressData.end() && kind->second && kind->second->VersionData.count(version) > 0;
}

std::shared_ptr<MPGachaData::GachaUserData> MPGachaData::GetCurrentData(GachaEventType type, int version) {
    auto& kind = GachaProgressData[type];
    if (!kind) kind = std::make_shared<GachaVersionData>();
    auto& record = kind->VersionData[version];
    if (!record) {
        record = std::make_shared<GachaUserData>();
        record->Version = version;
        record->GachaType = type;
        // Steps and days count from 1, while the field defaults are 0. The attempt data for step 1
        // is not made here, and until it is, the step's reward count reads 0.
        record->GachaCurrentStep = 1;
        record->QuestCurrentDay = 1;
    }
    return record;
}
