#pragma once

#include "core/config/GameConfig.h"
#include "net/NetworkManager.h"
#include "net/auth/AuthManager.h"
#include "support/FaultyNetwork.h"
#include "support/NewPlayerTest.h"
#include "support/Outcome.h"

/// A new player with popups and the input cover, on a line to a backend of the test's own. Records are planted in
/// `backend.Db()`, with `BackendRecords` or plain SQL, and the line is broken with `faults`.
class ServerTest : public NewPlayerTest {
protected:
    ServerTest() {
        Template::Get("Overlays").Instantiate();
        network.onRequest = [this](const HttpRequest& request) { requests.push_back(request); };
        Step(3);
    }

    static NetworkManager& Net() { return NetworkManager::Instance(); }
    static int Uid() { return GameConfig::QX_UID; }

    /// Plays until the outcome is known, but for no more than two minutes.
    std::string Await(const Outcome& outcome) {
        for (double waited = 0; outcome.calls.empty() && waited < 120; waited += FrameSeconds) Step();
        Step(3);
        return outcome.calls;
    }

    /// Calls an operation of `NetworkManager` that ends with its two callbacks, and plays until it has ended.
    template <typename Operation, typename... Args>
    std::string Ask(Operation operation, const Args&... args) {
        Outcome outcome;
        (Net().*operation)(args..., outcome.OnSuccess(), outcome.OnFail());
        EXPECT_EQ(outcome.calls, "") << "called back from inside the call";
        return Await(outcome);
    }

    /// The start-up login: "ok" or "failed".
    std::string LogIn() {
        Outcome outcome;
        AuthManager::Instance().Initialize(outcome.OnSuccess(), {outcome, [&] { outcome.calls += "failed"; }});
        return Await(outcome);
    }

    std::vector<HttpRequest> RequestsTo(std::string_view path) const {
        std::vector<HttpRequest> found = requests;
        std::erase_if(found, [&](const HttpRequest& request) { return request.UrlPath() != path; });
        return found;
    }

    Backend backend{{}, services.folders.content};
    NetworkFaults faults;
    Installed<HttpClient, FaultyNetwork> network{backend, faults};
    std::vector<HttpRequest> requests;
};
