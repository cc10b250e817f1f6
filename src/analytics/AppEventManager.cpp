/*
 * Tracks the player's session, sends attribution events, and connects the save and ad code to
 * both. For a new player, Init starts a repeating tick and a fresh record of the first session.
 * OnPause stores the session's end and the moment of suspension; OnResume measures the pause
 * against three limits and resets a counter or sets flags, one of which can end the tick. Two
 * listener objects at file scope are bound to service slots and forward what the save and ad code
 * raise to the manager, the analytics wrapper and static event fields.
 */
#include "analytics/AppEventManager.h"

#include "analytics/AppEventUtil.h"
#include "analytics/FirstSessionAppEvents.h"
#include "analytics/SingularManager.h"
#include "analytics/UserEngagementEvent.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "analytics/sources/StoreProductLookup.h"
#include "base/Ambient.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "core/board/CreatureRoster.h"
#include "core/services/FirebaseWrapper.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "platform/Settings.h"
#include "platform/services/EventServices.h"
#include "platform/services/StoreProduct.h"
#include "platform_sdk/ads/RewardedAdAnalytics.h"
#include "save/DataManager.h"
#include "save/RecordAnalytics.h"
#include "save/player/FirstTimeUserData.h"
#include "save/player/SUserData.h"

namespace {

constexpr float FirstSessionTick = 5;
/// Pauses longer than these, in seconds, end a part of the first session's reports.
constexpr double RewardAdCountPause = 600;
constexpr double FtueFunnelPause = 1800;
constexpr double FirstSessionTimePause = 300;
/// The session end is stored in this one form whatever the device's culture, so that it reads back.
constexpr char SessionOverPattern[] = "MM/dd/yyyy HH:mm:ss";
constexpr int AttributedMission = 10;
constexpr int LastAttributedArea = 30;
/// The attribution service's token of a first purchase, as its dashboard names it.
constexpr char FirstPurchaseTokenDefault[] = "kqzrw7";

AttributionService& Attribution() {
    return Ambient<AttributionService>::Get();
}

}  // namespace

void AppEventManager::CorvantaAwake() {
    SingletonForGameObject::CorvantaAwake();
    // The pause flags, the first-session record and the pending tick live in this object, so it
    // has to outlast a scene change.
    World::Current().Scenes().KeepAcrossLoads(Object());
}

void AppEventManager::ReportFailure(const std::exception& error) {
    FirebaseWrapper::LogException(error);
}

// The session.

void AppEventManager::Init() {
    if (_hasInit) return;
    CheckNewMember();
    AppEventUtil::recordSessionTime();
    _hasInit = true;
    setLeanplumAppevenName();
}

void AppEventManager::CheckNewMember() {
    if (!Global::DataMgr().IsFirstPlayUser()) return;
    ScheduleFiveMinEvent();
    GenerateFirstTimeUserData();
}

void AppEventManager::GenerateFirstTimeUserData() {
    auto record = std::make_shared<::FirstTimeUserData>();
    record->SetNewUser();
    _firstTimeUserData = std::move(record);
}

// Replaces the whole record, so a `haspaused` mark on the old one goes with it. The tick is left
// as it is: none is started or killed.
void AppEventManager::ResetToNewUser() {
    GenerateFirstTimeUserData();
}

void AppEventManager::DelaydCallReset() {
    // Each tick schedules the next, so killing the pending one ends the whole chain.
    _tweenFiveMinEvent.Kill();
}

void AppEventManager::ScheduleFiveMinEvent() {
    // Real time: the game's time scale does not slow it.
    _tweenFiveMinEvent = Tweens::DelayedCall(FirstSessionTick, {this, &AppEventManager::OnTickForFiveMinEvent});
}

void AppEventManager::OnTickForFiveMinEvent() {
    // Returning before the reschedule ends the chain. It takes both marks: OnPause sets
    // `haspaused` on any pause, and OnResume sets the other only after more than 300 seconds, so a
    // short break lets the ticks go on.
    if (_firstTimeUserData && _firstTimeUserData->haspaused && _bSuspendedMoreThanFiveMinutes) return;
    SessioniTimeAppEventEveryFives();
    ScheduleFiveMinEvent();
}

void AppEventManager::OnPause(bool paused) {
    if (!paused) return OnResume();
    RecordSessionOverTime();
    SetLastSessionTime();
    _fSuspendTime = Time::RealNow();
    if (_firstTimeUserData) _firstTimeUserData->haspaused = true;
}

void AppEventManager::OnResume() {
    // Runs before the early return, so that the roster hears of a resume even when no pause came
    // before it.
    if (CreatureRoster* creatures = ServiceSlot<CreatureRoster>::Get()) creatures->HandlePauseTime();
    if (_fSuspendTime == 0) return;
    const double pause = Time::RealNow() - _fSuspendTime;
    // The limits are tested one by one, and a pause must exceed them. After 700 seconds the ad
    // count is zeroed and the long-suspension flag set, while the funnel check waits for more than
    // 1800.
    if (pause > RewardAdCountPause) _rewardAdShowCount = 0;
    if (pause > FtueFunnelPause) _ftueEventTimeCheck = true;
    if (pause > FirstSessionTimePause) _bSuspendedMoreThanFiveMinutes = true;
}

void AppEventManager::OnQuit() {
    RecordSessionOverTime();
    SetLastSessionTime();
}

void AppEventManager::RecordSessionOverTime() {
    PlayerPrefsManager::SetString(SESSION_OVER_KEY, DateTime::Now().ToString(SessionOverPattern));
}

void AppEventManager::SetLastSessionTime() {
    if (const auto user = AppEventUtil::FindUserData()) user->SetLastsessiontime(DateTime::Now().Ticks());
}

// Reports at most once, as the published mark is kept in the player prefs. With no stored end, as
// on a first run, it leaves the mark unset so that a later run can report. OnPause writes the same
// key, so the time found is that of the latest pause or quit.
void AppEventManager::CheckAndPublishSecondSession() {
    if (PlayerPrefsManager::HasKey(SESSION_OVER_PUBLISHED) || !PlayerPrefsManager::HasKey(SESSION_OVER_KEY)) return;
    // A text that does not read as a time, as one that an older build wrote in the device's culture, tells nothing.
    const std::optional<DateTime> previous =
        DateTime::TryParseExact(PlayerPrefsManager::GetString(SESSION_OVER_KEY), SessionOverPattern);
    if (previous) SendSecondSessionStarted(*previous, DateTime::Now());
    // Set even when the text didn't read, so an unusable time isn't tried again at the next call.
    PlayerPrefsManager::SetInt(SESSION_OVER_PUBLISHED, 1);
}

bool AppEventManager::IsShowRewardAd() const {
    return PlayerPrefsManager::GetInt(PlayerPrefsManager::IS_SHOW_REWARD_AD) == 1;
}

// Turns false at the first pause, however short, because OnPause marks the record. A missing
// DataManager or record also counts as no first session.
bool AppEventManager::IsFirstSessionGoingOn() const {
    const DataManager* data = Global::Find<DataManager>();
    return _hasInit && data && data->IsFirstPlayUser() && _firstTimeUserData && !_firstTimeUserData->haspaused;
}

// Attribution.

void AppEventManager::SendMissionClear10(int mission) {
    SendSingularMissionClear10(mission);
}

void AppEventManager::SendSingularMissionClear10(int mission) {
    if (mission != AttributedMission) return;
    Guarded([] { Attribution().LogEvent("Tutorial_Complete", {{"Action", "Mission 10"}}); });
}

void AppEventManager::SendCompletePurchase(const StoreProduct& product) {
    SendSingularCompletePurchase(product);
}

void AppEventManager::SendSingularCompletePurchase(const StoreProduct& product) {
    Guarded([&] {
        Attribution().LogEvent("in_app_purchase", {{"product_id", product.id},
                                                   {"store_product_id", product.storeSpecificId},
                                                   {"revenue", product.localizedPrice},
                                                   {"currency", product.isoCurrencyCode},
                                                   {"is_restored", false}});
    });
}

void AppEventManager::SendAreaUnlock(int area) {
    SendSingularAreaUnlock(area);
}

void AppEventManager::SendSingularAreaUnlock(int area) {
    // Area 30 is the last one reported; 0 and 31 send nothing.
    if (area == 0 || area > LastAttributedArea) return;
    Guarded([area] { Attribution().LogEvent("sng_achievement_unlocked", {{"Area", std::to_string(area)}}); });
}

void AppEventManager::SendSingularAdRevenue(std::string_view adNetwork, double revenue, std::string_view currency) {
    Guarded([&] {
        Attribution().LogEvent("ad_revenue", {{"network", adNetwork}, {"currency", currency}, {"revenue", revenue}});
    });
}

void AppEventManager::SendFirstPurchaseAttribution(std::string_view productId) {
    Guarded([productId] {
        // A product that the store lookup doesn't know sends no event.
        if (!ServiceSlot<StoreProductLookup>::Require().GetProduct(productId)) return;
        const std::string token =
            Ambient<Settings>::Get().GetString("attribution.firstPurchaseToken", FirstPurchaseTokenDefault);
        Global::SingularMgr().SendAdjustEvent(token);
    });
}

namespace {

/// Reports what the player's records raise, for the whole process.
class RecordReports final : public RecordAnalytics {
public:
    // ParameterAction is one static field that RewardedAdReports writes too, so the last writer
    // wins: an ad shown after currency was spent leaves Ad_Watch.
    void CurrencySpent() override { UserEngagementEvent::ParameterAction = EngagementActionType::Currency_Spend; }
    void CurrencyClaimed() override { UserEngagementEvent::ParameterAction = EngagementActionType::Currency_Claim; }
    void StartingIsland(int cells) override { FirstSessionGrabIslandAppEvent::CURRENTSIZE = cells; }
    void DioramaDonated(int dioramaID, bool isFirstDonation) override {
        AppEventManager::Instance().SendCCDioramaDonatingAppEvent(dioramaID, isFirstDonation);
    }
    void DioramaDone(int dioramaID, int clearHours) override {
        AppEventManager::Instance().SendCCDioramaDoneAppEvent(dioramaID, clearHours);
    }
    void MiniEventArchived(int currentPoint, const std::vector<int>& claimedRewards) override {
        AppEventManager::Instance().SendMiniEventNewVersionSave(currentPoint, claimedRewards);
    }
    void NewPlayerDiamonds(int diamonds) override {
        AppEventManager::Instance().DiamondEarn(diamonds, 0, DiamondEarn::WHERE::NEW);
    }
    void NewPlayerReset() override {
        // Goes through Registered() and does nothing when there is no manager, while the donation
        // and mini-event reports call Instance() outright.
        if (const auto appEvents = AppEventManager::Registered()) appEvents->ResetToNewUser();
    }
};

/// Reports what the rewarded videos raise, for the whole process.
class RewardedAdReports final : public RewardedAdAnalytics {
public:
    void AdRequested(E_ADMobRewardScenario scenario) override {
        VelmoraAnalyticsManagerWrapper::Instance().LogRewardAdsImpression(scenario);
    }
    void AdShowing() override { UserEngagementEvent::ParameterAction = EngagementActionType::Ad_Watch; }
    void AdRewarded(E_ADMobRewardScenario scenario) override {
        VelmoraAnalyticsManagerWrapper::Instance().LogRewardAdsFinished(scenario);
    }
    void AdRevenuePaid(std::string_view networkName, double revenue) override {
        // The callback brings no currency, so the revenue is labelled "USD" as it comes, with no
        // conversion.
        AppEventManager::Instance().SendSingularAdRevenue(networkName, revenue, "USD");
    }
};

// Objects in one source file are built in order of definition and destroyed in reverse, so each
// listener must stand before its binding to exist for as long as the binding does.
RecordReports recordReports;
const ServiceSlot<RecordAnalytics>::Binding recordReportsBinding{recordReports};
RewardedAdReports rewardedAdReports;
const ServiceSlot<RewardedAdAnalytics>::Binding rewardedAdReportsBinding{rewardedAdReports};

}  // namespace
