/*
 * Sends each call to the view of the ad's placement: banner, interstitial or reward. The views are
 * found when the component binds and receive their collaborators in Initialize(); this class keeps
 * just their handles. Initialize() must come before the first preload, since it hands the
 * full-screen views the config that sets their video time-out. A change of the screen goes to both
 * full-screen views.
 */
#include "platform_sdk/promotion/views/CrossPromotionUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform_sdk/promotion/util/ScreenOrientationDetector.h"
#include "platform_sdk/promotion/util/TimeScale.h"
#include "platform_sdk/promotion/views/CrossPromotionBannerUI.h"
#include "platform_sdk/promotion/views/CrossPromotionFullScreenMedia.h"

namespace Velmora::CrossPromotion {

REGISTER_COMPONENT(CrossPromotionUI);

void CrossPromotionUI::Bind() {
    _bannerUI = Require<CrossPromotionBannerUI>("banner");
    _interstitialUI = Require<CrossPromotionInterstitialUI>("interstitial");
    _rewardUI = Require<CrossPromotionRewardUI>("reward");
}

void CrossPromotionUI::Awake() {
    // A video that plays while the screen turns or the window changes its size is fitted again.
    auto& detector = Object().AddComponent<ScreenOrientationDetector>();
    detector.ScreenChanged.Add(this, &CrossPromotionUI::OnScreenChanged);
}

// Both views can be told without asking which is in use: a video that is hidden or not playing
// ignores the call.
void CrossPromotionUI::OnScreenChanged() {
    _interstitialUI->Video().OnScreenOrientationChanged();
    _rewardUI->Video().OnScreenOrientationChanged();
}

void CrossPromotionUI::Initialize(ICrossPromotionController& crossPromotionController,
                                  ICrossPromotionAnalytics& crossPromotionAnalytics,
                                  std::shared_ptr<const CrossPromotionConfig> config) {
    // The ads count their time on a clock of their own.
    TimeScale::Ensure();
    _bannerUI->Initialize(crossPromotionAnalytics);
    // The config is copied, not moved, because both full-screen views share it.
    _interstitialUI->Initialize(crossPromotionController, crossPromotionAnalytics, config);
    _rewardUI->Initialize(crossPromotionController, crossPromotionAnalytics, config);
}

void CrossPromotionUI::Preload(const AdInfo& adInfo, const AdResource& preloadData, AdResourceCallback preparedCallback,
                               AdErrorCallback timeOutCallback) {
    switch (adInfo.PlacementType) {
        case AdType::Reward:
            return _rewardUI->PreloadAd(adInfo, preloadData, std::move(preparedCallback), std::move(timeOutCallback));
        case AdType::Interstitial:
            return _interstitialUI->PreloadAd(adInfo, preloadData, std::move(preparedCallback),
                                              std::move(timeOutCallback));
        // These placements have nothing to prepare, so the resource goes straight back before this
        // call returns.
        case AdType::Banner:
        case AdType::None: break;
    }
    preparedCallback(adInfo, preloadData);
}

void CrossPromotionUI::Show(const AdInfo& adInfo, const AdResource& resourceObject, Callback<> successCallback,
                            Callback<> fallbackCallback) {
    switch (adInfo.PlacementType) {
        case AdType::Reward:
            return _rewardUI->ShowAd(adInfo, resourceObject, std::move(successCallback), std::move(fallbackCallback));
        case AdType::Interstitial:
            return _interstitialUI->ShowAd(adInfo, resourceObject, std::move(successCallback),
                                           std::move(fallbackCallback));
        case AdType::Banner:
            return _bannerUI->ShowAd(adInfo, resourceObject, std::move(successCallback), std::move(fallbackCallback));
        // Nothing is shown and neither callback runs for an ad without a placement.
        case AdType::None: break;
    }
}

// Works by placement and does not compare ads, so a full-screen view closes whichever ad it shows.
void CrossPromotionUI::Close(AdType adType) {
    switch (adType) {
        case AdType::Banner: return _bannerUI->CloseAd();
        case AdType::Interstitial: return _interstitialUI->CloseAd();
        case AdType::Reward: return _rewardUI->CloseAd();
        case AdType::None: break;
    }
}

// A full-screen view matches by Id and must be active; an ad without a placement counts as not
// showing.
bool CrossPromotionUI::IsShowing(const AdInfo& adInfo) const {
    switch (adInfo.PlacementType) {
        case AdType::Banner: return _bannerUI->IsShowing(adInfo);
        case AdType::Interstitial: return _interstitialUI->IsShowing(adInfo);
        case AdType::Reward: return _rewardUI->IsShowing(adInfo);
        case AdType::None: break;
    }
    return false;
}

}  // namespace Velmora::CrossPromotion
