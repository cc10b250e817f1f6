/*
 * Declares the stateless sender behind the network interface. Session, ad and download requests
 * report through a success or an error callback, while analytics requests take none.
 */
#pragma once

#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Builds each request to the promotion server, sends it and hands it back.
class CrossPromotionNetworks final : public ICrossPromotionNetworks {
public:
    // The error callback also gets answers that arrived but were empty or could not be parsed, not
    // just failed connections.
    std::shared_ptr<INetworkProtocol> SendSessionProtocol(const std::string& url, const std::string& key,
                                                          const std::string& userId, int timeOut,
                                                          Callback<const AdPlacementRatio&> successCallback,
                                                          RequestErrorCallback errorCallback) override;
    // Success may deliver an empty map, when the answer holds no data or no ad with a resource or
    // a landing destination.
    std::shared_ptr<INetworkProtocol> SendRequestProtocol(const std::string& url, const std::string& key,
                                                          const std::string& userId, AdType adType, int timeOut,
                                                          Callback<const AdInfoMap&> successCallback,
                                                          RequestErrorCallback errorCallback) override;
    // The path is the file's final name; success is reported once the file exists there.
    std::shared_ptr<INetworkProtocol> SendDownloadProtocol(const std::string& url, const std::string& fileNameWithPath,
                                                           int timeOut, Callback<> successCallback,
                                                           RequestErrorCallback errorCallback) override;
    // Parameters without a value leave their member out of the body, whereas an empty set is sent
    // as an empty object.
    std::shared_ptr<INetworkProtocol> SendAnalyticsProtocol(const std::string& url, const std::string& logType,
                                                            const std::string& key, const std::string& adId,
                                                            const std::string& userId,
                                                            const std::optional<ClickParameters>& parameters,
                                                            int timeOut) override;
    // For an address that is called without key, user id or device fields.
    std::shared_ptr<INetworkProtocol> SendAnalyticsProtocol(const std::string& url, int timeOut) override;
};

}  // namespace Velmora::CrossPromotion
