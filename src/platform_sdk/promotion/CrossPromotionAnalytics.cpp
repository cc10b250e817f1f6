/*
 * Hands ad logs to the network object in two forms: an impression postback as its bare address,
 * and the other logs through Send, which adds the ad key and user id.
 */
#include "platform_sdk/promotion/CrossPromotionAnalytics.h"

#include "platform_sdk/identity/UserInformation.h"

namespace Velmora::CrossPromotion {

// Configuration, address and key are read once here, so the data controller must already have
// them; the controller itself is not kept.
CrossPromotionAnalytics::CrossPromotionAnalytics(std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
                                                 const ICrossPromotionDataController& crossPromotionDataController,
                                                 std::shared_ptr<IUserInformation> userInformation)
    : _crossPromotionNetworks(std::move(crossPromotionNetworks)),
      _config(crossPromotionDataController.GetConfig()),
      _url(crossPromotionDataController.GetUrl()),
      _adKey(crossPromotionDataController.GetAdKey()),
      _userInformation(std::move(userInformation)) {}

// Gives 0 when there was no configuration at construction.
int CrossPromotionAnalytics::TimeOut() const {
    return _config ? _config->NetworkTimeOut() : 0;
}

void CrossPromotionAnalytics::LogAdImpressionPostback(const std::string& url) {
    _crossPromotionNetworks->SendAnalyticsProtocol(url, TimeOut());
}

// The user id is read at each call, so a later SetUserId shows in the next log.
void CrossPromotionAnalytics::Send(const std::string& logType, const std::string& adId,
                                   const std::optional<ClickParameters>& parameters) {
    _crossPromotionNetworks->SendAnalyticsProtocol(_url, logType, _adKey, adId, _userInformation->UserId(), parameters,
                                                   TimeOut());
}

}  // namespace Velmora::CrossPromotion
