#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "platform/http/InProcessHttpClient.h"

/// What goes wrong with a request. By default nothing does.
struct Fault {
    static Fault Delay(double seconds) { return {.delay = TimeSpan::FromSeconds(seconds)}; }
    static Fault Refuse() { return {.instead = HttpResponse::Failure(HttpOutcome::Error, "Connection refused")}; }
    static Fault Abort() { return {.instead = HttpResponse::Failure(HttpOutcome::Aborted, "Aborted")}; }
    /// No answer comes, so the request times out.
    static Fault Hang() { return {.instead = HttpResponse{}, .delay = TimeSpan::MaxValue()}; }
    static Fault Answer(std::string body, int status = 200) {
        return {.instead = HttpResponse::Answer(status, std::move(body))};
    }
    static Fault Code(int error) { return Answer(fmt::format(R"({{"error":{}}})", error)); }
    /// The backend does what it is asked, and then its answer is changed.
    static Fault Tamper(std::function<void(HttpResponse&)> change) { return {.tamper = std::move(change)}; }
    static Fault LoseAnswer() {
        return Tamper([](HttpResponse& answer) { answer = HttpResponse::Failure(HttpOutcome::Error, "Reset"); });
    }
    static Fault CutShort() {
        return Tamper([](HttpResponse& answer) { answer.body.resize(answer.body.size() / 2); });
    }

    /// Strikes so many requests, and then no more.
    Fault Times(int count) const {
        Fault limited = *this;
        limited.times = count;
        return limited;
    }

    /// With this, the request never reaches the backend.
    std::optional<HttpResponse> instead;
    std::function<void(HttpResponse&)> tamper;
    TimeSpan delay;
    std::optional<int> times;
};

/// The state of the line between the game and the backend.
struct NetworkFaults {
    /// Stands for every path that has no fault of its own.
    static constexpr char AnyPath[] = "*";

    /// The fault for one request.
    Fault Take(const std::string& path) {
        for (const std::string& key : {path, std::string(AnyPath)}) {
            const auto found = byPath.find(key);
            if (found == byPath.end() || found->second.times == 0) continue;
            if (std::optional<int>& times = found->second.times) --*times;
            return found->second;
        }
        return {};
    }

    /// By the path of the URL: `faults.byPath["/v1/auth"] = Fault::Refuse().Times(2)`.
    std::map<std::string, Fault> byPath;
    bool hasNetwork = true;
};

/// A backend behind a line that can be made to fail.
class FaultyNetwork : public InProcessHttpClient {
public:
    FaultyNetwork(Backend& backend, NetworkFaults& faults) : _backend(backend), _faults(faults) {}

    bool HasNetwork() const override { return _faults.hasNetwork; }

    /// Hears of each request that leaves the game.
    std::function<void(const HttpRequest&)> onRequest;

private:
    Reply Serve(const HttpRequest& request) override {
        if (onRequest) onRequest(request);
        const Fault fault = _faults.Take(request.UrlPath());
        HttpResponse response = fault.instead ? *fault.instead : _backend.Handle(request);
        if (fault.tamper) fault.tamper(response);
        return {std::move(response), fault.delay};
    }

    Backend& _backend;
    NetworkFaults& _faults;
};
