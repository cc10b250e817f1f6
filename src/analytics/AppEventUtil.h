#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/AppEventTypes.h"
#include "base/time/DateTime.h"
#include "core/ProcessState.h"
#include "core/config/GameConfig.h"

struct SUserData;

/// The values that many app events share: who plays, for how long, and what they have spent. The lifetime counters are
/// preferences of the device, without the player's prefix.
namespace AppEventUtil {

/// Where the purchase under way was started: the kind of offer and its slot. Screens set it; purchases read it.
struct PurchaseInfo {
    Purchases::PurchaseWHERE where = Purchases::PurchaseWHERE::NONE;
    int position = 0;
};
inline ProcessValue<PurchaseInfo> purchaseInfo;

/// The player's record, or null while there is none.
std::shared_ptr<SUserData> FindUserData();

/// The player's record; throws while there is none.
std::shared_ptr<SUserData> RequireUserData();

/// The first call of the process marks the start of the session.
void recordSessionTime();

/// The player's number, or "N/A" before the login.
std::string GetQXUID();
/// The kind of system the game runs on, as the analytics service sorts players: "Android", "iOS", or the name of the
/// system itself, such as "Linux".
std::string GetDevicePlatform();
std::string PlatformOf(std::string_view operatingSystem);
int GetElapsedSinceLaunchInSecond();
double GetElapseSinceSpecificDateInSecondWithPoint(DateTime date);
/// Whole days since the first play; 0 without a profile.
int GetDaysSinceInstall();
/// The date of the first play as "yyyyMMdd".
std::string GetSinceDate();
/// The highest area whose requirement the summed power of the player's creatures meets; 0 without one.
int GetIntUnlockableAreaMaxNumber();
int GetHighestPlayableLevel();
/// The level rounded up to the next multiple of 50 above it.
int GetHighestPlayableLevel50Range();
int GetNumberOfBoosterUsedLevelStart();
int GetIntCurrentMissionLevel();
int GetIntCurrentRoruzePower();
int GetIntCurrentRoruzeCount();
/// "YES" while a new player's first session lasts.
std::string GetStrIsFirstSession();

float GetTotalSpentDollar();
void AddTotalSpentDollar(float spent);
/// "YES" or "NO".
std::string DidPlayerEverPay();
std::string IsFirstTimePurchase();
int GetPurchaseCount();
void AddPurchaseCount();
int GetMoveToDiamondShopDueToShortageCount();
void AddMoveToDiamondShopDueToShortageCount();
int GetShowRewardAdCount();
void AddShowRewardAdCount();
/// -1 before the first purchase.
int GetDaysSinceLastPurchase();
void SetDayLastPurchase();

}  // namespace AppEventUtil
