#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform_sdk/promotion/Interfaces.h"
#include "platform_sdk/promotion/network/ServerNetwork.h"

namespace Velmora::CrossPromotion {

/// The fields that every request carries. The first seven describe the device and are read once per process.
struct BaseRequestData {
    std::string Key;
    std::string UserId;

    BaseRequestData(std::string key, std::string userId);

    ServerNetwork::Parameters Fields() const;
    /// Forgets the device's values, as a new process would.
    static void ForgetDevice();
};

/// Reading the server's answers. Each throws `std::runtime_error` for an answer that cannot be read.
namespace ProtocolResults {

/// Ratios of 0 when the answer has no data.
AdPlacementRatio ReadSessionResult(std::string_view body);
/// By each ad's own placement; a placement given twice is unreadable.
AdInfoMap ReadRequestResult(std::string_view body);

}  // namespace ProtocolResults

/// A request whose success and failure go to one owner. It lives until it ends, also when nobody keeps it.
class ProtocolBase : public INetworkProtocol, public std::enable_shared_from_this<ProtocolBase> {
public:
    bool IsSending() const override { return _sending; }

protected:
    /// For the callbacks of `ServerNetwork`, which keep this alive until the request ends.
    template <typename... Args, typename Function>
    Callback<Args...> Completion(Function function) {
        return {Lifetime::Forever(), [self = shared_from_this(), function](Args... args) {
                    self->_sending = false;
                    function(args...);
                }};
    }

    bool _sending = false;
};

/// Asks for the placement ratios.
class SessionProtocol final : public ProtocolBase {
public:
    SessionProtocol(std::string url, int timeOut, BaseRequestData requestData,
                    Callback<const AdPlacementRatio&> successCallback, RequestErrorCallback errorCallback);
    void Send() override;

private:
    std::string _url;
    int _timeOut;
    BaseRequestData _requestData;
    Callback<const AdPlacementRatio&> _successCallback;
    RequestErrorCallback _errorCallback;
};

/// Asks for the ads of some placements.
class RequestProtocol final : public ProtocolBase {
public:
    struct RequestData : BaseRequestData {
        std::vector<AdType> AdTypes;

        ServerNetwork::Parameters Fields() const;
    };

    RequestProtocol(std::string url, int timeOut, RequestData requestData, Callback<const AdInfoMap&> successCallback,
                    RequestErrorCallback errorCallback);
    void Send() override;

private:
    std::string _url;
    int _timeOut;
    RequestData _requestData;
    Callback<const AdInfoMap&> _successCallback;
    RequestErrorCallback _errorCallback;
};

/// Brings a file. The body is written under a temporary name first, which becomes the file's only when it is whole.
class DownloadProtocol final : public ProtocolBase {
public:
    DownloadProtocol(std::string url, std::string fileNameWithPath, int timeOut, Callback<> successCallback,
                     RequestErrorCallback errorCallback);
    void Send() override;

    /// Where the body waits until it is whole.
    static std::string TemporaryName(const std::string& fileNameWithPath) { return fileNameWithPath + ".download"; }

private:
    void Store(const HttpResponse& response);

    std::string _url;
    std::string _fileNameWithPath;
    int _timeOut;
    Callback<> _successCallback;
    RequestErrorCallback _errorCallback;
};

/// Reports one moment of an ad; nobody hears how it went.
class AnalyticsProtocol final : public ProtocolBase {
public:
    struct RequestData : BaseRequestData {
        std::string AdId;
        std::optional<ClickParameters> Parameters;

        Json Body() const;
    };

    /// Without a record the body is "{}".
    AnalyticsProtocol(std::string url, std::string logType, int timeOut, std::optional<RequestData> requestData);
    void Send() override;

private:
    std::string _url;
    std::string _logType;
    int _timeOut;
    std::optional<RequestData> _requestData;
};

}  // namespace Velmora::CrossPromotion
