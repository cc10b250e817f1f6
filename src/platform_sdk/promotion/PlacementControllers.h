#pragma once

#include <optional>
#include <string>

#include "base/Random.h"
#include "engine/routines/Routine.h"
#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Serves ad types that have no placement: it only complains.
class CrossPromotionDefaultController final : public ICrossPromotionAdController {
public:
    void Load() override;
    bool IsLoaded() const override { return false; }
    void Show(const std::optional<AdPlacementRatio>& adPlacementRatio) override;
    bool IsShowing() const override { return false; }
    void Close() override;
};

/// What the three placements share: one request at a time for an ad of their type, its resource through the cache,
/// and the roll against the session's ratio that decides whether a show may show it.
class CrossPromotionPlacementController : public Owner, public ICrossPromotionAdController {
public:
    bool IsLoaded() const override;

protected:
    CrossPromotionPlacementController(const InitializationContainer& container, AdType adType);

    AdType Type() const { return _adType; }
    /// The banner's prepared ad, or the full-screen ad.
    virtual std::optional<AdInfo>& CurrentAd() = 0;
    const std::optional<AdInfo>& CurrentAd() const {
        return const_cast<CrossPromotionPlacementController*>(this)->CurrentAd();
    }

    void SendRequest();
    bool RollDiceToShow(const std::optional<AdPlacementRatio>& adPlacementRatio);
    ICrossPromotionUI* UI() const { return _dataController->GetUI(); }
    void LogImpression(const AdInfo& adInfo);

    void InvokeAdLoadedEvent();
    void InvokeAdLoadFailedEvent(const AdErrorInfo& error);
    void InvokeAdDisplayFinishedEvent(const AdInfo& adInfo);
    void InvokeAdDisplayClosedEvent(const AdInfo& adInfo);
    void InvokeAdFallbackEvent();

    std::shared_ptr<ICrossPromotionResources> _resources;
    std::shared_ptr<ICrossPromotionNetworks> _networks;
    std::shared_ptr<ICrossPromotionAnalytics> _analytics;
    std::shared_ptr<ICrossPromotionDataController> _dataController;
    std::shared_ptr<ICrossPromotionInternalCallbacks> _internalCallbacks;
    std::shared_ptr<IUserInformation> _userInformation;
    std::shared_ptr<const CrossPromotionConfig> _config;
    SeededRandom _randomForPlacement;
    bool _isSendingRequest = false;

private:
    void OnRequestSuccess(const AdInfoMap& ads);
    void OnRequestError(AdErrorType errorType, const std::string& message);
    void OnResourceLoaded(const AdInfo& adInfo, const AdResource& resource);
    void OnResourceLoadFailed(const AdErrorInfo& error);
    void DropCurrentAd();

    AdType _adType;
    std::shared_ptr<INetworkProtocol> _request;
};

/// The banner: keeps the ad on screen apart from the one being prepared, and replaces it on a timer while shown.
class CrossPromotionBannerController final : public CrossPromotionPlacementController {
public:
    explicit CrossPromotionBannerController(const InitializationContainer& container);
    ~CrossPromotionBannerController() override;

    void Load() override;
    void Show(const std::optional<AdPlacementRatio>& adPlacementRatio) override;
    bool IsShowing() const override;
    void Close() override;

private:
    std::optional<AdInfo>& CurrentAd() override { return _preparingAdInfo; }
    void ShowPreparedBanner();
    void OnDisplayFinished();
    void OnFallback();
    void StartRefresh();
    void StopRefresh();
    float RefreshInterval() const;
    Routine RefreshBanner();

    std::optional<AdInfo> _displayingAdInfo;
    std::optional<AdInfo> _preparingAdInfo;
    RoutineHandle _refreshBannerCoroutine;
    float _refreshBannerTimer = 0;
};

/// The interstitial and the reward ad, which differ only in their type, events and view.
class CrossPromotionFullScreenController : public CrossPromotionPlacementController {
public:
    void Load() override;
    void Show(const std::optional<AdPlacementRatio>& adPlacementRatio) override;
    bool IsShowing() const override;
    void Close() override;

protected:
    using CrossPromotionPlacementController::CrossPromotionPlacementController;

private:
    std::optional<AdInfo>& CurrentAd() override { return _adInfo; }
    void OnDisplayFinished();
    void OnFallback();

    std::optional<AdInfo> _adInfo;
};

class CrossPromotionInterstitialController final : public CrossPromotionFullScreenController {
public:
    explicit CrossPromotionInterstitialController(const InitializationContainer& container)
        : CrossPromotionFullScreenController(container, AdType::Interstitial) {}
};

class CrossPromotionRewardController final : public CrossPromotionFullScreenController {
public:
    explicit CrossPromotionRewardController(const InitializationContainer& container)
        : CrossPromotionFullScreenController(container, AdType::Reward) {}
};

}  // namespace Velmora::CrossPromotion
