#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Owner.h"
#include "platform_sdk/ads/Advertisements.h"

namespace Velmora::Ads {

/// A network and its weight in the front's order.
class CombinedAdvertisementServiceInfo {
public:
    CombinedAdvertisementServiceInfo(int weight, std::shared_ptr<IAdvertisementsService> service)
        : _weight(weight), _service(std::move(service)) {}

    int Weight() const { return _weight; }
    const std::shared_ptr<IAdvertisementsService>& Service() const { return _service; }

    /// Negative when this one goes first: the heavier does. Nothing goes before this one from nowhere.
    int CompareTo(const CombinedAdvertisementServiceInfo* other) const;

private:
    int _weight;
    std::shared_ptr<IAdvertisementsService> _service;
};

/// The front's networks, heaviest first, shared with every ad type it shows.
using AdvertisementServiceList = std::vector<CombinedAdvertisementServiceInfo>;

/// What a show needs to be handed on to the next network.
struct CrossPromotionFallbackInfo {
    CrossPromotionFallbackInfo(AdType adType, ShowResultCallback resultCallback, AdEventData adEventData)
        : Type(adType), ResultCallback(std::move(resultCallback)), EventData(std::move(adEventData)) {}

    const AdType Type;
    const ShowResultCallback ResultCallback;
    const AdEventData EventData;
};

/// One ad type across the networks. A show goes to the heaviest network first; each that cannot show, by its fallback
/// callback or by the cross-promotion client's fallback event, passes it on to the next, and after the last the caller
/// hears that nothing was shown. The first result ends the show.
class CombinedAdvertisement final : public Owner, public ICombinedAdvertisement {
public:
    explicit CombinedAdvertisement(std::shared_ptr<const AdvertisementServiceList> advertisementsServices)
        : _advertisementsServices(std::move(advertisementsServices)) {}

    AdType Type() const override { return _adType; }
    void Initialize(AdType adType) override;
    /// While an interstitial or a reward ad of this front has no result yet, another is answered at once as not shown
    /// and the first goes on; a banner is taken down and shown again.
    void Show(ShowResultCallback resultCallback, const AdEventData& adEventData) override;
    void LoadAd() override;
    void Close() override;

private:
    void OnFallback();
    void OnShowFallback() { OnFallback(); }
    void OnShowResultEvent(bool success, bool canceled, AdType adType);

    AdType _adType = AdType::None;
    std::shared_ptr<const AdvertisementServiceList> _advertisementsServices;
    std::size_t _currentServiceIndex = 0;
    std::optional<CrossPromotionFallbackInfo> _fallbackInfo;
};

/// The front over the networks. Nothing in the game shows through it; it is the platform's ready path for ads from
/// several networks, with the cross-promotion client as one of them.
class CombinedAdvertisementsService final : public ICombinedAdvertisementsService {
public:
    CombinedAdvertisementsService() : _advertisementsServices(std::make_shared<AdvertisementServiceList>()) {}

    void AddService(int weight, std::shared_ptr<IAdvertisementsService> service) override;
    void Initialize() override;
    bool IsAvailable() const override;
    bool IsAdReady(AdType adType) const override;
    /// Makes the ad type's combined ad for a real type and a named unit.
    void Register(AdType adType, const std::string& adUnit) override;
    void Show(AdType adType, ShowResultCallback resultCallback, const AdEventData& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType adType) override;
    bool IsAdsShowing(AdType adType) const override;
    /// Of the first network that shows a banner; empty when none does.
    Rect GetBannerSize() const override;
    /// The front keeps no such time; this throws.
    [[noreturn]] DateTime GetWatchedTime(AdType adType) const;

    const AdvertisementServiceList& Services() const { return *_advertisementsServices; }

private:
    std::unique_ptr<ICombinedAdvertisement> CreateAdsPoolObj(AdType adType) const;

    std::shared_ptr<AdvertisementServiceList> _advertisementsServices;
    std::map<AdType, std::unique_ptr<ICombinedAdvertisement>> _adsTable;
};

}  // namespace Velmora::Ads
