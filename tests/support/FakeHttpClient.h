#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/http/InProcessHttpClient.h"

/// A network that a test scripts by the path of the URL ("/v1/auth"). A request to any other path is refused.
class FakeHttpClient : public InProcessHttpClient {
public:
    /// Decides every answer on the path. It may call the test back, but must not send or abort.
    void Handle(const std::string& path, std::function<Reply(const HttpRequest&)> handler) {
        _handlers[path] = std::move(handler);
    }

    void Answer(const std::string& path, std::string body, int status = 200, TimeSpan delay = {}) {
        Handle(path, [reply = Reply{HttpResponse::Answer(status, std::move(body)), delay}](auto&) { return reply; });
    }

    /// Queues a reply for one request, ahead of the path's usual answer.
    void ReplyOnce(const std::string& path, Reply reply) { _queued[path].push_back(std::move(reply)); }

    void SetHasNetwork(bool hasNetwork) { _hasNetwork = hasNetwork; }
    bool HasNetwork() const override { return _hasNetwork; }

    /// What has reached the server, which a request does at the first poll after it is sent.
    const std::vector<HttpRequest>& Requests() const { return _requests; }

private:
    Reply Serve(const HttpRequest& request) override {
        _requests.push_back(request);
        const std::string path = request.UrlPath();
        if (std::deque<Reply>& queue = _queued[path]; !queue.empty()) {
            const Reply reply = queue.front();
            queue.pop_front();
            return reply;
        }
        if (const auto handler = _handlers[path]) return handler(request);
        return {HttpResponse::Failure(HttpOutcome::Error, "Connection refused")};
    }

    std::map<std::string, std::function<Reply(const HttpRequest&)>> _handlers;
    std::map<std::string, std::deque<Reply>> _queued;
    std::vector<HttpRequest> _requests;
    bool _hasNetwork = true;
};
