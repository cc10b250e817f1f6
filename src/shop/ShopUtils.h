#pragma once

#include <string>
#include <string_view>

#include "data/specs/SpecRecords.h"

/// The purchase counters, hand-unlock flags, locks and prices of the soft-currency shops. All it knows is kept in the
/// saved key-value store: counters are lifetime counts, so prices only rise. Nothing here saves.
///
/// Reading a counter or flag that is missing or no number writes "0" under its key.
namespace ShopUtils {

// Diamond packs that may be bought once.
std::string GetPurchasedOneTimeItemKey(std::string_view pid);
bool IsPurchasedOneTimeItem(std::string_view pid);
void SetPurchaseOneTimeItem(std::string_view pid);
/// Moves a flag that an earlier version kept among the device's preferences into the save.
void ConversionPurchasedOneTimeData(std::string_view pid);

// The daily store. Two entries that offer one object share a counter.
std::string GetDailyStorePurchaseCountHistoryKey(const DailyStoreItem& item);
int GetDailyStorePurchaseCount(const DailyStoreItem& item);
void SetIncrementDailyStorePurchaseCount(const DailyStoreItem& item);
int GetDailyStoreCost(const DailyStoreItem& item);

// Eggs, also sold in the creature collection.
std::string GetEggBuyCountHistoryKey(const EggShopSpec& spec);
int GetEggPurchaseCount(const EggShopSpec& spec);
void SetIncrementEggPurchaseCount(const EggShopSpec& spec);
int GetEggCost(const EggShopSpec& spec);
std::string GetEggUnlockKey(const EggShopSpec& spec);
bool GetEggUnlockStatus(const EggShopSpec& spec);
void SetEggUnlockStatus(const EggShopSpec& spec);
/// True while missions still hold the egg back.
bool GetEggLockConditionStatus(const EggShopSpec& spec);
/// Whether the egg shop lists the egg at all: one that waits for a creature is left out until it is discovered and
/// its missions are done.
bool IsEggListed(const EggShopSpec& spec);
/// Of the listed, unlocked eggs, those that the player can pay for now.
int GetBuyableEggCount();
bool CheckBuyableEggExisted();

// Special goods. In the event camp each run of an event has counters and flags of its own.
std::string GetSpecialGoodsPurchaseCountHistoryKey(const ObjectShopSpec& spec);
int GetSpecialGoodsPurchaseCount(const ObjectShopSpec& spec);
void SetIncrementSpecialGoodsPurchaseCount(const ObjectShopSpec& spec);
int GetSpecialGoodsCost(const ObjectShopSpec& spec);
std::string GetSpecialGoodsUnlockKey(const ObjectShopSpec& spec);
bool GetSpecialGoodsUnlockStatus(const ObjectShopSpec& spec);
void SetSpecialGoodsUnlockStatus(const ObjectShopSpec& spec);
bool GetSpecialGoodsLockConditionStatus(const ObjectShopSpec& spec);

// Decorations of the creature camp.
std::string GetDecorationPurchaseCountHistoryKey(const DecoShopSpec& spec);
int GetDecorationPurchaseCount(const DecoShopSpec& spec);
void SetIncrementDecorationPurchaseCount(const DecoShopSpec& spec);
int GetDecorationCost(const DecoShopSpec& spec);
std::string GetDecorationUnlockKey(const DecoShopSpec& spec);
bool GetDecorationUnlockStatus(const DecoShopSpec& spec);
void SetDecorationUnlockStatus(const DecoShopSpec& spec);
bool GetDecorationLockCondition_MissionCount(const DecoShopSpec& spec);
bool GetDecorationLockCondition_ObjectDiscovered(const DecoShopSpec& spec);
bool GetDecorationLockConditionStatus(const DecoShopSpec& spec);

// Dyes of the creature camp.
std::string GetDyePurchaseCountHistoryKey(const DyeShopSpec& spec);
int GetDyePurchaseCount(const DyeShopSpec& spec);
void SetIncrementDyePurchaseCount(const DyeShopSpec& spec);
int GetDyeCost(const DyeShopSpec& spec);
std::string GetDyeUnlockKey(const DyeShopSpec& spec);
bool GetDyeUnlockStatus(const DyeShopSpec& spec);
void SetDyeUnlockStatus(const DyeShopSpec& spec);
bool GetDyeLockCondition_MissionCount(const DyeShopSpec& spec);
bool GetDyeLockCondition_ObjectDiscovered(const DyeShopSpec& spec);
bool GetDyeLockConditionStatus(const DyeShopSpec& spec);

/// What remains of a mission condition: missions still to clear, at most 0 once it is met.
int GetRemainingMissionCount(int unlockMissionCount);

}  // namespace ShopUtils
