/*
 * Turns a call for a session, an ad, a download or an analytics record into a protocol object that
 * is already on its way. The methods meet in one helper, which creates the object, starts it and
 * returns it. Key and user id travel in a BaseRequestData, whose construction also fills in the
 * shared device fields. Callbacks are moved into the protocol, and nothing is kept here between
 * calls.
 */
#include "platform_sdk/promotion/network/CrossPromotionNetworks.h"

#include "platform_sdk/promotion/network/Protocols.h"

namespace Velmora::CrossPromotion {
namespace {

// The caller receives the pointer only after Send() has returned, so a callback that ran during
// Send() would find the caller's own handle not yet assigned.
template <typename Protocol, typename... Args>
std::shared_ptr<INetworkProtocol> Sent(Args&&... args) {
    auto protocol = std::make_shared<Protocol>(std::forward<Args>(args)...);
    protocol->Send();
    return protocol;
}

}  // namespace

std::shared_ptr<INetworkProtocol> CrossPromotionNetworks::SendSessionProtocol(
    const std::string& url, const std::string& key, const std::string& userId, int timeOut,
    Callback<const AdPlacementRatio&> successCallback, RequestErrorCallback errorCallback) {
    return Sent<SessionProtocol>(url, timeOut, BaseRequestData(key, userId), std::move(successCallback),
                                 std::move(errorCallback));
}

std::shared_ptr<INetworkProtocol> CrossPromotionNetworks::SendRequestProtocol(
    const std::string& url, const std::string& key, const std::string& userId, AdType adType, int timeOut,
    Callback<const AdInfoMap&> successCallback, RequestErrorCallback errorCallback) {
    // The record holds a list of ad types, but this method puts exactly one in it, so each
    // placement asks for its own ad.
    RequestProtocol::RequestData data{BaseRequestData(key, userId), {adType}};
    return Sent<RequestProtocol>(url, timeOut, std::move(data), std::move(successCallback), std::move(errorCallback));
}

std::shared_ptr<INetworkProtocol> CrossPromotionNetworks::SendDownloadProtocol(const std::string& url,
                                                                               const std::string& fileNameWithPath,
                                                                               int timeOut, Callback<> successCallback,
                                                                               RequestErrorCallback errorCallback) {
    return Sent<DownloadProtocol>(url, fileNameWithPath, timeOut, std::move(successCallback), std::move(errorCallback));
}

std::shared_ptr<INetworkProtocol> CrossPromotionNetworks::SendAnalyticsProtocol(
    const std::string& url, const std::string& logType, const std::string& key, const std::string& adId,
    const std::string& userId, const std::optional<ClickParameters>& parameters, int timeOut) {
    AnalyticsProtocol::RequestData data{BaseRequestData(key, userId), adId, parameters};
    return Sent<AnalyticsProtocol>(url, logType, timeOut, std::move(data));
}

// Without request data no BaseRequestData is built: the device is not read, and the body goes out
// as an empty JSON object.
std::shared_ptr<INetworkProtocol> CrossPromotionNetworks::SendAnalyticsProtocol(const std::string& url, int timeOut) {
    return Sent<AnalyticsProtocol>(url, "", timeOut, std::nullopt);
}

}  // namespace Velmora::CrossPromotion
