#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Tells the promotion server that an ad was loaded, shown, skipped, watched to its end or clicked. Each log is sent
/// once; a failure is only written to the log.
class CrossPromotionAnalytics final : public ICrossPromotionAnalytics {
public:
    CrossPromotionAnalytics(std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
                            const ICrossPromotionDataController& crossPromotionDataController,
                            std::shared_ptr<IUserInformation> userInformation);

    void LogAdLoaded(const std::string& adId) override { Send("loaded", adId); }
    void LogAdImpression(const std::string& adId) override { Send("impression", adId); }
    void LogAdImpressionPostback(const std::string& url) override;
    void LogAdSkip(const std::string& adId) override { Send("skip", adId); }
    void LogAdFinish(const std::string& adId) override { Send("finish", adId); }
    void LogAdClick(const std::string& adId, const ClickParameters& parameters) override {
        Send("click", adId, parameters);
    }

private:
    void Send(const std::string& logType, const std::string& adId,
              const std::optional<ClickParameters>& parameters = std::nullopt);
    int TimeOut() const;

    std::shared_ptr<ICrossPromotionNetworks> _crossPromotionNetworks;
    std::shared_ptr<const CrossPromotionConfig> _config;
    std::string _url;
    std::string _adKey;
    std::shared_ptr<IUserInformation> _userInformation;
};

}  // namespace Velmora::CrossPromotion
