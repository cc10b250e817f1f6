/*
 * Runs one placement each for the banner, the interstitial and the reward ad, from request to
 * display. `SendRequest` asks the server for an ad, the answer leads to loading its resource, and
 * only then is the ad announced as loaded. `Show` rolls against the session's ratio and either
 * hands the ad to the view or emits the fallback event. The banner then replaces itself on a
 * timer, while a full-screen ad is dropped on `Close` and the next one is fetched.
 * `_isSendingRequest` ties these paths together, covering both the request and the resource load.
 */
#include "platform_sdk/promotion/PlacementControllers.h"

#include <limits>

#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"
#include "platform_sdk/promotion/util/TimeScale.h"

namespace Velmora::CrossPromotion {
namespace {

// Used when the displayed ad gives no time of its own, that is, when its `SkippableTime` is below
// 1.
constexpr float DefaultBannerRefreshSeconds = 15;

}  // namespace

// Serves `None` and any type without a controller. Its commands do nothing except complain when
// debug logging is on.
void CrossPromotionDefaultController::Load() {
    if (CrossPromotionLogHandler::DebugLog)
        CrossPromotionLog::Error("[VCrossPromotion.Controller] Load / AdType: None");
}

void CrossPromotionDefaultController::Show(const std::optional<AdPlacementRatio>&) {
    if (CrossPromotionLogHandler::DebugLog)
        CrossPromotionLog::Error("[VCrossPromotion.Controller] Show / AdType: None");
}

void CrossPromotionDefaultController::Close() {
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Error("[VCrossPromotion.Controller] Close / AdType: None");
    }
}

// Each placement seeds its own generator with a non-negative 64-bit number, so the rolls of one do
// not advance the sequence of another.
CrossPromotionPlacementController::CrossPromotionPlacementController(const InitializationContainer& container,
                                                                     AdType adType)
    : _resources(container.Resources),
      _networks(container.Networks),
      _analytics(container.Analytics),
      _dataController(container.DataController),
      _internalCallbacks(container.InternalCallbacks),
      _userInformation(container.UserInformation),
      _config(container.Config),
      _randomForPlacement(
          static_cast<std::uint64_t>(Random::Range(std::int64_t{0}, std::numeric_limits<std::int64_t>::max()))),
      _adType(adType) {}

// Having the ad's description is not enough; its resource must be ready as well.
bool CrossPromotionPlacementController::IsLoaded() const {
    const std::optional<AdInfo>& ad = CurrentAd();
    return ad && _resources->IsLoaded(*ad);
}

void CrossPromotionPlacementController::SendRequest() {
    // One load at a time: a second call is dropped, and the outcome of the running one serves
    // both. The flag is cleared where a load ends: no ad, request error, resource loaded, resource
    // failed. Any new way out must clear it too, or this placement never loads again and a banner
    // refresh waits forever.
    if (_isSendingRequest) return;
    // Set first: a request that cannot even start answers at once.
    _isSendingRequest = true;
    _request = _networks->SendRequestProtocol(
        _dataController->GetUrl(), _dataController->GetAdKey(), _userInformation->UserId(), _adType,
        _config ? _config->NetworkTimeOut() : 0, {this, &CrossPromotionPlacementController::OnRequestSuccess},
        {this, &CrossPromotionPlacementController::OnRequestError});
}

void CrossPromotionPlacementController::OnRequestSuccess(const AdInfoMap& ads) {
    std::optional<AdInfo>& current = CurrentAd();
    // An answer without this type keeps the ad already held, and its resource is loaded again;
    // only with no ad at all does the load fail.
    if (const auto found = ads.find(_adType); found != ads.end()) current = found->second;
    if (!current) {
        _isSendingRequest = false;
        InvokeAdLoadFailedEvent({_adType, AdErrorType::NoAdData, "No advertisement data."});
        return;
    }
    // The flag stays set here, because the load ends only when one of these two callbacks arrives.
    _resources->LoadResource(*current, {this, &CrossPromotionPlacementController::OnResourceLoaded},
                             {this, &CrossPromotionPlacementController::OnResourceLoadFailed});
}

void CrossPromotionPlacementController::OnRequestError(AdErrorType errorType, const std::string& message) {
    // Cleared before the event, so a listener that answers a failure with `Load` starts a new
    // request instead of being turned away.
    _isSendingRequest = false;
    InvokeAdLoadFailedEvent({_adType, errorType, message});
}

void CrossPromotionPlacementController::OnResourceLoaded(const AdInfo&, const AdResource&) {
    _isSendingRequest = false;
    // The state is read afresh instead of taken from the arguments: if the ad is gone or its
    // resource absent by now, the load counts as failed.
    const std::optional<AdInfo>& current = CurrentAd();
    if (!current || !_resources->IsLoaded(*current)) {
        InvokeAdLoadFailedEvent({_adType, AdErrorType::NoAdResource, "No advertisement resource data."});
        return;
    }
    _analytics->LogAdLoaded(std::to_string(current->Id));
    InvokeAdLoadedEvent();
}

void CrossPromotionPlacementController::OnResourceLoadFailed(const AdErrorInfo& error) {
    // Without this the failed ad would remain, and an answer that brings no ad would try the same
    // one again.
    DropCurrentAd();
    _isSendingRequest = false;
    InvokeAdLoadFailedEvent(error);
}

void CrossPromotionPlacementController::DropCurrentAd() {
    std::optional<AdInfo>& current = CurrentAd();
    // Must come before the reset, since the resource is found through the ad.
    if (current) _resources->RemoveResource(*current);
    current.reset();
}

// The ratio is a percentage compared strictly: with 30, a roll of 29 shows the ad and a roll of 30
// does not. A ratio of 0 never wins.
bool CrossPromotionPlacementController::RollDiceToShow(const std::optional<AdPlacementRatio>& adPlacementRatio) {
    const auto dice = static_cast<int>(_randomForPlacement.NextInteger(0, 100));
    // Before the session there are no ratios, and nothing may be shown.
    const int ratio = adPlacementRatio ? adPlacementRatio->For(_adType) : 0;
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotion.Controller] RollDiceToShow / AdType: {} / Dice result: {} < {}",
                                EnumName(_adType), dice, ratio);
    }
    return dice < ratio;
}

void CrossPromotionPlacementController::LogImpression(const AdInfo& adInfo) {
    // The postback is extra, sent only for ads that name an address; the impression itself is
    // logged either way.
    if (!adInfo.ImpressionPostbackUrl.empty()) _analytics->LogAdImpressionPostback(adInfo.ImpressionPostbackUrl);
    _analytics->LogAdImpression(std::to_string(adInfo.Id));
}

namespace {

void LogEvent(std::string_view operation, AdType type) {
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotion.Controller] {} / AdType: {}", operation, EnumName(type));
    }
}

}  // namespace

void CrossPromotionPlacementController::InvokeAdLoadedEvent() {
    LogEvent("InvokeAdLoadedEvent", _adType);
    const std::optional<AdInfo>& current = CurrentAd();
    if (!current) return;
    // A copy, because a listener may close the ad and empty the slot while others are still to be
    // called.
    const AdInfo ad = *current;
    const ICrossPromotionInternalCallbacks& events = *_internalCallbacks;
    // `None` has no events. A new ad type needs a case here and in the four switches below, or its
    // events are silently lost.
    switch (_adType) {
        case AdType::Banner: return events.OnBannerLoadedEvent().Emit(ad);
        case AdType::Interstitial: return events.OnInterstitialLoadedEvent().Emit(ad);
        case AdType::Reward: return events.OnRewardLoadedEvent().Emit(ad);
        case AdType::None: break;
    }
}

void CrossPromotionPlacementController::InvokeAdLoadFailedEvent(const AdErrorInfo& error) {
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info(
            "[VCrossPromotion.Controller] InvokeAdLoadFailedEvent / AdType: {} / ErrorType: {} / ErrorMessage: {}",
            EnumName(_adType), EnumName(error.ErrorType), error.Message);
    }
    const ICrossPromotionInternalCallbacks& events = *_internalCallbacks;
    switch (_adType) {
        case AdType::Banner: return events.OnBannerLoadFailedEvent().Emit(error);
        case AdType::Interstitial: return events.OnInterstitialLoadFailedEvent().Emit(error);
        case AdType::Reward: return events.OnRewardLoadFailedEvent().Emit(error);
        case AdType::None: break;
    }
}

void CrossPromotionPlacementController::InvokeAdDisplayFinishedEvent(const AdInfo& adInfo) {
    LogEvent("InvokeAdDisplayFinishedEvent", _adType);
    const ICrossPromotionInternalCallbacks& events = *_internalCallbacks;
    switch (_adType) {
        case AdType::Banner: return events.OnBannerDisplayFinishedEvent().Emit(adInfo);
        case AdType::Interstitial: return events.OnInterstitialDisplayFinishedEvent().Emit(adInfo);
        case AdType::Reward: return events.OnRewardDisplayFinishedEvent().Emit(adInfo);
        case AdType::None: break;
    }
}

void CrossPromotionPlacementController::InvokeAdDisplayClosedEvent(const AdInfo& adInfo) {
    LogEvent("InvokeAdDisplayClosedEvent", _adType);
    const ICrossPromotionInternalCallbacks& events = *_internalCallbacks;
    switch (_adType) {
        case AdType::Banner: return events.OnBannerDisplayClosedEvent().Emit(adInfo);
        case AdType::Interstitial: return events.OnInterstitialDisplayClosedEvent().Emit(adInfo);
        case AdType::Reward: return events.OnRewardDisplayClosedEvent().Emit(adInfo);
        case AdType::None: break;
    }
}

void CrossPromotionPlacementController::InvokeAdFallbackEvent() {
    LogEvent("InvokeAdFallbackEvent", _adType);
    const ICrossPromotionInternalCallbacks& events = *_internalCallbacks;
    switch (_adType) {
        case AdType::Banner: return events.OnBannerFallbackEvent().Emit();
        case AdType::Interstitial: return events.OnInterstitialFallbackEvent().Emit();
        case AdType::Reward: return events.OnRewardFallbackEvent().Emit();
        case AdType::None: break;
    }
}

// The banner.

CrossPromotionBannerController::CrossPromotionBannerController(const InitializationContainer& container)
    : CrossPromotionPlacementController(container, AdType::Banner) {}

// The refresh routine runs on the view and uses this object at every frame, so it must be stopped
// before the controller goes.
CrossPromotionBannerController::~CrossPromotionBannerController() {
    StopRefresh();
}

void CrossPromotionBannerController::Load() {
    // A ready ad is announced again without asking the server.
    if (IsLoaded()) return InvokeAdLoadedEvent();
    SendRequest();
}

void CrossPromotionBannerController::Show(const std::optional<AdPlacementRatio>& adPlacementRatio) {
    if (!RollDiceToShow(adPlacementRatio) || !IsLoaded()) return InvokeAdFallbackEvent();
    ShowPreparedBanner();
}

// The refresh enters here directly, so a replacement banner is not rolled for again; only `Show`
// rolls.
void CrossPromotionBannerController::ShowPreparedBanner() {
    ICrossPromotionUI* ui = UI();
    if (!ui || !_preparingAdInfo) return InvokeAdFallbackEvent();
    const AdResource resource = _resources->GetResource(*_preparingAdInfo);
    // The ad is already on screen: returning here keeps its impression from being logged twice,
    // and no event is emitted.
    if (ui->IsShowing(*_preparingAdInfo)) return;
    // Set before the view is called, because the finish callback, `IsShowing` and `Close` all work
    // on the displayed ad. The prepared one may be replaced by a refresh in the meantime.
    _displayingAdInfo = _preparingAdInfo;
    LogImpression(*_displayingAdInfo);
    ui->Show(*_displayingAdInfo, resource, {this, &CrossPromotionBannerController::OnDisplayFinished},
             {this, &CrossPromotionBannerController::OnFallback});
}

bool CrossPromotionBannerController::IsShowing() const {
    const ICrossPromotionUI* ui = UI();
    return _displayingAdInfo && ui && ui->IsShowing(*_displayingAdInfo);
}

void CrossPromotionBannerController::OnDisplayFinished() {
    if (!_displayingAdInfo) return;
    InvokeAdDisplayFinishedEvent(*_displayingAdInfo);
    // Stopping first keeps a single refresh routine running however often the view reports a
    // finish.
    StopRefresh();
    StartRefresh();
}

void CrossPromotionBannerController::OnFallback() {
    InvokeAdFallbackEvent();
}

// The prepared ad and its resource are kept, unlike in the full-screen `Close`, so the banner can
// be shown again without a request.
void CrossPromotionBannerController::Close() {
    if (!_displayingAdInfo) return;
    if (ICrossPromotionUI* ui = UI()) ui->Close(AdType::Banner);
    StopRefresh();
    InvokeAdDisplayClosedEvent(*_displayingAdInfo);
}

float CrossPromotionBannerController::RefreshInterval() const {
    // The server's skip time doubles as the banner's refresh time.
    if (_displayingAdInfo && _displayingAdInfo->SkippableTime >= 1) return _displayingAdInfo->RefreshTime();
    return DefaultBannerRefreshSeconds;
}

void CrossPromotionBannerController::StartRefresh() {
    // The view drives the routine, so without views there is no refresh.
    if (ICrossPromotionUI* ui = UI()) _refreshBannerCoroutine = ui->StartRoutine(RefreshBanner());
}

void CrossPromotionBannerController::StopRefresh() {
    _refreshBannerCoroutine.Stop();
    _refreshBannerCoroutine = {};
}

Routine CrossPromotionBannerController::RefreshBanner() {
    // Read once, so every retry of this routine waits equally long.
    const float interval = RefreshInterval();
    while (true) {
        // Counts the ads' clock frame by frame: from zero, with an interval of 15 and frames of
        // 0.5 seconds, the request goes out after 30 frames.
        while (_refreshBannerTimer < interval) {
            co_await NextFrame();
            _refreshBannerTimer += TimeScale::DeltaTime();
        }
        _refreshBannerTimer = 0;
        // Does nothing if a load is already under way; the wait below then follows that one.
        // Listeners hear its loaded or failed event as for any other load.
        SendRequest();
        while (_isSendingRequest) co_await NextFrame();
        const ICrossPromotionUI* ui = UI();
        // After a failed load, or when the server sends the ad that is already on screen, the loop
        // waits another full interval. Otherwise the new banner is shown and the routine ends; the
        // finish report of that banner starts the next one.
        if (_preparingAdInfo && IsLoaded() && ui && !ui->IsShowing(*_preparingAdInfo)) {
            ShowPreparedBanner();
            co_return;
        }
    }
}

// The interstitial and the reward ad.

void CrossPromotionFullScreenController::Load() {
    if (IsLoaded()) return InvokeAdLoadedEvent();
    SendRequest();
}

void CrossPromotionFullScreenController::Show(const std::optional<AdPlacementRatio>& adPlacementRatio) {
    // The roll is drawn even when nothing is loaded.
    const bool won = RollDiceToShow(adPlacementRatio);
    ICrossPromotionUI* ui = UI();
    // A lost roll, no ad, no resource and no views all end in the same fallback event.
    if (!won || !_adInfo || !IsLoaded() || !ui) return InvokeAdFallbackEvent();
    const AdResource resource = _resources->GetResource(*_adInfo);
    if (ui->IsShowing(*_adInfo)) return;
    LogImpression(*_adInfo);
    ui->Show(*_adInfo, resource, {this, &CrossPromotionFullScreenController::OnDisplayFinished},
             {this, &CrossPromotionFullScreenController::OnFallback});
}

bool CrossPromotionFullScreenController::IsShowing() const {
    const ICrossPromotionUI* ui = UI();
    return _adInfo && ui && ui->IsShowing(*_adInfo);
}

// The ad and its resource are kept after finishing; `Close` is what releases them.
void CrossPromotionFullScreenController::OnDisplayFinished() {
    if (_adInfo) InvokeAdDisplayFinishedEvent(*_adInfo);
}

void CrossPromotionFullScreenController::OnFallback() {
    InvokeAdFallbackEvent();
}

void CrossPromotionFullScreenController::Close() {
    if (!_adInfo) return;
    if (ICrossPromotionUI* ui = UI()) ui->Close(Type());
    // Copied because the slot is emptied before the event, which still has to name the closed ad.
    // The view is taken down first, so it is no longer on screen when its resource is removed.
    const AdInfo closed = *_adInfo;
    _resources->RemoveResource(closed);
    _adInfo.reset();
    InvokeAdDisplayClosedEvent(closed);
    // Fetches the next ad in advance. With the slot empty this goes to the server instead of
    // announcing the closed ad again.
    Load();
}

}  // namespace Velmora::CrossPromotion
