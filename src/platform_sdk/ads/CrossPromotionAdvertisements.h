#pragma once

#include <map>
#include <memory>

#include "base/Owner.h"
#include "engine/routines/Routine.h"
#include "platform_sdk/ads/Advertisements.h"
#include "platform_sdk/promotion/AdTypes.h"

namespace Velmora {
class ICoroutineManager;
class IGameEventManager;
class IUserInformation;
}  // namespace Velmora

namespace Velmora::Ads {

/// The ad layer's type as the cross-promotion client numbers it; `None` for what it does not serve.
CrossPromotion::AdType ToCrossPromotionAdType(AdType adType);

/// The cross-promotion client's banner. It asks the client for a banner once, retrying a failed load three times
/// (after 2, 4 and 6 seconds), and tells the game's event hub when it comes up and goes down.
class VCrossPromotionBannerAds final : public Owner, public IAdvertisement {
public:
    VCrossPromotionBannerAds(ICoroutineManager& coroutineManager, IGameEventManager* gameEventManager)
        : _coroutineManager(coroutineManager), _gameEventManager(gameEventManager) {}

    AdType Type() const override { return _adType; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void Initialize(AdType adType, const std::string& adUnit) override;
    /// Reports success only when the client put the banner up and has one loaded.
    void Show(ShowResultCallback resultCallback, const AdEventData& adEventData) override;
    bool IsAdReady() const override { return _isLoaded; }
    void LoadAd() override;
    void Close() override;
    bool IsRunning() const override { return _isShowing; }
    bool IsShowing() const override { return _isShowing; }
    DateTime GetWatchedTime() const override { return DateTime::Now(); }

private:
    void OnLoaded(const CrossPromotion::AdInfo& adInfo);
    void OnLoadFailed(const CrossPromotion::AdErrorInfo& error);
    void OnFallback() { _isShowing = false; }

    AdType _adType = AdType::None;
    std::string _adUnitId;
    int _retryAttempt = 0;
    bool _isLoaded = false;
    bool _isLoading = false;
    bool _isShowing = false;
    ICoroutineManager& _coroutineManager;
    IGameEventManager* _gameEventManager;
};

/// What the interstitial and the reward ad share: a show waits for a load when there is none yet, a failed load is
/// tried twice more, 2 seconds apart, and the client's fallback ends a show without a result, as the combined ad moves
/// on. Only the viewer closes such an ad.
class VCrossPromotionFullScreenAds : public Owner, public IAdvertisement {
public:
    AdType Type() const override { return _adType; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void Initialize(AdType adType, const std::string& adUnit) override;
    void Show(ShowResultCallback resultCallback, const AdEventData& adEventData) override;
    bool IsAdReady() const override;
    void LoadAd() override;
    /// Throws: the client's full-screen ads are closed by the viewer alone.
    [[noreturn]] void Close() override;
    bool IsRunning() const override { return _isRunning; }
    bool IsShowing() const override { return _isShowing; }
    DateTime GetWatchedTime() const override { return _watchedTime; }

protected:
    VCrossPromotionFullScreenAds(ICoroutineManager& coroutineManager, CrossPromotion::AdType clientType)
        : _coroutineManager(coroutineManager), _clientType(clientType) {}

    /// Ends a waiting show as not shown, and the loading with it.
    void EndLoading();
    /// The reward ad answers a show during another at once; the interstitial ignores it.
    virtual bool AnswersShowWhileRunning() const = 0;
    virtual void OnBeforeShow() {}
    virtual void Subscribe() = 0;

    void OnLoaded(const CrossPromotion::AdInfo& adInfo);
    void OnLoadFailed(const CrossPromotion::AdErrorInfo& error);
    void OnFallback();
    void ShowAd();
    /// Ends the show and hands the result to the one who asked for it.
    void Report(bool success, bool canceled);

    AdType _adType = AdType::None;
    std::string _adUnitId;
    ICoroutineManager& _coroutineManager;
    CrossPromotion::AdType _clientType;
    int _retryAttempt = 0;
    bool _initialized = false;
    bool _isRunning = false;
    bool _isLoading = false;
    bool _isShowing = false;
    DateTime _watchedTime;
    ShowResultCallback _resultEvent;

private:
    void RetryLoad();
    Routine RetryAfterWait();
};

/// The cross-promotion client's interstitial: a closed one counts as shown and canceled.
class VCrossPromotionInterstitialAds final : public VCrossPromotionFullScreenAds {
public:
    explicit VCrossPromotionInterstitialAds(ICoroutineManager& coroutineManager)
        : VCrossPromotionFullScreenAds(coroutineManager, CrossPromotion::AdType::Interstitial) {}

    /// Nothing calls it; it is there for a caller that stops waiting.
    void CancelLoading() { EndLoading(); }

private:
    bool AnswersShowWhileRunning() const override { return false; }
    void Subscribe() override;
    void OnDisplayClosed(const CrossPromotion::AdInfo&) { Report(true, true); }
};

/// The cross-promotion client's reward ad: it pays when the client saw it to its end (or skipped) before it closed.
class VCrossPromotionRewardAds final : public VCrossPromotionFullScreenAds {
public:
    explicit VCrossPromotionRewardAds(ICoroutineManager& coroutineManager)
        : VCrossPromotionFullScreenAds(coroutineManager, CrossPromotion::AdType::Reward) {}

    /// Nothing calls it; it is there for a caller that stops waiting.
    void StopLoading() { EndLoading(); }

private:
    bool AnswersShowWhileRunning() const override { return true; }
    void OnBeforeShow() override { _rewarded = false; }
    void Subscribe() override;
    void OnDisplayFinished(const CrossPromotion::AdInfo& adInfo);
    void OnDisplayClosed(const CrossPromotion::AdInfo& adInfo);

    bool _rewarded = false;
};

/// The cross-promotion client as one network of the ad layer.
class VCrossPromotionAdvertisementsService final : public Owner, public IAdvertisementsService {
public:
    VCrossPromotionAdvertisementsService(std::string sdkKey, bool debugMode, ICoroutineManager& coroutineManager,
                                         IGameEventManager* gameEventManager,
                                         std::shared_ptr<IUserInformation> userInformation);

    Signal<>& OnInitializedEvent() override { return _onInitializedEvent; }
    /// Passes the listeners held now to the client's initialised event, once each, and starts the client.
    void Initialize() override;
    bool IsAvailable() const override;
    bool IsAdReady(AdType adType) const override;
    void Register(AdType adType, const std::string& adUnit) override;
    void Show(AdType adType, ShowResultCallback resultCallback, FallbackCallback fallbackCallback,
              const AdEventData& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType adType) override;
    bool IsAdsShowing(AdType adType) const override;
    /// The client's banner, scaled for the screen's width in inches (1.2 on a tablet).
    Rect GetBannerSize() const override;
    DateTime GetWatchedTime(AdType adType) const override;

    /// The banner's rectangle for a screen of this size and density.
    static Rect BannerSizeFor(Vec2 bannerSize, Vec2Int screen, float dotsPerInch, bool isTablet);

private:
    IAdvertisement* Find(AdType adType) const;
    std::unique_ptr<IAdvertisement> CreateAdsPoolObj(AdType adsType) const;

    Signal<> _onInitializedEvent;
    std::string _sdkKey;
    bool _debugMode;
    ICoroutineManager& _coroutineManager;
    IGameEventManager* _gameEventManager;
    std::shared_ptr<IUserInformation> _userInformation;
    std::map<AdType, std::unique_ptr<IAdvertisement>> _adsTable;
};

}  // namespace Velmora::Ads
