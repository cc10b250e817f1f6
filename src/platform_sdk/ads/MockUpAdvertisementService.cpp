/*
 * Keeps one ad object per type in a table and answers requests from it. Register fills the table,
 * and Show passes the caller's result callback to the object found there, which answers before
 * Show returns. A type without an entry goes to the fallback callback instead. Initialize touches
 * only the listeners, so ads may be registered before or after it.
 */
#include "platform_sdk/ads/MockUpAdvertisementService.h"

#include "engine/widgets/Canvas.h"
#include "platform_sdk/util/Log.h"

namespace Velmora::Ads {

void MockUpAdvertisement::Initialize(AdType adType, const std::string& adUnit) {
    _adType = adType;
    _adUnitId = adUnit;
}

void MockUpAdvertisement::Show(ShowResultCallback resultCallback, const AdEventData&) {
    resultCallback(true, false, _adType);
}

void MockUpAdvertisementService::Initialize() {
    // The member is emptied before the first listener runs, so a listener added during the round
    // waits for the next Initialize.
    const Signal<> listeners = std::exchange(_onInitializedEvent, {});
    listeners.Emit();
}

void MockUpAdvertisementService::Register(AdType adType, const std::string& adUnit) {
    // The first registration wins: a second one for the same type leaves the old ad unit in place.
    if (_adsTable.contains(adType)) return;
    // A null result is not stored, so Show and LoadAd can use every entry without a check.
    if (auto ad = CreateAdsPoolObj(adType, adUnit)) _adsTable.emplace(adType, std::move(ad));
}

void MockUpAdvertisementService::Show(AdType adType, ShowResultCallback resultCallback,
                                      FallbackCallback fallbackCallback, const AdEventData& adEventData) {
    if (const auto ad = _adsTable.find(adType); ad != _adsTable.end()) {
        return ad->second->Show(std::move(resultCallback), adEventData);
    }
    fallbackCallback();
}

void MockUpAdvertisementService::LoadAd(AdType adType) {
    for (const auto& [type, ad] : _adsTable) {
        if (ad->Type() == adType) ad->LoadAd();
    }
}

Rect MockUpAdvertisementService::GetBannerSize() const {
    const float screenHeight = Canvas::ScreenSize().y * Canvas::ScreenScale();
    // With a screen 1920 high at scale 0.5, the height is 960 and the corner lies at y = -480.
    return Rect::FromSize({0, -screenHeight / 2}, {320, 100});
}

const IAdvertisement* MockUpAdvertisementService::Find(AdType adType) const {
    const auto ad = _adsTable.find(adType);
    return ad == _adsTable.end() ? nullptr : ad->second.get();
}

std::unique_ptr<IAdvertisement> MockUpAdvertisementService::CreateAdsPoolObj(AdType adsType,
                                                                             const std::string& adUnit) {
    std::unique_ptr<IAdvertisement> ad;
    switch (adsType) {
        case AdType::Interstitial: ad = std::make_unique<MockUpInterstitialAdvertisement>(); break;
        case AdType::Reward: ad = std::make_unique<MockUpRewardAdvertisement>(); break;
        case AdType::Banner: ad = std::make_unique<MockUpBannerAdvertisement>(); break;
        case AdType::MREC: ad = std::make_unique<MockUpMRECAdvertisement>(); break;
        case AdType::None: break;
    }
    if (!ad) {
        Log::Error("There is no type for {0}!\nadUnit : {1}", adsType, adUnit);
        return nullptr;
    }
    // The four classes do not know their own type. Without this call Type() would stay None, and
    // LoadAd would pass the ad by.
    ad->Initialize(adsType, adUnit);
    return ad;
}

}  // namespace Velmora::Ads
