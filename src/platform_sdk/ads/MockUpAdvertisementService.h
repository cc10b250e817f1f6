#pragma once

#include <map>
#include <memory>

#include "platform_sdk/ads/Advertisements.h"

namespace Velmora::Ads {

/// An ad that shows nothing and reports at once that it was shown.
class MockUpAdvertisement : public IAdvertisement {
public:
    AdType Type() const override { return _adType; }
    const std::string& AdUnitId() const override { return _adUnitId; }
    void SetType(AdType adType) { _adType = adType; }
    void SetAdUnitId(std::string adUnit) { _adUnitId = std::move(adUnit); }

    void Initialize(AdType adType, const std::string& adUnit) override;
    void Show(ShowResultCallback resultCallback, const AdEventData& adEventData) override;
    bool IsAdReady() const override { return true; }
    void LoadAd() override {}
    void Close() override {}
    bool IsRunning() const override { return false; }
    bool IsShowing() const override { return false; }
    DateTime GetWatchedTime() const override { return DateTime::Now(); }

private:
    AdType _adType = AdType::None;
    std::string _adUnitId;
};

class MockUpInterstitialAdvertisement final : public MockUpAdvertisement {};
class MockUpRewardAdvertisement final : public MockUpAdvertisement {};
class MockUpBannerAdvertisement final : public MockUpAdvertisement {};
class MockUpMRECAdvertisement final : public MockUpAdvertisement {};

/// An ad network without a network: every registered type is ready, showing and shown at once, so that a build or a
/// test can walk every path of the ad layer. A type that was never registered falls back.
class MockUpAdvertisementService final : public IAdvertisementsService {
public:
    Signal<>& OnInitializedEvent() override { return _onInitializedEvent; }
    /// Tells the listeners once, and forgets them.
    void Initialize() override;
    bool IsAvailable() const override { return true; }
    bool IsAdReady(AdType) const override { return true; }
    void Register(AdType adType, const std::string& adUnit) override;
    void Show(AdType adType, ShowResultCallback resultCallback, FallbackCallback fallbackCallback,
              const AdEventData& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType) override {}
    bool IsAdsShowing(AdType) const override { return true; }
    /// 320 x 100, its corner at the screen's middle height below the centre.
    Rect GetBannerSize() const override;
    DateTime GetWatchedTime(AdType) const override { return DateTime::Now(); }

    /// Null for a type that was not registered.
    const IAdvertisement* Find(AdType adType) const;

private:
    static std::unique_ptr<IAdvertisement> CreateAdsPoolObj(AdType adsType, const std::string& adUnit);

    Signal<> _onInitializedEvent;
    std::map<AdType, std::unique_ptr<IAdvertisement>> _adsTable;
};

}  // namespace Velmora::Ads
