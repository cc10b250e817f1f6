#pragma once

#include <map>
#include <optional>

#include "platform/http/HttpClient.h"

/// The base of clients whose server is in this process. A request reaches `Serve` at the first poll after it is
/// sent; delays and time-outs run on the installed `Clock`, so they follow virtual time.
class InProcessHttpClient : public HttpClient {
public:
    struct Reply {
        HttpResponse response;
        /// The body arrives evenly over this time. One longer than the request's time-out ends it as `TimedOut`.
        TimeSpan delay;

        static Reply Never() { return {.delay = TimeSpan::MaxValue()}; }
    };

private:
    struct Exchange {
        HttpRequest request;
        TimeSpan sentAt;
        std::optional<Reply> reply;
    };

    /// Must not call back into this client.
    virtual Reply Serve(const HttpRequest& request) = 0;

    void Start(RequestId id, HttpRequest request) override;
    void Cancel(RequestId id) override { _exchanges.erase(id); }
    void Pump() override;
    Reply ServeGuarded(const HttpRequest& request);

    std::map<RequestId, Exchange> _exchanges;
};
