/*
 * Puts several ad networks behind one front and gives a registered ad type a combined ad that
 * walks them, heaviest first. The front passes a show to the combined ad, which keeps a record of
 * it while it runs. A network that cannot show sends control back through a fallback, and the next
 * one gets the same request from that record; the first result clears it. The front and its
 * combined ads share one list, so a network added later is seen by both.
 */
#include "platform_sdk/ads/CombinedAdvertisementsService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/widgets/Canvas.h"
#include "platform_sdk/promotion/CrossPromotionCallbacks.h"
#include "platform_sdk/util/Log.h"

namespace Velmora::Ads {

using CrossPromotion::CrossPromotionCallbacks;

// An ascending sort by this puts the heavier network first: with weight 10 here and 5 in `other`,
// 5 < 10 gives -1. Equal weights give 0.
int CombinedAdvertisementServiceInfo::CompareTo(const CombinedAdvertisementServiceInfo* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    return other->_weight < _weight ? -1 : other->_weight > _weight ? 1 : 0;
}

bool BannerConditionByResolution::CanShowBanner() const {
    return CanShowBanner(Vec2Int(Canvas::ScreenSize() * Canvas::ScreenScale()));
}

// Height over width must be strictly above the limit: 1080 by 2160 gives 2.0, which passes 1.9 but
// not 2.0. Without the casts, whole-number division would turn 2400 / 1080 into 2 instead of 2.22.
bool BannerConditionByResolution::CanShowBanner(Vec2Int screen) const {
    if (screen.x <= 0) return false;
    return static_cast<float>(screen.y) / static_cast<float>(screen.x) > _aspectRatio;
}

// One combined ad

void CombinedAdvertisement::Initialize(AdType adType) {
    _adType = adType;
    Signal<>* fallbackEvent = nullptr;
    switch (adType) {
        case AdType::Interstitial: fallbackEvent = &CrossPromotionCallbacks::OnInterstitialFallbackEvent; break;
        case AdType::Reward: fallbackEvent = &CrossPromotionCallbacks::OnRewardFallbackEvent; break;
        case AdType::Banner: fallbackEvent = &CrossPromotionCallbacks::OnBannerFallbackEvent; break;
        case AdType::None:
        case AdType::MREC: break;
    }
    if (fallbackEvent) {
        // Removed before it is added, so that a second Initialize for the same type does not make
        // one event move the show two networks on.
        fallbackEvent->Remove(this, &CombinedAdvertisement::OnFallback);
        fallbackEvent->Add(this, &CombinedAdvertisement::OnFallback);
    }
    LoadAd();
}

void CombinedAdvertisement::Show(ShowResultCallback resultCallback, const AdEventData& adEventData) {
    const bool isFullScreen = _adType == AdType::Interstitial || _adType == AdType::Reward;
    // A full-screen ad is closed only by its viewer: a second show must not take the first down.
    if (isFullScreen && _fallbackInfo) return resultCallback(false, false, _adType);

    const AdvertisementServiceList& services = *_advertisementsServices;
    if (_currentServiceIndex < services.size()) {
        const auto& current = services[_currentServiceIndex].Service();
        if (current && current->IsAdsShowing(_adType)) current->CloseAds(_adType);
    }
    _currentServiceIndex = 0;
    if (services.empty()) return resultCallback(false, false, _adType);

    const ShowResultCallback showCallback(this, [this, resultCallback](bool success, bool canceled, AdType adType) {
        resultCallback(success, canceled, adType);
        OnShowResultEvent(success, canceled, adType);
    });
    // Recorded before the network is asked: a network may fall back inside its own Show, as the
    // cross-promotion service does when it is unavailable, and OnFallback ignores a fallback
    // without a record.
    _fallbackInfo.emplace(_adType, showCallback, adEventData);
    services.front().Service()->Show(_adType, showCallback, {this, &CombinedAdvertisement::OnShowFallback},
                                     adEventData);
}

// Moves the show one network on. With two networks the first fallback raises the index from 0 to 1
// and asks the second; the next raises it to 2, the list's size, and the caller hears that nothing
// was shown. A fallback after the result finds no record and ends here.
void CombinedAdvertisement::OnFallback() {
    if (!_fallbackInfo) return;
    ++_currentServiceIndex;
    const AdvertisementServiceList& services = *_advertisementsServices;
    // The next network may answer at once, which ends the show and its record: keep what is needed.
    const CrossPromotionFallbackInfo info = *_fallbackInfo;
    if (_currentServiceIndex < services.size()) {
        const auto service = services[_currentServiceIndex].Service();
        service->Show(info.Type, info.ResultCallback, {this, &CombinedAdvertisement::OnShowFallback}, info.EventData);
    } else {
        info.ResultCallback(false, false, _adType);
        _fallbackInfo.reset();
    }
}

void CombinedAdvertisement::OnShowResultEvent(bool, bool, AdType) {
    _fallbackInfo.reset();
}

void CombinedAdvertisement::LoadAd() {
    // Walks a copy, so that a call to AddService while a network answers cannot upset the loop by
    // growing or sorting the shared list.
    const auto services = *_advertisementsServices;
    for (const auto& info : services) info.Service()->LoadAd(_adType);
}

void CombinedAdvertisement::Close() {
    const auto services = *_advertisementsServices;
    for (const auto& info : services) {
        if (info.Service()) info.Service()->CloseAds(_adType);
    }
}

// The front

void CombinedAdvertisementsService::AddService(int weight, std::shared_ptr<IAdvertisementsService> service) {
    // Refused here, so that loops over the list can call through Service() without a check.
    if (!service) throw std::invalid_argument("Value cannot be null. (Parameter 'service')");
    _advertisementsServices->emplace_back(weight, std::move(service));
    // Stable, so that networks of equal weight keep the order in which they came.
    std::ranges::stable_sort(*_advertisementsServices,
                             [](const auto& a, const auto& b) { return a.CompareTo(&b) < 0; });
}

void CombinedAdvertisementsService::Initialize() {
    const auto services = *_advertisementsServices;
    for (const auto& info : services) info.Service()->Initialize();
}

bool CombinedAdvertisementsService::IsAvailable() const {
    return std::ranges::any_of(*_advertisementsServices,
                               [](const auto& info) { return info.Service()->IsAvailable(); });
}

bool CombinedAdvertisementsService::IsAdReady(AdType adType) const {
    return std::ranges::any_of(*_advertisementsServices,
                               [adType](const auto& info) { return info.Service()->IsAdReady(adType); });
}

void CombinedAdvertisementsService::Register(AdType adType, const std::string& adUnit) {
    const auto services = *_advertisementsServices;
    // The networks go first: making the combined ad below asks them to load at once, and the
    // cross-promotion service ignores a load for a type it has not registered.
    for (const auto& info : services) info.Service()->Register(adType, adUnit);
    if (adType == AdType::None || adUnit.empty() || _adsTable.contains(adType)) return;
    if (auto ad = CreateAdsPoolObj(adType)) _adsTable.emplace(adType, std::move(ad));
}

void CombinedAdvertisementsService::Show(AdType adType, ShowResultCallback resultCallback,
                                         const AdEventData& adEventData) {
    const auto ad = _adsTable.find(adType);
    // One available network is enough, even if it is not the heaviest: the show still starts at
    // the top of the list and moves down by fallback.
    if (IsAvailable() && ad != _adsTable.end()) return ad->second->Show(std::move(resultCallback), adEventData);
    resultCallback(false, false, adType);
}

void CombinedAdvertisementsService::LoadAd(AdType adType) {
    if (const auto ad = _adsTable.find(adType); ad != _adsTable.end()) ad->second->LoadAd();
}

void CombinedAdvertisementsService::CloseAds(AdType adType) {
    if (const auto ad = _adsTable.find(adType); ad != _adsTable.end()) ad->second->Close();
}

bool CombinedAdvertisementsService::IsAdsShowing(AdType adType) const {
    return std::ranges::any_of(*_advertisementsServices,
                               [adType](const auto& info) { return info.Service()->IsAdsShowing(adType); });
}

Rect CombinedAdvertisementsService::GetBannerSize() const {
    for (const auto& info : *_advertisementsServices) {
        if (info.Service()->IsAdsShowing(AdType::Banner)) return info.Service()->GetBannerSize();
    }
    return {};
}

DateTime CombinedAdvertisementsService::GetWatchedTime(AdType) const {
    throw std::logic_error("The method or operation is not implemented.");
}

std::unique_ptr<ICombinedAdvertisement> CombinedAdvertisementsService::CreateAdsPoolObj(AdType adType) const {
    const int value = static_cast<int>(adType);
    // Compares the enumerators' numbers, with MREC as the upper end, so an MREC ad is made
    // although Initialize has no fallback event for it.
    if (value < static_cast<int>(AdType::Interstitial) || value > static_cast<int>(AdType::MREC)) {
        Log::Error("There is no type for {0}!", adType);
        return nullptr;
    }
    auto ad = std::make_unique<CombinedAdvertisement>(_advertisementsServices);
    ad->Initialize(adType);
    return ad;
}

}  // namespace Velmora::Ads
