/*
 * Serves the cross-promotion client as one network of the ad layer, with one ad object for each
 * registered type. Registering a type creates its ad, subscribes it to the client's events and
 * starts the first load. A show sets flags and calls the client; loads, failures, closings and
 * fallbacks come back as events that move those flags on. The banner and the full-screen ads share
 * this pattern but retry failed loads by different rules.
 */
#include "platform_sdk/ads/CrossPromotionAdvertisements.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Ambient.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/promotion/CrossPromotionCallbacks.h"
#include "platform_sdk/promotion/CrossPromotionSdk.h"
#include "platform_sdk/promotion/util/CrossPromotionUtils.h"
#include "platform_sdk/services/GameEventManager.h"
#include "platform_sdk/util/CoroutineManager.h"
#include "platform_sdk/util/Log.h"

namespace Velmora::Ads {

using CrossPromotion::CrossPromotionCallbacks;
using CrossPromotion::CrossPromotionSdk;
using ClientType = CrossPromotion::AdType;

namespace {

/// A failed banner load is tried again this often, each time after a longer wait.
constexpr int BannerRetries = 3;
/// A full-screen load cycle has this many requests.
constexpr int FullScreenRequests = 3;
constexpr double FullScreenRetryWait = 2;

}  // namespace

ClientType ToCrossPromotionAdType(AdType adType) {
    switch (adType) {
        case AdType::Interstitial: return ClientType::Interstitial;
        case AdType::Reward: return ClientType::Reward;
        case AdType::Banner: return ClientType::Banner;
        case AdType::None:
        case AdType::MREC: break;
    }
    return ClientType::None;
}

// The banner

void VCrossPromotionBannerAds::Initialize(AdType adType, const std::string& adUnit) {
    _adType = adType;
    _adUnitId = adUnit;
    CrossPromotionCallbacks::OnBannerLoadedEvent.Add(this, &VCrossPromotionBannerAds::OnLoaded);
    CrossPromotionCallbacks::OnBannerLoadFailedEvent.Add(this, &VCrossPromotionBannerAds::OnLoadFailed);
    CrossPromotionCallbacks::OnBannerFallbackEvent.Add(this, &VCrossPromotionBannerAds::OnFallback);
    // Asked last, so that an answer given during the call already finds the handlers above.
    LoadAd();
}

// `_isLoading` means that a banner has been asked for, not just that a load is under way: success
// leaves it set, so the call from Show does nothing once a banner has loaded.
void VCrossPromotionBannerAds::LoadAd() {
    if (_isLoading) return;
    _isLoading = true;
    CrossPromotionSdk::Load(ClientType::Banner);
}

void VCrossPromotionBannerAds::Show(ShowResultCallback resultCallback, const AdEventData&) {
    if (_isShowing) return;
    if (!CrossPromotionSdk::IsLoaded(ClientType::Banner)) LoadAd();
    // Set before the client is called, because the fallback event can clear it during that call;
    // set afterwards, it would mark a refused banner as showing.
    _isShowing = true;
    CrossPromotionSdk::Show(ClientType::Banner);
    // A banner that lost the placement's roll, or that the client has not got, came back through the fallback event,
    // which took it down again: then it neither came up nor counts as shown.
    if (!_isShowing) return;
    if (_gameEventManager) _gameEventManager->Fire(ShowBannerEvent{});
    if (CrossPromotionSdk::IsLoaded(ClientType::Banner)) resultCallback(true, false, AdType::Banner);
}

void VCrossPromotionBannerAds::Close() {
    _isShowing = false;
    CrossPromotionSdk::Close(ClientType::Banner);
    if (_gameEventManager) _gameEventManager->Fire(HideBannerEvent{});
}

void VCrossPromotionBannerAds::OnLoaded(const CrossPromotion::AdInfo&) {
    // The client's banner refreshes itself from now on; `_isLoading` stays set so that no second load is asked.
    _retryAttempt = 0;
    _isLoaded = true;
}

void VCrossPromotionBannerAds::OnLoadFailed(const CrossPromotion::AdErrorInfo&) {
    if (_retryAttempt == BannerRetries) {
        // Given up for good: `_isLoading` stays set, and no banner is asked for again.
        _retryAttempt = 0;
        return;
    }
    // The first three failures raise the count to 1, 2 and 3 and wait 2, 4 and 6 seconds; the
    // fourth stops above, which makes four requests. With the flag cleared now, a show during the
    // wait may load at once, and the timer's LoadAd then returns early.
    _isLoading = false;
    ++_retryAttempt;
    const double wait = 2.0 * _retryAttempt;
    _coroutineManager.Coroutine(Routine::From([this, life = Life(), wait]() -> Routine {
        co_await Seconds(wait);
        // The ad may be gone when the wait ends, so `this` is not used before the check.
        if (life.IsAlive()) LoadAd();
    }));
}

// The full-screen ads

void VCrossPromotionFullScreenAds::Initialize(AdType adType, const std::string& adUnit) {
    _adType = adType;
    _adUnitId = adUnit;
    _initialized = true;
    _watchedTime = DateTime::Now();
    // Called from here and not from the constructor, where a virtual call would not reach the
    // derived class.
    Subscribe();
    LoadAd();
}

bool VCrossPromotionFullScreenAds::IsAdReady() const {
    return _initialized && CrossPromotionSdk::IsLoaded(_clientType);
}

void VCrossPromotionFullScreenAds::LoadAd() {
    if (_isLoading) return;
    _isLoading = true;
    ++_retryAttempt;
    CrossPromotionSdk::Load(_clientType);
}

void VCrossPromotionFullScreenAds::Close() {
    throw std::logic_error("Trying to close a wrong method.");
}

void VCrossPromotionFullScreenAds::Show(ShowResultCallback resultCallback, const AdEventData&) {
    if (_isRunning) {
        if (AnswersShowWhileRunning()) resultCallback(false, false, _adType);
        return;
    }
    // Asked before `_isRunning` is set: if the load is answered during this call, OnLoaded does
    // not start the show as well, and ShowAd below does it once.
    if (!CrossPromotionSdk::IsLoaded(_clientType)) LoadAd();
    OnBeforeShow();
    _resultEvent = std::move(resultCallback);
    _isRunning = true;
    ShowAd();
}

void VCrossPromotionFullScreenAds::ShowAd() {
    if (!_isRunning) return;
    _isShowing = true;
    _watchedTime = DateTime::Now();
    CrossPromotionSdk::Show(_clientType);
}

void VCrossPromotionFullScreenAds::Report(bool success, bool canceled) {
    _isRunning = false;
    _isShowing = false;
    // Taken out, with the flags already cleared, before it is called, so that it can start a new
    // show whose own callback is not wiped afterwards.
    const ShowResultCallback result = std::exchange(_resultEvent, {});
    result(success, canceled, _adType);
}

void VCrossPromotionFullScreenAds::EndLoading() {
    _isLoading = false;
    _retryAttempt = 0;
    Report(false, false);
}

void VCrossPromotionFullScreenAds::OnLoaded(const CrossPromotion::AdInfo&) {
    _isLoading = false;
    _retryAttempt = 0;
    if (_isRunning) ShowAd();
}

void VCrossPromotionFullScreenAds::OnLoadFailed(const CrossPromotion::AdErrorInfo&) {
    _isLoading = false;
    RetryLoad();
}

void VCrossPromotionFullScreenAds::OnFallback() {
    // The combined ad hears the same event and passes the show on; this network has nothing more to say about it.
    _isRunning = false;
    _isShowing = false;
    // Dropped without a call: a result would clear the combined ad's record, and a fallback
    // without a record is not passed on.
    _resultEvent = {};
}

// LoadAd counts the first request as 1. After a failure 1 < 3 leads to a second request and 2 < 3
// to a third; the third failure finds 3 and ends the cycle, which sets the count back to 0.
void VCrossPromotionFullScreenAds::RetryLoad() {
    if (_isLoading) return;
    if (_retryAttempt < FullScreenRequests) {
        _coroutineManager.Coroutine(RetryAfterWait());
        return;
    }
    EndLoading();
}

Routine VCrossPromotionFullScreenAds::RetryAfterWait() {
    if (_isLoading) co_return;
    // Held through the wait too, so that a LoadAd in those two seconds does not send a second
    // request. The lifetime and the type are copied to locals first, so no member is read after
    // the wait.
    _isLoading = true;
    ++_retryAttempt;
    const Lifetime life = Life();
    const ClientType type = _clientType;
    co_await Seconds(FullScreenRetryWait);
    if (life.IsAlive()) CrossPromotionSdk::Load(type);
}

void VCrossPromotionInterstitialAds::Subscribe() {
    using Self = VCrossPromotionInterstitialAds;
    // Named through Self because C++ lets a derived class take the address of a protected base
    // method only through its own type.
    CrossPromotionCallbacks::OnInterstitialLoadedEvent.Add(this, &Self::OnLoaded);
    CrossPromotionCallbacks::OnInterstitialLoadFailedEvent.Add(this, &Self::OnLoadFailed);
    CrossPromotionCallbacks::OnInterstitialDisplayClosedEvent.Add(this, &Self::OnDisplayClosed);
    CrossPromotionCallbacks::OnInterstitialFallbackEvent.Add(this, &Self::OnFallback);
}

void VCrossPromotionRewardAds::Subscribe() {
    using Self = VCrossPromotionRewardAds;
    CrossPromotionCallbacks::OnRewardLoadedEvent.Add(this, &Self::OnLoaded);
    CrossPromotionCallbacks::OnRewardLoadFailedEvent.Add(this, &Self::OnLoadFailed);
    CrossPromotionCallbacks::OnRewardDisplayFinishedEvent.Add(this, &Self::OnDisplayFinished);
    CrossPromotionCallbacks::OnRewardDisplayClosedEvent.Add(this, &Self::OnDisplayClosed);
    CrossPromotionCallbacks::OnRewardFallbackEvent.Add(this, &Self::OnFallback);
}

// Notes the reward but reports nothing yet; the callback stays held until the closing event. A
// close after this reports success without cancel (true, false), a close without it (false, true).
void VCrossPromotionRewardAds::OnDisplayFinished(const CrossPromotion::AdInfo&) {
    _isRunning = false;
    _isShowing = false;
    _rewarded = true;
}

void VCrossPromotionRewardAds::OnDisplayClosed(const CrossPromotion::AdInfo&) {
    const bool rewarded = std::exchange(_rewarded, false);
    Report(rewarded, !rewarded);
}

// The service

VCrossPromotionAdvertisementsService::VCrossPromotionAdvertisementsService(
    std::string sdkKey, bool debugMode, ICoroutineManager& coroutineManager, IGameEventManager* gameEventManager,
    std::shared_ptr<IUserInformation> userInformation)
    : _sdkKey(std::move(sdkKey)),
      _debugMode(debugMode),
      _coroutineManager(coroutineManager),
      _gameEventManager(gameEventManager),
      _userInformation(std::move(userInformation)) {}

void VCrossPromotionAdvertisementsService::Initialize() {
    // The listeners held now, subscribed once however often this is called.
    CrossPromotionCallbacks::OnInitializedEvent.RemoveAll(this);
    CrossPromotionCallbacks::OnInitializedEvent.Add(this, [listeners = _onInitializedEvent] { listeners.Emit(); });
    CrossPromotionSdk::Initialize(_sdkKey, _debugMode, _userInformation);
}

bool VCrossPromotionAdvertisementsService::IsAvailable() const {
    return CrossPromotionSdk::IsInitialized();
}

bool VCrossPromotionAdvertisementsService::IsAdReady(AdType adType) const {
    const IAdvertisement* ad = Find(adType);
    return ad && ad->IsAdReady();
}

void VCrossPromotionAdvertisementsService::Register(AdType adType, const std::string&) {
    if (adType == AdType::None || _adsTable.contains(adType)) return;
    // This also starts the first load. The unit name is not used, and a type registered again
    // keeps its first ad, so its events are not subscribed twice.
    if (auto ad = CreateAdsPoolObj(adType)) _adsTable.emplace(adType, std::move(ad));
}

void VCrossPromotionAdvertisementsService::Show(AdType adType, ShowResultCallback resultCallback,
                                                FallbackCallback fallbackCallback, const AdEventData& adEventData) {
    // The fallback callback serves the case in which this service cannot start the show at all.
    // Once the ad has it, a refusal comes through the client's fallback event, which the combined
    // ad hears directly.
    if (IAdvertisement* ad = Find(adType); ad && IsAvailable()) return ad->Show(std::move(resultCallback), adEventData);
    if (fallbackCallback) return fallbackCallback();
    resultCallback(false, false, adType);
}

void VCrossPromotionAdvertisementsService::LoadAd(AdType adType) {
    if (IAdvertisement* ad = Find(adType)) ad->LoadAd();
}

void VCrossPromotionAdvertisementsService::CloseAds(AdType adType) {
    if (IAdvertisement* ad = Find(adType); ad && ad->IsRunning()) ad->Close();
}

bool VCrossPromotionAdvertisementsService::IsAdsShowing(AdType adType) const {
    const IAdvertisement* ad = Find(adType);
    return ad && ad->IsShowing();
}

Rect VCrossPromotionAdvertisementsService::GetBannerSize() const {
    const World* world = Ambient<World>::TryGet();
    const Device* device = Ambient<Device>::TryGet();
    const Vec2Int screen = world ? world->ScreenSize() : Vec2Int(0);
    return BannerSizeFor(CrossPromotionSdk::GetBannerSize(), screen, device ? device->dotsPerInch : 0,
                         CrossPromotion::DeviceDetectingUtils::IsTablet());
}

Rect VCrossPromotionAdvertisementsService::BannerSizeFor(Vec2 bannerSize, Vec2Int screen, float dotsPerInch,
                                                         bool isTablet) {
    constexpr float TabletScale = 1.2f;
    // The banner grows with the screen's width in inches, within reason.
    const float widthInInches = static_cast<float>(screen.x) / dotsPerInch;
    // With no world and no device, 0 / 0 is NaN, which clamp would let through; it is taken as 0
    // and ends at 2.5. A real width over a density of 0 is infinite and ends at 3.5.
    const float scale = isTablet ? TabletScale : std::clamp(std::isnan(widthInInches) ? 0 : widthInInches, 2.5f, 3.5f);
    const float height = bannerSize.y * scale;
    // For a 320 by 50 banner on a 1080 by 1920 phone at 400 dots per inch, the width is 2.7
    // inches, the height 50 * 2.7 = 135 and the y position 135 - 960 = -825. The banner's width
    // stays 320.
    return Rect::FromSize({0, height - static_cast<float>(screen.y) / 2}, {bannerSize.x, height});
}

DateTime VCrossPromotionAdvertisementsService::GetWatchedTime(AdType adType) const {
    const IAdvertisement* ad = Find(adType);
    return ad ? ad->GetWatchedTime() : DateTime::Now();
}

IAdvertisement* VCrossPromotionAdvertisementsService::Find(AdType adType) const {
    const auto ad = _adsTable.find(adType);
    return ad == _adsTable.end() ? nullptr : ad->second.get();
}

std::unique_ptr<IAdvertisement> VCrossPromotionAdvertisementsService::CreateAdsPoolObj(AdType adsType) const {
    std::unique_ptr<IAdvertisement> ad;
    switch (adsType) {
        case AdType::Interstitial: ad = std::make_unique<VCrossPromotionInterstitialAds>(_coroutineManager); break;
        case AdType::Reward: ad = std::make_unique<VCrossPromotionRewardAds>(_coroutineManager); break;
        case AdType::Banner:
            ad = std::make_unique<VCrossPromotionBannerAds>(_coroutineManager, _gameEventManager);
            break;
        case AdType::None:
        case AdType::MREC: break;
    }
    if (!ad) {
        Log::Error("There is no type for {0}!", adsType);
        return nullptr;
    }
    ad->Initialize(adsType, {});
    return ad;
}

}  // namespace Velmora::Ads
