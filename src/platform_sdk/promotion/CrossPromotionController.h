#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Holds the session with the promotion server and one placement controller per ad type, to which it forwards. It is
/// initialized once the session has returned the placement ratios. Building one empties the resource cache.
class CrossPromotionController final : public Owner,
                                       public ICrossPromotionController,
                                       public ICrossPromotionAdPlacementRatioContainer {
public:
    explicit CrossPromotionController(const InitializationContainer& container);

    const std::optional<CrossPromotion::AdPlacementRatio>& AdPlacementRatio() const override { return _ratio; }

    void Initialize() override;
    bool IsInitialized() const override;
    void Load(AdType adType) override;
    bool IsLoaded(AdType adType) const override;
    void Show(AdType adType) override;
    bool IsShowing(AdType adType) const override;
    void Close(AdType adType) override;

private:
    ICrossPromotionAdController& ControllerFor(AdType adType) const;
    void SendSessionProtocol();
    void OnSessionSuccess(const CrossPromotion::AdPlacementRatio& ratio);
    void OnSessionError(AdErrorType errorType, const std::string& message);

    InitializationContainer _container;
    std::string _url;
    std::string _adKey;
    std::optional<CrossPromotion::AdPlacementRatio> _ratio;
    std::map<AdType, std::unique_ptr<ICrossPromotionAdController>> _adControllers;
    std::shared_ptr<INetworkProtocol> _sessionProtocol;
};

}  // namespace Velmora::CrossPromotion
