#pragma once

#include <any>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/time/DateTime.h"

/// The platform's advertisement layer: any number of ad networks behind one front that tries them in turn.
namespace Velmora::Ads {

NAMED_ENUM(AdType, None = 0, Interstitial = 1, Reward = 2, Banner = 3, MREC = 4);
NAMED_ENUM(AdEventType, CommonInterstitial = 0, CommonReward = 1, CommonBanner = 2);

/// How a show ended: (success, canceled, type). A show that did not happen ends as (false, false, type).
using ShowResultCallback = Callback<bool, bool, AdType>;
/// A network that cannot show: the front moves on to its next one.
using FallbackCallback = Callback<>;
/// What the caller attaches to a show; the layer hands it on untouched.
using AdEventData = std::any;

/// One ad network. Per show it calls exactly one of the result and the fallback callbacks, or, when the
/// cross-promotion client declines, neither: the client's own fallback event then tells the front.
class IAdvertisementsService {
public:
    virtual ~IAdvertisementsService() = default;

    virtual Signal<>& OnInitializedEvent() = 0;
    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(AdType adType) const = 0;
    virtual void Register(AdType adType, const std::string& adUnit) = 0;
    virtual void Show(AdType adType, ShowResultCallback resultCallback, FallbackCallback fallbackCallback,
                      const AdEventData& adEventData) = 0;
    virtual void LoadAd(AdType adType) = 0;
    virtual void CloseAds(AdType adType) = 0;
    virtual bool IsAdsShowing(AdType adType) const = 0;
    /// In screen units, centred on the screen.
    virtual Rect GetBannerSize() const = 0;
    virtual DateTime GetWatchedTime(AdType adType) const = 0;
};

/// One ad type of one network.
class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    virtual AdType Type() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual void Initialize(AdType adType, const std::string& adUnit) = 0;
    virtual void Show(ShowResultCallback resultCallback, const AdEventData& adEventData) = 0;
    virtual bool IsAdReady() const = 0;
    virtual void LoadAd() = 0;
    virtual void Close() = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsShowing() const = 0;
    virtual DateTime GetWatchedTime() const = 0;
};

/// The front over the networks.
class ICombinedAdvertisementsService {
public:
    virtual ~ICombinedAdvertisementsService() = default;

    /// A higher weight is tried first.
    virtual void AddService(int weight, std::shared_ptr<IAdvertisementsService> service) = 0;
    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(AdType adType) const = 0;
    virtual void Register(AdType adType, const std::string& adUnit) = 0;
    virtual void Show(AdType adType, ShowResultCallback resultCallback, const AdEventData& adEventData) = 0;
    virtual void LoadAd(AdType adType) = 0;
    virtual void CloseAds(AdType adType) = 0;
    virtual bool IsAdsShowing(AdType adType) const = 0;
    virtual Rect GetBannerSize() const = 0;
};

/// One ad type across all networks.
class ICombinedAdvertisement {
public:
    virtual ~ICombinedAdvertisement() = default;

    virtual AdType Type() const = 0;
    virtual void Initialize(AdType adType) = 0;
    virtual void Show(ShowResultCallback resultCallback, const AdEventData& adEventData) = 0;
    virtual void LoadAd() = 0;
    virtual void Close() = 0;
};

class IBannerConditionByResolution {
public:
    virtual ~IBannerConditionByResolution() = default;

    virtual void SetCondition(float aspectRatio) = 0;
    virtual bool CanShowBanner() const = 0;
};

/// Allows a banner only on a screen taller, for its width, than the threshold.
class BannerConditionByResolution final : public IBannerConditionByResolution {
public:
    void SetCondition(float aspectRatio) override { _aspectRatio = aspectRatio; }
    bool CanShowBanner() const override;
    /// The rule itself, for a screen of this many pixels.
    bool CanShowBanner(Vec2Int screen) const;

private:
    float _aspectRatio = 1.5f;
};

/// Where a medium rectangle would stand.
struct AdMRECData {
    AdMRECData(float x, float y) : X(x), Y(y) {}

    const float X;
    const float Y;
};

}  // namespace Velmora::Ads
