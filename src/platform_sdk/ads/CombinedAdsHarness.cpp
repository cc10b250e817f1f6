/*
 * Puts two ad networks behind one front and notes how shows end. The constructor adds only the
 * cross-promotion client; that client's initialised event runs `Register`, which registers its
 * types and then brings in the mock-up network.
 */
#include "platform_sdk/ads/CombinedAdsHarness.h"

#include <fmt/format.h>

#include "platform_sdk/ads/CrossPromotionAdvertisements.h"
#include "platform_sdk/ads/MockUpAdvertisementService.h"
#include "platform_sdk/identity/UserInformation.h"

namespace Velmora::Ads {

CombinedAdsHarness::CombinedAdsHarness(std::vector<AdType> mockUpTypes, std::string sdkKey, bool debugMode,
                                       ICoroutineManager& coroutineManager, IGameEventManager* gameEventManager,
                                       std::shared_ptr<IUserInformation> userInformation)
    : _mockUp(std::make_shared<MockUpAdvertisementService>()),
      _crossPromotion(std::make_shared<VCrossPromotionAdvertisementsService>(
          std::move(sdkKey), debugMode, coroutineManager, gameEventManager, std::move(userInformation))),
      _mockUpTypes(std::move(mockUpTypes)) {
    _front.AddService(CrossPromotionWeight, _crossPromotion);
    // Subscribed in the constructor, so that the event cannot come before there is a handler for
    // it.
    _crossPromotion->OnInitializedEvent().Add(this, &CombinedAdsHarness::Register);
}

void CombinedAdsHarness::Initialize() {
    _front.Initialize();
}

void CombinedAdsHarness::Register() {
    // A repeated event stops here; otherwise the mock-up network would be added to the front a
    // second time.
    if (std::exchange(_isRegistered, true)) return;
    // The cross-promotion client's three types go through the front while the mock-up network is not yet part of it,
    // so that it takes only its own.
    for (const AdType type : {AdType::Interstitial, AdType::Reward, AdType::Banner}) _front.Register(type, AdUnit);
    _front.AddService(MockUpWeight, _mockUp);
    // Goes straight to the network, because the front now holds the cross-promotion client as
    // well.
    for (const AdType type : _mockUpTypes) _mockUp->Register(type, AdUnit);
}

void CombinedAdsHarness::Show(AdType adType) {
    // A reward show that did not happen is noted as "Reward false false".
    _front.Show(adType,
                {this, [this](bool success, bool canceled,
                              AdType type) { _results.push_back(fmt::format("{} {} {}", type, success, canceled)); }},
                {});
}

}  // namespace Velmora::Ads
