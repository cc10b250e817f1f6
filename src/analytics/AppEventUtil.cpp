/*
 * Works out shared event values from three sources: the player's record and specs reached through
 * Global, counters held in PreferenceStore, and a session start held for the process. Some getters
 * fall back to a neutral answer when the record is missing, while the level getters go through
 * RequireUserData and throw. recordSessionTime has to run before the elapsed time means anything,
 * and the purchase counters change only when a caller invokes their Add or Set function.
 */
#include "analytics/AppEventUtil.h"

#include "analytics/AppEventManager.h"
#include "base/Ambient.h"
#include "base/text/Parse.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/board/CreatureRoster.h"
#include "core/config/GameConfig.h"
#include "core/services/FirebaseWrapper.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaData.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "save/DataManager.h"
#include "save/creatures/MPCreature.h"
#include "save/creatures/SCreatureData.h"
#include "save/player/FirstTimeUserData.h"
#include "save/player/SUserData.h"

namespace {

constexpr char TotalSpentDollarKey[] = "TOTAL_SPENT_DOLLAR";
constexpr char TotalPurchaseCountKey[] = "TOTAL_PURCHASE_COUNT";
constexpr char MoveToDiamondShortageKey[] = "TOTAL_MOVETODIAMOND_SHORTAGE";
// Despite its name, this holds the tick count of the latest purchase; the days are worked out on
// reading.
constexpr char DaysLastPurchaseKey[] = "DAYS_LAST_PURCHASE";

ProcessValue<bool> hasInitialized{false};
ProcessValue<DateTime> userSessionStartTime;

PreferenceStore& Preferences() {
    return Ambient<PreferenceStore>::Get();
}

void AddToInt(const char* key) {
    Preferences().SetInt(key, Preferences().GetInt(key) + 1);
}

/// The date of the first play; the first day of the calendar without one.
DateTime InstallTime() {
    const auto user = AppEventUtil::FindUserData();
    return user ? DateTime(user->Newmembertime) : DateTime();
}

// Counts full 24-hour spans, not calendar dates: 47 hours give 1, and 23:00 to 01:00 the next
// morning gives 0. The cast truncates toward zero, so a time half a day ahead also gives 0.
int WholeDaysSince(DateTime time) {
    return static_cast<int>((DateTime::Now() - time).TotalDays());
}

/// Names, as a crash-report key, the first of these links that is missing.
void ReportMissingLink(std::initializer_list<std::pair<const char*, bool>> chain) {
    for (const auto& [link, isPresent] : chain) {
        if (isPresent) continue;
        FirebaseWrapper::SetCustomKey(std::string("GetIntUnlockableAreaMaxNumber / ") + link, "null");
        return;
    }
}

}  // namespace

std::shared_ptr<SUserData> AppEventUtil::FindUserData() {
    const DataManager* data = Global::Find<DataManager>();
    return data ? data->CurUserData() : nullptr;
}

std::shared_ptr<SUserData> AppEventUtil::RequireUserData() {
    if (auto user = AppEventUtil::FindUserData()) return user;
    // Inside AppEventManager::Guarded this is caught as a std::exception and passed to
    // ReportFailure, so the sender's caller doesn't see it.
    throw std::runtime_error("There is no player record");
}

void AppEventUtil::recordSessionTime() {
    // Later calls must not move the start, or GetElapsedSinceLaunchInSecond would shrink in
    // mid-session.
    if (hasInitialized) return;
    hasInitialized = true;
    userSessionStartTime = DateTime::Now();
}

std::string AppEventUtil::GetQXUID() {
    return GameConfig::QX_UID < 1 ? "N/A" : std::to_string(GameConfig::QX_UID.Get());
}

std::string AppEventUtil::GetDevicePlatform() {
    return PlatformOf(Ambient<Device>::Get().operatingSystem);
}

std::string AppEventUtil::PlatformOf(std::string_view operatingSystem) {
    // "Android OS 9 / API-28 (...)", "iPhone OS 17.2", "Linux 6.1.0-18-amd64".
    if (operatingSystem.starts_with("Android")) return "Android";
    if (operatingSystem.starts_with("iPhone OS") || operatingSystem.starts_with("iOS")) return "iOS";
    // Without a space, find returns npos and substr keeps the whole text. "Linux 6.1.0-18-amd64"
    // gives "Linux"; an empty text or a leading space gives "Unknown".
    const std::string_view name = operatingSystem.substr(0, operatingSystem.find(' '));
    return name.empty() ? "Unknown" : std::string(name);
}

int AppEventUtil::GetElapsedSinceLaunchInSecond() {
    return static_cast<int>((DateTime::Now() - userSessionStartTime.Get()).TotalSeconds());
}

double AppEventUtil::GetElapseSinceSpecificDateInSecondWithPoint(DateTime date) {
    return (DateTime::Now() - date).TotalSeconds();
}

int AppEventUtil::GetDaysSinceInstall() {
    const auto user = AppEventUtil::FindUserData();
    // A zero Newmembertime means that no first play is recorded; it would otherwise be read as a
    // real date and give an enormous age.
    if (!user || user->Newmembertime == 0) return 0;
    return WholeDaysSince(DateTime(user->Newmembertime));
}

std::string AppEventUtil::GetSinceDate() {
    return InstallTime().ToString("yyyyMMdd");
}

int AppEventUtil::GetIntUnlockableAreaMaxNumber() {
    const SpecManager* specs = Global::Find<SpecManager>();
    const DataManager* data = Global::Find<DataManager>();
    const auto campSpec = specs ? specs->CampSpec() : nullptr;
    const auto creatures = data ? data->CreatureData() : nullptr;
    if (!campSpec || !creatures) {
        // Without Global both managers are null, so only Global itself is named. Otherwise the
        // spec and data chains are checked separately, and each can report its own gap.
        if (!Global::Registered()) {
            ReportMissingLink({{"Global", false}});
        } else {
            ReportMissingLink({{"Global.SpecMgr", specs}, {"Global.SpecMgr.campSpec", campSpec != nullptr}});
            ReportMissingLink({{"Global.DataMgr", data}, {"Global.DataMgr.CreatureData", creatures != nullptr}});
        }
        SRLog::LogException(std::runtime_error("GetIntUnlockableAreaMaxNumber"));
        return 0;
    }

    int power = 0;
    // A creature whose ID has no spec adds no power.
    for (const auto& creature : creatures->Datas) {
        if (const auto spec = specs->TryGetCreatureSpec(creature->CreatureID)) power += spec->Power;
    }
    int highest = 0;
    // The scan doesn't rely on the order of the areas. With a power of 120 and requirements of 0,
    // 100 and 150 for areas 1, 2 and 3, the result is 2.
    for (const auto& area : campSpec->Areas) {
        if (area->Unlockrequirment <= power) highest = std::max(highest, area->ID);
    }
    return highest;
}

int AppEventUtil::GetHighestPlayableLevel() {
    return AppEventUtil::RequireUserData()->Level;
}

int AppEventUtil::GetHighestPlayableLevel50Range() {
    // Integer division drops the remainder first: 120 becomes 100, then 150. An exact multiple
    // moves up as well, so 50 gives 100.
    return GetHighestPlayableLevel() / 50 * 50 + 50;
}

int AppEventUtil::GetNumberOfBoosterUsedLevelStart() {
    return 0;
}

int AppEventUtil::GetIntCurrentMissionLevel() {
    return AppEventUtil::RequireUserData()->Missionlevel;
}

int AppEventUtil::GetIntCurrentRoruzePower() {
    return ServiceSlot<CreatureRoster>::Require().Totalpower();
}

int AppEventUtil::GetIntCurrentRoruzeCount() {
    return ServiceSlot<CreatureRoster>::Require().CountRoruze();
}

std::string AppEventUtil::GetStrIsFirstSession() {
    const DataManager* data = Global::Find<DataManager>();
    const Handle<AppEventManager> events = AppEventManager::Registered();
    // The null tests come first because the later terms dereference both pointers. Once haspaused
    // is set the answer is "NO", even though the process is still the same.
    const bool isFirst = data && events && events->FirstTimeUserData() && data->IsFirstPlayUser() &&
                         !events->FirstTimeUserData()->haspaused;
    return isFirst ? "YES" : "NO";
}

float AppEventUtil::GetTotalSpentDollar() {
    return Preferences().GetFloat(TotalSpentDollarKey);
}

void AppEventUtil::AddTotalSpentDollar(float spent) {
    Preferences().SetFloat(TotalSpentDollarKey, GetTotalSpentDollar() + spent);
}

std::string AppEventUtil::DidPlayerEverPay() {
    return GetPurchaseCount() != 0 ? "YES" : "NO";
}

// Ask before AddPurchaseCount runs for the purchase being reported; afterwards the count is at
// least 1 and the answer is "NO".
std::string AppEventUtil::IsFirstTimePurchase() {
    return GetPurchaseCount() != 0 ? "NO" : "YES";
}

int AppEventUtil::GetPurchaseCount() {
    return Preferences().GetInt(TotalPurchaseCountKey);
}

void AppEventUtil::AddPurchaseCount() {
    AddToInt(TotalPurchaseCountKey);
}

int AppEventUtil::GetMoveToDiamondShopDueToShortageCount() {
    return Preferences().GetInt(MoveToDiamondShortageKey);
}

void AppEventUtil::AddMoveToDiamondShopDueToShortageCount() {
    AddToInt(MoveToDiamondShortageKey);
}

// The key reads like a flag but stores a running count.
int AppEventUtil::GetShowRewardAdCount() {
    return Preferences().GetInt(PlayerPrefsManager::IS_SHOW_REWARD_AD);
}

void AppEventUtil::AddShowRewardAdCount() {
    AddToInt(PlayerPrefsManager::IS_SHOW_REWARD_AD);
}

int AppEventUtil::GetDaysSinceLastPurchase() {
    const std::string text = Preferences().GetString(DaysLastPurchaseKey);
    // No stored text is the normal state before a purchase, so it returns -1 without logging;
    // unreadable text gives the same -1 but logs an error.
    if (text.empty()) return -1;
    const std::optional<std::int64_t> ticks = Text::TryParse<std::int64_t>(text);
    if (!ticks) {
        SRLog::LogError("GetDaysSinceLastPurchase() => long.TryParse Failed!");
        return -1;
    }
    return WholeDaysSince(DateTime(*ticks));
}

void AppEventUtil::SetDayLastPurchase() {
    // Ticks are written as decimal text, which GetDaysSinceLastPurchase parses back as a 64-bit
    // number. Each call replaces the previous purchase time.
    Preferences().SetString(DaysLastPurchaseKey, std::to_string(DateTime::Now().Ticks()));
}
