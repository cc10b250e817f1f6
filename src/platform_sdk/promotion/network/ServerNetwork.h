#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/codec/Json.h"
#include "platform/http/HttpMessage.h"

namespace Velmora::CrossPromotion {

/// The request layer under the promotion server's protocols. Addresses other than http and https are refused without
/// a request, and the SDK key never reaches the log whole.
namespace ServerNetwork {

/// Name and value, in the order in which they are sent.
using Parameters = std::vector<std::pair<std::string, std::string>>;
/// The error text and a message: the answer's body, or empty.
using ErrorHandler = Callback<const std::string&, const std::string&>;

/// The parameters as a query.
void GetRequest(const std::string& url, const Parameters& parameters, int timeOut,
                const Callback<const HttpResponse&>& successCallback, const ErrorHandler& errorCallback);
/// The body is not kept for the error's message, as with a download into a file.
void GetFileRequest(const std::string& url, int timeOut, const Callback<const HttpResponse&>& successCallback,
                    const ErrorHandler& errorCallback);
/// The body as one compact JSON object.
void PutRequest(const std::string& url, const Json& body, int timeOut,
                const Callback<const HttpResponse&>& successCallback, const ErrorHandler& errorCallback);
/// The parameters as a form.
void PostRequest(const std::string& url, const Parameters& parameters, int timeOut,
                 const Callback<const HttpResponse&>& successCallback, const ErrorHandler& errorCallback);

/// "http://..." or "https://..." with a host.
bool IsWebAddress(std::string_view url);
/// The address with its query, as the log may show it.
std::string LoggedAddress(const std::string& url, const Parameters& parameters);

}  // namespace ServerNetwork

}  // namespace Velmora::CrossPromotion
