#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/Callback.h"
#include "platform/http/HttpMessage.h"

/// The way to the network; installed through `Ambient`.
///
/// Every request ends exactly once, and its callbacks run only inside `Poll`, in the order in which the requests
/// ended. A request goes on when the owner of its callback dies; only the callback is dropped.
class HttpClient {
public:
    using RequestId = std::uint64_t;

    virtual ~HttpClient() = default;

    RequestId Send(HttpRequest request, Callback<const HttpResponse&> onDone = {},
                   Callback<HttpProgress> onProgress = {});
    /// Ends the request as `Aborted`. Does nothing once it has ended.
    void Abort(RequestId id);
    /// Moves the transfers on and runs their callbacks. Called every frame; never waits.
    void Poll();

    /// How many requests have not yet reported their end.
    int PendingCount() const { return static_cast<int>(_pending.size()); }
    /// False when it is known without trying that no request can succeed.
    virtual bool HasNetwork() const { return true; }

protected:
    /// For the forms to report with, at any time.
    void Finish(RequestId id, HttpResponse response);
    void SetProgress(RequestId id, HttpProgress progress);

private:
    struct Pending {
        Callback<const HttpResponse&> onDone;
        Callback<HttpProgress> onProgress;
        HttpProgress progress;
        HttpProgress reportedProgress;
        std::optional<HttpResponse> response;
    };

    virtual void Start(RequestId id, HttpRequest request) = 0;
    virtual void Cancel(RequestId) {}
    virtual void Pump() {}

    void ReportProgress();

    std::map<RequestId, Pending> _pending;
    std::vector<RequestId> _ended;
    RequestId _lastId = 0;
};

/// The client of a machine with no network: every request fails at the next poll.
class OfflineHttpClient : public HttpClient {
public:
    bool HasNetwork() const override { return false; }

private:
    void Start(RequestId id, HttpRequest) override { Finish(id, HttpResponse::Failure(HttpOutcome::Error, "Offline")); }
};
