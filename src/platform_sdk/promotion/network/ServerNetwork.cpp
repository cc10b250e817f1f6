/*
 * Turns the protocols' calls into HTTP requests and sorts each answer into a success or an error
 * callback. Each request function writes a log line when debug logging is on, builds an
 * HttpRequest and hands it to the internal Send, which checks the address, sets the timeout and
 * passes the request to the HTTP client. Nothing is remembered between calls: what the answer
 * needs travels in the closure given to the client. A parameter or body field named "key" is
 * masked for the log and whole in the request, so the two texts are built separately.
 */
#include "platform_sdk/promotion/network/ServerNetwork.h"

#include "base/Ambient.h"
#include "base/text/Text.h"
#include "platform/http/HttpClient.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

namespace Velmora::CrossPromotion::ServerNetwork {
namespace {

constexpr char KeyParameter[] = "key";

// Joins the pairs in their given order: ("key", "K") and ("n", "5") become "key=K&n=5". With
// masked set, the value of "key" goes through MaskKey and is not escaped, so that form is for the
// log only.
std::string Query(const Parameters& parameters, bool masked) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        if (!query.empty()) query += '&';
        query += Text::EscapeUrl(name);
        query += '=';
        query += masked && name == KeyParameter ? MaskKey(value) : Text::EscapeUrl(value);
    }
    return query;
}

// The "?" is added without looking at the url, which must therefore bring no query of its own.
// With no parameters the url stays as it is, without a trailing "?".
std::string WithQuery(const std::string& url, const Parameters& parameters, bool masked) {
    return parameters.empty() ? url : url + "?" + Query(parameters, masked);
}

// Works on its own copy, because PutRequest still has to send the body with the whole key. A
// missing key, or one that is not a string, is left alone.
Json MaskedBody(Json body) {
    if (const Json* key = body.Find(KeyParameter); key && key->IsString()) {
        body[KeyParameter] = MaskKey(key->AsString());
    }
    return body;
}

// A finished request with status 404 gives "HTTP/1.1 404". One that did not finish gives the
// client's error text, or the outcome's name when that text is empty.
std::string ErrorText(const HttpResponse& response) {
    if (response.outcome == HttpOutcome::Finished) return fmt::format("HTTP/1.1 {}", response.status);
    return response.error.empty() ? EnumName(response.outcome) : response.error;
}

void Send(HttpRequest request, int timeOut, bool keepsBody, const Callback<const HttpResponse&>& successCallback,
          const ErrorHandler& errorCallback) {
    // A refused address is reported at once, before the request function returns, so callers must
    // be ready for the error callback during their own call.
    if (!IsWebAddress(request.url)) {
        errorCallback("Unsupported address", "");
        return;
    }
    // 0 and negative values count as not set and become 60 seconds.
    request.timeout = TimeSpan::FromSeconds(timeOut > 0 ? timeOut : 60);
    // Captures copies, since the answer may come after the references passed to Send have ended.
    const auto done = [successCallback, errorCallback, keepsBody](const HttpResponse& response) {
        if (response.IsSuccess()) {
            successCallback(response);
        } else {
            errorCallback(ErrorText(response), keepsBody ? response.body : std::string());
        }
    };
    // The request itself goes on when its callers die; then only the callbacks, tied to them, are dropped.
    Ambient<HttpClient>::Get().Send(std::move(request), {Lifetime::Forever(), done});
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && Text::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme)) {
            const char first = url[scheme.size()];
            return first != '/' && first != '?' && first != '#';
        }
    }
    return false;
}

std::string LoggedAddress(const std::string& url, const Parameters& parameters) {
    return WithQuery(url, parameters, true);
}

void GetRequest(const std::string& url, const Parameters& parameters, int timeOut,
                const Callback<const HttpResponse&>& successCallback, const ErrorHandler& errorCallback) {
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotion.GetRequest] Get URl: " + LoggedAddress(url, parameters));
    }
    Send({.method = HttpMethod::Get, .url = WithQuery(url, parameters, false)}, timeOut, true, successCallback,
         errorCallback);
}

void GetFileRequest(const std::string& url, int timeOut, const Callback<const HttpResponse&>& successCallback,
                    const ErrorHandler& errorCallback) {
    if (CrossPromotionLogHandler::DebugLog) CrossPromotionLog::Info("[VCrossPromotion.GetRequest] Get URl: " + url);
    Send({.method = HttpMethod::Get, .url = url}, timeOut, false, successCallback, errorCallback);
}

void PutRequest(const std::string& url, const Json& body, int timeOut,
                const Callback<const HttpResponse&>& successCallback, const ErrorHandler& errorCallback) {
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotion.PutRequest] Put URl: " + url + " / Data: " + MaskedBody(body).Dump());
    }
    HttpRequest request{
        .method = HttpMethod::Put, .url = url, .headers = {{"Content-Type", "application/json"}}, .body = body.Dump()};
    Send(std::move(request), timeOut, true, successCallback, errorCallback);
}

void PostRequest(const std::string& url, const Parameters& parameters, int timeOut,
                 const Callback<const HttpResponse&>& successCallback, const ErrorHandler& errorCallback) {
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotion.PostRequest] Post URl: " + url +
                                " / Data: " + Query(parameters, true));
    }
    // The form uses the same joining and escaping as an address query, only placed in the body.
    HttpRequest request{.method = HttpMethod::Post,
                        .url = url,
                        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                        .body = Query(parameters, false)};
    Send(std::move(request), timeOut, true, successCallback, errorCallback);
}

}  // namespace Velmora::CrossPromotion::ServerNetwork
