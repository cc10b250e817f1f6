/*
 * Turns entries of the saved key-value store into purchase counts, flags and prices for the shops.
 * A key is built from a prefix and an id, the counter under it is read, and the price is worked
 * out afresh by replaying that many price steps, so no price is ever stored. A flag is a counter
 * whose value is 1. Locks come from elsewhere: the player's mission levels and the record of
 * discovered objects. Since an increment changes the next price at once, a caller that needs the
 * price being paid has to read it before incrementing.
 */
#include "shop/ShopUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/text/Parse.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/DailyStoreSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "platform/PreferenceStore.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"

namespace {

// Looked up through the data manager on every call, so no reference to the store is held between
// calls.
MPKeyValuePair& Store() {
    return *Global::DataMgr().KeyValuePair();
}

/// The stored number, or 0 with "0" written in place of what was missing or unreadable.
int ReadCounter(const std::string& key) {
    // A text that is present but does not parse as an int falls through to the same reset as a
    // missing one.
    if (const std::optional<std::string> text = Store().TryGetValue(key)) {
        if (const std::optional<int> number = Text::TryParse<int>(*text)) return *number;
    }
    Store().SetValue(key, "0");
    return 0;
}

// Set means exactly 1. A key that held 2 would read as unset, so flags and counters must not share
// keys. The first read of a missing flag also writes "0", as it goes through ReadCounter.
bool ReadFlag(const std::string& key) {
    return ReadCounter(key) == 1;
}

// Parses for itself rather than through ReadCounter, which would first write a "0" that is
// replaced at once. A stored "4" becomes "5"; a missing or unreadable entry becomes "1".
void Increment(const std::string& key) {
    std::optional<int> number;
    if (const std::optional<std::string> text = Store().TryGetValue(key)) number = Text::TryParse<int>(*text);
    Store().SetValue(key, std::to_string(number.value_or(0) + 1));
}

void SetFlag(const std::string& key) {
    Store().SetValue(key, "1");
}

// The common shape of the three spec types' price columns, so that one function can price them
// all.
struct TieredPrice {
    int initial;
    int initialIncrement;
    int middle;
    int middleIncrement;
    int max;
};

/// Below the middle price each purchase adds the first step, from there the second, and the maximum caps it.
int PriceAfter(const TieredPrice& price, int purchases) {
    // With 100, step 50, middle 200, step 100 and maximum 350, the prices run 100, 150, 200, 300
    // and then 350: the fourth step reaches 400 and the final min cuts it back. A first-tier step
    // may also jump past the middle price; the second step then applies from wherever it landed.
    int current = price.initial;
    for (int i = 0; i < purchases; ++i) {
        if (current < price.middle) {
            current += price.initialIncrement;
        } else if (current < price.max) {
            current += price.middleIncrement;
        }
    }
    return std::min(current, price.max);
}

// The values are matched to TieredPrice by position and all are ints, so a swapped pair would
// still compile and quietly misprice the shop.
TieredPrice TiersOf(const EggShopSpec& spec) {
    return {spec.InitialPrice, spec.InitialPrice_Increment, spec.MiddlePrice, spec.MiddlePrice_Increment,
            spec.MaxPrice};
}

TieredPrice TiersOf(const ObjectShopSpec& spec) {
    return {spec.initialprice, spec.initialprice_increment, spec.middleprice, spec.middleprice_increment,
            spec.maxprice};
}

// Decorations and dyes are both priced through this one.
TieredPrice TiersOf(const CreatureCampShopSpec& spec) {
    return {spec.Initialprice, spec.Initialprice_increment, spec.Middleprice, spec.Middleprice_increment,
            spec.Maxprice};
}

// A count of 0 means no mission condition. It needs its own test because
// GetRemainingMissionCount(0) is still positive for a player whose levels add up to less than 2.
bool IsMissionLocked(int unlockMissionCount) {
    return unlockMissionCount != 0 && ShopUtils::GetRemainingMissionCount(unlockMissionCount) > 0;
}

bool IsDiscovered(int objectID) {
    return Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(objectID);
}

// Id 0 means that no object has to be discovered first, so it never locks.
bool IsUndiscovered(int objectID) {
    return objectID != 0 && !IsDiscovered(objectID);
}

/// Whole seconds as plain digits, which is what start times are in practice.
std::string StartTimeText(double seconds) {
    // The text becomes part of a saved key, so it must come out the same every time: another
    // spelling of the same start would begin new counters. Below 9e15 a double holds whole numbers
    // exactly and the cast cannot overflow; 1700000000.0 gives "1700000000".
    if (std::trunc(seconds) == seconds && std::abs(seconds) < 9e15) {
        return std::to_string(static_cast<std::int64_t>(seconds));
    }
    return fmt::format("{}", seconds);
}

/// The event camp's keys also name the event and the start of its run.
std::string SpecialGoodsKey(std::string_view prefix, const ObjectShopSpec& spec) {
    // For id 12 this gives "sg_purchase12" in other camps, and "sg_purchase_7_1700000000_12" in
    // run 1700000000 of event 7. A new start time therefore begins again at a count of zero, while
    // the old entries stay in the store.
    if (CampEngine::CurrentCampType() != eCampType::EVENT) return fmt::format("{}{}", prefix, spec.id);
    const DataManager& data = Global::DataMgr();
    return fmt::format("{}_{}_{}_{}", prefix, data.GetEventUID(), StartTimeText(data.GetEventInfo().start_time),
                       spec.id);
}

// Eggs priced in a currency other than coins or gems count as out of reach, so they never add to
// the buyable count.
bool CanAfford(const EggShopSpec& spec) {
    const SUserData& user = *Global::DataMgr().CurUserData();
    const int price = ShopUtils::GetEggCost(spec);
    switch (spec.CurrencyType) {
        case eCurrencyType::COIN: return user.IsEnoughToSpendCoin(price);
        case eCurrencyType::GEM_STONE: return user.IsEnoughToSpendDiamond(price);
        default: return false;
    }
}

// The cost comes last because pricing reads the purchase counter, which may write "0"; eggs that
// are unlisted or locked leave the store alone. The mission condition decides here, not the flag
// that SetEggUnlockStatus writes.
bool IsBuyableNow(const EggShopSpec& spec) {
    return ShopUtils::IsEggListed(spec) && !ShopUtils::GetEggLockConditionStatus(spec) && CanAfford(spec);
}

}  // namespace

namespace ShopUtils {

// The condition is met when both levels together reach the count plus 2. For a count of 10 with
// levels 8 and 3, 12 - 11 leaves 1; one more level gives 0. The result goes negative after that,
// so callers compare with 0 rather than test for equality.
int GetRemainingMissionCount(int unlockMissionCount) {
    const SUserData& user = *Global::DataMgr().CurUserData();
    return unlockMissionCount + 2 - (user.Missionlevel + user.BonusMissionLevel);
}

std::string GetPurchasedOneTimeItemKey(std::string_view pid) {
    return fmt::format("ONETIME_{}", pid);
}

bool IsPurchasedOneTimeItem(std::string_view pid) {
    return ReadFlag(GetPurchasedOneTimeItemKey(pid));
}

void SetPurchaseOneTimeItem(std::string_view pid) {
    SetFlag(GetPurchasedOneTimeItemKey(pid));
}

void ConversionPurchasedOneTimeData(std::string_view pid) {
    // Earlier versions kept the flag among the device's preferences, without the player's prefix.
    PreferenceStore& device = Ambient<PreferenceStore>::Get();
    const std::string key = GetPurchasedOneTimeItemKey(pid);
    // Makes the move repeatable: once the device key is gone, later calls leave the save as it is.
    if (!device.HasKey(key)) return;
    // Written to the save before the device's copy is deleted, so the value is held in at least
    // one place throughout. A device value of 1 becomes "1", which IsPurchasedOneTimeItem reads as
    // bought.
    Store().SetValue(key, std::to_string(device.GetInt(key, 0)));
    device.DeleteKey(key);
}

std::string GetDailyStorePurchaseCountHistoryKey(const DailyStoreItem& item) {
    return fmt::format("dailystore{}", item.ObjectID);
}

int GetDailyStorePurchaseCount(const DailyStoreItem& item) {
    return ReadCounter(GetDailyStorePurchaseCountHistoryKey(item));
}

void SetIncrementDailyStorePurchaseCount(const DailyStoreItem& item) {
    Increment(GetDailyStorePurchaseCountHistoryKey(item));
}

// One step size, unlike the tiered shops. From 10 with step 15 and maximum 50 the prices are 10,
// 25, 40 and then 50: the third step gives 55, which ends the loop and is cut to the maximum.
int GetDailyStoreCost(const DailyStoreItem& item) {
    int price = item.InitialPrice;
    const int purchases = GetDailyStorePurchaseCount(item);
    for (int i = 0; i < purchases; ++i) {
        if (price < item.MaxPrice) price += item.IncreasePrice;
        if (price > item.MaxPrice) break;
    }
    return std::min(price, item.MaxPrice);
}

// Keyed by the object, so egg rows that sell the same object share a counter and hence a price
// position.
std::string GetEggBuyCountHistoryKey(const EggShopSpec& spec) {
    return fmt::format("eggboughtcount{}", spec.ObjectID);
}

int GetEggPurchaseCount(const EggShopSpec& spec) {
    return ReadCounter(GetEggBuyCountHistoryKey(spec));
}

void SetIncrementEggPurchaseCount(const EggShopSpec& spec) {
    Increment(GetEggBuyCountHistoryKey(spec));
}

int GetEggCost(const EggShopSpec& spec) {
    return PriceAfter(TiersOf(spec), GetEggPurchaseCount(spec));
}

std::string GetEggUnlockKey(const EggShopSpec& spec) {
    return fmt::format("eggunlock{}", spec.ObjectID);
}

bool GetEggUnlockStatus(const EggShopSpec& spec) {
    return ReadFlag(GetEggUnlockKey(spec));
}

void SetEggUnlockStatus(const EggShopSpec& spec) {
    SetFlag(GetEggUnlockKey(spec));
}

bool GetEggLockConditionStatus(const EggShopSpec& spec) {
    return IsMissionLocked(spec.UnlockMissionCount);
}

// An egg with no creature condition is listed even while missions lock it. With one, the missions
// are tested directly, so a count of 0 gets no exemption here and still asks for combined levels
// of 2.
bool IsEggListed(const EggShopSpec& spec) {
    if (spec.UnlockObjCreatureID == 0) return true;
    return IsDiscovered(spec.UnlockObjCreatureID) && GetRemainingMissionCount(spec.UnlockMissionCount) <= 0;
}

int GetBuyableEggCount() {
    const auto eggs = Global::SpecMgr().TryGetEggShopList();
    if (eggs.empty()) {
        SRLog::LogError("The egg shop has no eggs to count");
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(eggs, [](const auto& spec) { return IsBuyableNow(*spec); }));
}

bool CheckBuyableEggExisted() {
    const auto eggs = Global::SpecMgr().TryGetEggShopList();
    if (eggs.empty()) {
        SRLog::LogError("The egg shop has no eggs to count");
        return false;
    }
    // Stops at the first buyable egg, so it is the cheaper question when the number does not
    // matter.
    return std::ranges::any_of(eggs, [](const auto& spec) { return IsBuyableNow(*spec); });
}

// The key follows the camp that is current at the time of the call. Reading a price and counting
// its purchase must happen in the same camp and event run, or they touch different counters.
std::string GetSpecialGoodsPurchaseCountHistoryKey(const ObjectShopSpec& spec) {
    return SpecialGoodsKey("sg_purchase", spec);
}

int GetSpecialGoodsPurchaseCount(const ObjectShopSpec& spec) {
    return ReadCounter(GetSpecialGoodsPurchaseCountHistoryKey(spec));
}

void SetIncrementSpecialGoodsPurchaseCount(const ObjectShopSpec& spec) {
    Increment(GetSpecialGoodsPurchaseCountHistoryKey(spec));
}

int GetSpecialGoodsCost(const ObjectShopSpec& spec) {
    return PriceAfter(TiersOf(spec), GetSpecialGoodsPurchaseCount(spec));
}

std::string GetSpecialGoodsUnlockKey(const ObjectShopSpec& spec) {
    return SpecialGoodsKey("sg_unlock", spec);
}

bool GetSpecialGoodsUnlockStatus(const ObjectShopSpec& spec) {
    return ReadFlag(GetSpecialGoodsUnlockKey(spec));
}

void SetSpecialGoodsUnlockStatus(const ObjectShopSpec& spec) {
    SetFlag(GetSpecialGoodsUnlockKey(spec));
}

bool GetSpecialGoodsLockConditionStatus(const ObjectShopSpec& spec) {
    return IsMissionLocked(spec.unlockmissioncount);
}

// The prefix keeps decorations apart from dyes, whose rows may carry the same ids.
std::string GetDecorationPurchaseCountHistoryKey(const DecoShopSpec& spec) {
    return fmt::format("deco_purchase{}", spec.ID);
}

int GetDecorationPurchaseCount(const DecoShopSpec& spec) {
    return ReadCounter(GetDecorationPurchaseCountHistoryKey(spec));
}

void SetIncrementDecorationPurchaseCount(const DecoShopSpec& spec) {
    Increment(GetDecorationPurchaseCountHistoryKey(spec));
}

int GetDecorationCost(const DecoShopSpec& spec) {
    return PriceAfter(TiersOf(spec), GetDecorationPurchaseCount(spec));
}

std::string GetDecorationUnlockKey(const DecoShopSpec& spec) {
    return fmt::format("deco_unlock{}", spec.ID);
}

bool GetDecorationUnlockStatus(const DecoShopSpec& spec) {
    return ReadFlag(GetDecorationUnlockKey(spec));
}

void SetDecorationUnlockStatus(const DecoShopSpec& spec) {
    SetFlag(GetDecorationUnlockKey(spec));
}

bool GetDecorationLockCondition_MissionCount(const DecoShopSpec& spec) {
    return IsMissionLocked(spec.Unlockmissioncount);
}

bool GetDecorationLockCondition_ObjectDiscovered(const DecoShopSpec& spec) {
    return IsUndiscovered(spec.Unlockobjcreatureid);
}

// Either condition alone locks the item. The two parts can also be asked separately, so a caller
// can tell which one holds it back.
bool GetDecorationLockConditionStatus(const DecoShopSpec& spec) {
    return GetDecorationLockCondition_MissionCount(spec) || GetDecorationLockCondition_ObjectDiscovered(spec);
}

std::string GetDyePurchaseCountHistoryKey(const DyeShopSpec& spec) {
    return fmt::format("dye_purchase{}", spec.ID);
}

int GetDyePurchaseCount(const DyeShopSpec& spec) {
    return ReadCounter(GetDyePurchaseCountHistoryKey(spec));
}

void SetIncrementDyePurchaseCount(const DyeShopSpec& spec) {
    Increment(GetDyePurchaseCountHistoryKey(spec));
}

int GetDyeCost(const DyeShopSpec& spec) {
    return PriceAfter(TiersOf(spec), GetDyePurchaseCount(spec));
}

std::string GetDyeUnlockKey(const DyeShopSpec& spec) {
    return fmt::format("dye_unlock{}", spec.ID);
}

bool GetDyeUnlockStatus(const DyeShopSpec& spec) {
    return ReadFlag(GetDyeUnlockKey(spec));
}

void SetDyeUnlockStatus(const DyeShopSpec& spec) {
    SetFlag(GetDyeUnlockKey(spec));
}

bool GetDyeLockCondition_MissionCount(const DyeShopSpec& spec) {
    return IsMissionLocked(spec.Unlockmissioncount);
}

bool GetDyeLockCondition_ObjectDiscovered(const DyeShopSpec& spec) {
    return IsUndiscovered(spec.Unlockobjcreatureid);
}

// Both parts treat 0 as no condition, so a dye with neither set is never locked.
bool GetDyeLockConditionStatus(const DyeShopSpec& spec) {
    return GetDyeLockCondition_MissionCount(spec) || GetDyeLockCondition_ObjectDiscovered(spec);
}

}  // namespace ShopUtils
