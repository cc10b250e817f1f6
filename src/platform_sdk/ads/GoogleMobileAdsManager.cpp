/*
 * Loads and shows rewarded ads through the mediation SDK and turns its events into the caller's
 * callbacks. Initialize starts the SDK, whose initialised event subscribes the handlers and
 * schedules the first load. From then on an ad that was hidden, failed to load or failed to
 * display schedules the next load, and `_nowLoading` keeps two from overlapping. ShowRewardAds
 * stores the callbacks in `_request`, where the event handlers find them.
 */
#include "platform_sdk/ads/GoogleMobileAdsManager.h"

#include "base/codec/Json.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"
#include "platform/ads/AdMediation.h"
#include "platform_sdk/ads/RewardedAdAnalytics.h"

namespace {

constexpr float FirstLoadDelay = 2;
// Seconds before the next ad is loaded once one has been hidden or could not be displayed.
constexpr float ReloadDelay = 4;
/// A failed load is tried again after 2, 4, 8... seconds, up to two to the power of this.
constexpr int LongestRetryExponent = 8;

AdMediation& Sdk() {
    return Ambient<AdMediation>::Get();
}

std::string RewardedAdKey() {
    return Ambient<Settings>::Get().GetString("ads.rewardedAdKey", "0000000000000000");
}

void Breadcrumb(std::string_view step) {
    FirebaseWrapper::Log(fmt::format("GoogleMobileAdsManager / {}", step));
}

void Breadcrumb(std::string_view handler, const AdInfo& ad) {
    const Json record = Json::Object{{"networkName", ad.networkName}, {"revenue", ad.revenue}};
    Breadcrumb(fmt::format("{} / adInfo: {}", handler, record.Dump()));
}

void ReportFailure(std::string_view handler, const AdError& error) {
    // The keys carry the handler's name, so a failed load and a failed display do not overwrite
    // each other's. They are set before the exception is logged, to be in place for its report.
    FirebaseWrapper::SetCustomKey(fmt::format("{}() / Message", handler),
                                  fmt::format("[{}] {}", error.code, error.message));
    FirebaseWrapper::SetCustomKey(fmt::format("{}() / Info", handler), error.loadFailureInfo);
    FirebaseWrapper::LogException(AppEventException(fmt::format("{}()", handler)));

    const Json record =
        Json::Object{{"code", error.code}, {"message", error.message}, {"adLoadFailureInfo", error.loadFailureInfo}};
    Breadcrumb(fmt::format("{} / errorInfo: {}", handler, record.Dump()));
    SRLog::LogErrorFormat("GoogleMobileAdsManager / {}", handler);
    SRLog::LogErrorFormat(" code: {} / message: {}", error.code, error.message);
    SRLog::LogErrorFormat(" info: {}", error.loadFailureInfo);
}

}  // namespace

void GoogleMobileAdsManager::CorvantaAwake() {
    SingletonForGameObject::CorvantaAwake();
    // The SDK's handlers and the pending request are tied to this object, so it has to outlive a
    // change of scene.
    World::Current().Scenes().KeepAcrossLoads(Object());
}

void GoogleMobileAdsManager::Initialize() {
    Breadcrumb("Initialize() / AdMediation");
    // Set on each call, ahead of the guard, so a later Initialize can pass on a changed user id;
    // the steps after the guard run once.
    Sdk().SetUserId(std::to_string(GameConfig::QX_UID));
    if (std::exchange(_isSdkStarted, true)) return;

    Sdk().OnInitialized.Add(this, &GoogleMobileAdsManager::OnSdkInitializedEvent);
    Sdk().Initialize();
    Sdk().SetMuted(true);
}

void GoogleMobileAdsManager::OnSdkInitializedEvent() {
    Breadcrumb("OnSdkInitializedEvent");
    // Unsubscribed at once, as a second event would add the rewarded handlers again.
    Sdk().OnInitialized.RemoveAll(this);
    InitializeRewardedAd();
    InitializeCallback();
}

void GoogleMobileAdsManager::InitializeRewardedAd() {
    Breadcrumb("InitializeRewardedAd()");
    AdMediation& sdk = Sdk();
    sdk.OnLoaded.Add(this, &GoogleMobileAdsManager::OnRewardedAdLoadedEvent);
    sdk.OnLoadFailed.Add(this, &GoogleMobileAdsManager::OnRewardedAdLoadFailedEvent);
    sdk.OnDisplayed.Add(this, &GoogleMobileAdsManager::OnRewardedAdDisplayedEvent);
    sdk.OnClicked.Add(this, &GoogleMobileAdsManager::OnRewardedAdClickedEvent);
    sdk.OnRevenuePaid.Add(this, &GoogleMobileAdsManager::OnRewardedAdRevenuePaidEvent);
    sdk.OnHidden.Add(this, &GoogleMobileAdsManager::OnRewardedAdHiddenEvent);
    sdk.OnDisplayFailed.Add(this, &GoogleMobileAdsManager::OnRewardedAdFailedToDisplayEvent);
    sdk.OnRewardReceived.Add(this, &GoogleMobileAdsManager::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAdWithDelay(FirstLoadDelay);
}

void GoogleMobileAdsManager::InitializeCallback() {
    Sdk().OnOtherRevenuePaid.Add(this, &GoogleMobileAdsManager::OnAdRevenuePaidEvent);
}

void GoogleMobileAdsManager::LoadRewardedAdWithDelay(float delay) {
    // The flag covers both the delay and the request itself, until the load succeeds or fails. A
    // call in between is dropped, and its delay does not replace the one already running.
    if (std::exchange(_nowLoading, true)) return;
    Breadcrumb(fmt::format("LoadRewardedAdWithDelay(delay: {})", delay));
    StartRoutine(LoadRewardedAd(delay));
}

Routine GoogleMobileAdsManager::LoadRewardedAd(float delay) {
    co_await Seconds(delay);
    Breadcrumb("LoadRewardedAd");
    Sdk().LoadRewarded(RewardedAdKey());
}

void GoogleMobileAdsManager::ShowRewardAds(E_ADMobRewardScenario scenario, Callback<> onStart, Callback<> onComplete,
                                           Callback<> onCancel, Callback<E_ADMobFailureCause> onFail) {
    Breadcrumb(fmt::format("ShowRewardAds() / {}", scenario));
    if (RewardedAdAnalytics* analytics = ServiceSlot<RewardedAdAnalytics>::Get()) analytics->AdRequested(scenario);
    _currentAdScenario = scenario;
    // No load is started here, as the event handlers schedule the loads. `_request` is left as it
    // was, and the caller's onFail is called directly.
    if (!Sdk().IsRewardedReady(RewardedAdKey())) return onFail(E_ADMobFailureCause::AD_NOT_LOADED);

    _request = {std::move(onStart), std::move(onComplete), std::move(onCancel), std::move(onFail)};
    if (RewardedAdAnalytics* analytics = ServiceSlot<RewardedAdAnalytics>::Get()) analytics->AdShowing();
    Sdk().ShowRewarded(RewardedAdKey());
}

void GoogleMobileAdsManager::OnRewardedAdLoadedEvent(const AdInfo& ad) {
    Breadcrumb("OnRewardedAdLoadedEvent", ad);
    _nowLoading = false;
    _retryAttempt = 0;
}

void GoogleMobileAdsManager::OnRewardedAdLoadFailedEvent(const AdError& error) {
    ReportFailure("OnRewardedAdLoadFailedEvent", error);
    // Cleared first, or the call below would return without scheduling. Counts of 1, 2 and 3 give
    // 1 << 1 = 2, then 4 and 8 seconds; from the eighth failure in a row the wait stays at 1 << 8
    // = 256.
    _nowLoading = false;
    _retryAttempt = std::min(_retryAttempt + 1, LongestRetryExponent);
    LoadRewardedAdWithDelay(static_cast<float>(1 << _retryAttempt));
}

void GoogleMobileAdsManager::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
    Breadcrumb("OnRewardedAdDisplayedEvent", ad);
    _request.onStart();
}

void GoogleMobileAdsManager::OnRewardedAdFailedToDisplayEvent(const AdError& error) {
    ReportFailure("OnRewardedAdFailedToDisplayEvent", error);
    LoadRewardedAdWithDelay(ReloadDelay);
    _request.onCancel = nullptr;
    // Taken out before it is called, so that it may start a new show that refills `_request`. With
    // onCancel dropped above, a hidden event after this does not report a cancel too.
    std::exchange(_request.onFail, {})(E_ADMobFailureCause::AD_NOT_LOADED);
}

void GoogleMobileAdsManager::OnRewardedAdClickedEvent(const AdInfo& ad) {
    Breadcrumb("OnRewardedAdClickedEvent", ad);
}

void GoogleMobileAdsManager::OnRewardedAdHiddenEvent(const AdInfo& ad) {
    Breadcrumb("OnRewardedAdHiddenEvent", ad);
    LoadRewardedAdWithDelay(ReloadDelay);
    // If the reward came first, `_request` is already empty and the caller's onCancel does not run
    // for an ad that paid out.
    _request.onFail = nullptr;
    std::exchange(_request.onCancel, {})();
}

void GoogleMobileAdsManager::OnRewardedAdReceivedRewardEvent(const AdInfo& ad) {
    Breadcrumb("OnRewardedAdReceivedRewardEvent", ad);
    // Reported before onComplete, which may ask for another ad and so change `_currentAdScenario`.
    if (RewardedAdAnalytics* analytics = ServiceSlot<RewardedAdAnalytics>::Get())
        analytics->AdRewarded(_currentAdScenario);
    std::exchange(_request, {}).onComplete();
}

void GoogleMobileAdsManager::OnRewardedAdRevenuePaidEvent(const AdInfo& ad) {
    Breadcrumb("OnRewardedAdRevenuePaidEvent", ad);
    OnAdRevenuePaidEvent(ad);
}

void GoogleMobileAdsManager::OnAdRevenuePaidEvent(const AdInfo& ad) {
    if (RewardedAdAnalytics* analytics = ServiceSlot<RewardedAdAnalytics>::Get())
        analytics->AdRevenuePaid(ad.networkName, ad.revenue);
}
