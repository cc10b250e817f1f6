/*
 * Runs the game's network code against a separately started backend process, through a real HTTP
 * client instead of a simulated one. Connect starts the process and points the game at it, and
 * Drain then waits in real time, since frames alone do not bring the answers. The tests check that
 * saves survive a restart, that a token opens only its owner's save, and that an untrusted
 * certificate stops the connection.
 */
#include <chrono>
#include <thread>

#include "base/files/TemporaryFolder.h"
#include "net/IRVManager.h"
#include "net/auth/AccessToken.h"
#include "platform/http/CurlHttpClient.h"
#include "support/BackendProcess.h"
#include "support/ServerTest.h"

namespace {

/// The game against the backend's program, over real HTTP.
class BackendProgramTest : public ServerTest {
protected:
    // Also serves as a restart: emplace ends the running process before the new one starts on the
    // same folder, so stored data carries over. The address is set again each time, and the
    // verification is forced because the game must check the new server.
    void Connect(std::vector<std::string> arguments = {}) {
        server.emplace(folder.Root(), std::move(arguments));
        services.local->settings.Set("server.url", server->Url());
        Global::IRVMgr().Verifier().ForceReverification();
        Step();
        Drain();
    }

    /// Waits in real time for all that is under way, long enough for a build under the sanitizers.
    void Drain() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (curl.PendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                // Records the failure and lets the test go on, so the checks after it may fail as
                // well.
                ADD_FAILURE() << "the backend did not answer";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            curl.Poll();
        }
    }

    // Another device ID makes another player. The result is empty if neither callback came.
    std::string LogInAs(std::string deviceId) {
        services.device.id = std::move(deviceId);
        Outcome outcome;
        Net().Auth(outcome.OnSuccess(), outcome.OnFail());
        Drain();
        return outcome.calls;
    }

    // Goes around the game's own client, so that any uid can be paired with any authorization.
    Json Load(int uid, const std::string& authorization) {
        Json answer;
        curl.Send({.method = HttpMethod::Post,
                   .url = server->Url() + "/v1/load",
                   .headers = {{"Authorization", authorization}, {"Content-Type", "application/json"}},
                   .body = fmt::format(R"({{"uid":{}}})", uid)},
                  {Lifetime::Forever(), [&](const HttpResponse& response) { answer = Json::Parse(response.body); }});
        Drain();
        return answer;
    }

    // Declared before the server, so it is destroyed after it and the process never outlives its
    // folder.
    TemporaryFolder folder;
    std::optional<BackendProcess> server;
    Installed<HttpClient, CurlHttpClient> curl;
};

TEST_F(BackendProgramTest, ASaveOutlastsTheProgramAndOpensOnlyToItsOwnersToken) {
    Connect();
    ASSERT_EQ(LogInAs("owner"), "ok");
    const int owner = Uid();
    const std::string ownersToken = AccessToken::Instance().Authorization();
    const std::string copy(300'000, 'A');
    Net().UserSave(copy, {}, {}, false);
    Drain();

    // A new process on the same folder: what it returns must have come from disk.
    Connect();
    EXPECT_TRUE(Net().IsNetworkOn());
    EXPECT_TRUE(Load(owner, ownersToken)["content"] == copy) << "300 000 letters, too many to print";

    ASSERT_EQ(LogInAs("thief"), "ok");
    const std::string thiefsToken = AccessToken::Instance().Authorization();
    EXPECT_EQ(Load(Uid(), thiefsToken)["content"], "");
    // A valid token with another player's uid gets error 1001, unlike the 401 for a token that
    // does not verify.
    EXPECT_EQ(Load(owner, thiefsToken).Dump(), R"({"error":1001})");

    // Everything before the last dot, so without the signature. The loop tries these claims with
    // another token's signature, with an empty one and with none, and then no token at all.
    const std::string claims = ownersToken.substr(0, ownersToken.rfind('.'));
    for (const std::string& forged : {claims + thiefsToken.substr(thiefsToken.rfind('.')), claims + ".", claims, {}}) {
        EXPECT_EQ(Load(owner, forged).Dump(), R"({"error":401})");
    }
}

TEST_F(BackendProgramTest, AServerWithAnUntrustedCertificateIsRefused) {
    Connect(SelfSignedCertificate(folder.Root()));

    EXPECT_FALSE(Net().IsNetworkOn());
    EXPECT_TRUE(Text::Contains(Global::IRVMgr().Verifier().LastError(), "certificate"));
    // Login fails as a connection error, not as a refusal by the server.
    EXPECT_EQ(LogInAs("owner"), "BAD_CONNECTION");
}

}  // namespace
