#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "platform_sdk/ads/CombinedAdvertisementsService.h"

namespace Velmora {
class ICoroutineManager;
class IGameEventManager;
class IUserInformation;
}  // namespace Velmora

namespace Velmora::Ads {

class MockUpAdvertisementService;
class VCrossPromotionAdvertisementsService;

/// The combined front as a build with several networks would set it up: the mock-up network first, then the
/// cross-promotion client. The mock-up network takes only the types that it is given, and shows them at once; every
/// other type falls from it to the cross-promotion client, and from there to the caller. Nothing in the game shows
/// through it: it is how the driver and the tests walk that chain. It notes each show's end.
class CombinedAdsHarness final : public Owner {
public:
    static constexpr int MockUpWeight = 20;
    static constexpr int CrossPromotionWeight = 10;
    static constexpr char AdUnit[] = "quillmara-cross-promotion";

    CombinedAdsHarness(std::vector<AdType> mockUpTypes, std::string sdkKey, bool debugMode,
                       ICoroutineManager& coroutineManager, IGameEventManager* gameEventManager,
                       std::shared_ptr<IUserInformation> userInformation);

    /// Starts both networks; the ad types are registered once the cross-promotion client is initialised.
    void Initialize();
    bool IsRegistered() const { return _isRegistered; }
    void Show(AdType adType);
    /// "Interstitial true false", one line for each end of a show, oldest first.
    const std::vector<std::string>& Results() const { return _results; }

    CombinedAdvertisementsService& Front() { return _front; }

private:
    void Register();

    CombinedAdvertisementsService _front;
    std::shared_ptr<MockUpAdvertisementService> _mockUp;
    std::shared_ptr<VCrossPromotionAdvertisementsService> _crossPromotion;
    std::vector<AdType> _mockUpTypes;
    std::vector<std::string> _results;
    bool _isRegistered = false;
};

}  // namespace Velmora::Ads
