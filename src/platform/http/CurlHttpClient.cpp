/*
 * Carries requests over libcurl's multi interface without blocking. `Start` refuses a request that
 * `Objection` faults, and otherwise builds a `Transfer`, which joins the multi handle in its
 * constructor and leaves it in its destructor. `Pump` lets the library work, records progress, and
 * turns each completed transfer into a response for `Finish`. The library holds raw pointers into
 * a `Transfer`, so that object must stay in place until its handle is removed.
 */
#include "platform/http/CurlHttpClient.h"

#include <algorithm>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "base/text/Text.h"

namespace {

constexpr long ConnectTimeoutSeconds = 20;
constexpr long MaxRedirections = 5;
constexpr std::size_t MaxBodyBytes = 256 * 1024 * 1024;

std::string UrlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // An address that cannot be parsed gives an empty part, which `Objection` then refuses as an
    // unknown scheme.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return Text::ToLower(text);
}

bool IsLoopback(const std::string& url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    // The library returns an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}

/// Why the request must not be sent, if there is a reason.
std::optional<std::string> Objection(const HttpRequest& request) {
    const std::string scheme = UrlPart(request.url, CURLUPART_SCHEME);
    if (scheme != "https" && scheme != "http") return "The address is not an HTTP or HTTPS one";
    if (scheme == "http" && !IsLoopback(request.url)) return "Plain HTTP is allowed to this machine only";
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and turn the rest into a header of its own.
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header holds a line break";
    }
    return std::nullopt;
}

}  // namespace

/// One request while the library works on it.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
        SetDestination();
        SetContent();
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        // To the library, 0 would mean no limit.
        const long timeout = std::max(1, Maths::CeilToInt(_request.timeout.TotalMilliseconds()));
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, timeout);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi, _easy);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the header list may
        // be freed only when no handle uses it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Is(const CURL* easy) const { return easy == _easy; }

    HttpProgress Progress() const {
        // The library gives -1 for an unknown length, which becomes the 0 that `HttpProgress` uses
        // for it.
        return {std::ssize(_body), std::max<curl_off_t>(0, Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T))};
    }

    HttpResponse TakeResponse(CURLcode result) {
        if (result == CURLE_OK) {
            return HttpResponse::Answer(static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)), std::move(_body));
        }
        HttpOutcome outcome = HttpOutcome::Error;
        if (result == CURLE_OPERATION_TIMEDOUT) {
            // A time-out before any request bytes went out means that no connection was made in
            // time; after that, it was the answer that took too long.
            const bool wasSent = Info<long>(CURLINFO_REQUEST_SIZE) > 0;
            outcome = wasSent ? HttpOutcome::TimedOut : HttpOutcome::ConnectionTimedOut;
        }
        return HttpResponse::Failure(outcome, curl_easy_strerror(result));
    }

private:
    void SetDestination() {
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // For `Post` and `Put`, a redirection is not followed: its 3xx status comes back as the
        // answer.
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, _request.method == HttpMethod::Get ? 1L : 0L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirections);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // A proxy would carry the plain text off the machine.
        if (IsLoopback(_request.url)) curl_easy_setopt(_easy, CURLOPT_NOPROXY, "*");
    }

    void SetContent() {
        if (_request.method != HttpMethod::Get) {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            // The library does not copy these bytes, so they must be the ones in `_request`, which
            // lives as long as the handle. The explicit size lets a body hold zero bytes.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.data());
        }
        // Setting the post fields has made this a POST; only the method's name is changed here.
        if (_request.method == HttpMethod::Put) curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, "PUT");
        for (const auto& [name, value] : _request.headers) {
            _headers = curl_slist_append(_headers, std::string(name).append(": ").append(value).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    }

    template <typename T>
    T Info(CURLINFO what) const {
        // `T` must be the exact type that libcurl documents for `what`, as the library writes
        // through an untyped pointer.
        T value = 0;
        curl_easy_getinfo(_easy, what, &value);
        return value;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->_body;
        // A return value other than `count` makes the library end the transfer, so a body beyond
        // 256 MiB ends as `Error`.
        if (body.size() + count > MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    HttpRequest _request;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
};

CurlHttpClient::CurlHttpClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("The network library cannot start");
}

CurlHttpClient::~CurlHttpClient() {
    // The transfers detach themselves from the multi handle, so they must go before it does.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlHttpClient::Start(RequestId id, HttpRequest request) {
    if (const auto objection = Objection(request)) {
        return Finish(id, HttpResponse::Failure(HttpOutcome::Error, *objection));
    }
    _transfers[id] = std::make_unique<Transfer>(_multi, std::move(request));
}

void CurlHttpClient::Cancel(RequestId id) {
    _transfers.erase(id);
}

void CurlHttpClient::Pump() {
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    // Progress is taken before finished transfers are removed below, so their last byte counts are
    // recorded too.
    for (const auto& [id, transfer] : _transfers) SetProgress(id, transfer->Progress());

    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto isSubject = [message](const auto& entry) { return entry.second->Is(message->easy_handle); };
        const auto ended = std::ranges::find_if(_transfers, isSubject);
        if (message->msg != CURLMSG_DONE || ended == _transfers.end()) continue;
        // The response is built from the handle and the message, and erasing the transfer
        // invalidates both, so the erasure comes last.
        Finish(ended->first, ended->second->TakeResponse(message->data.result));
        _transfers.erase(ended);
    }
}
