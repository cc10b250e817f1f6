/*
 * Checks the two ways the tracking question is answered: by a flag asked of the server, and by the
 * platform's own prompt. Both hand a yes or no to a callback, and anything unclear counts as no.
 */
#include "analytics/AppTrackingTransparency.h"
#include "support/GameTest.h"

namespace {

constexpr char Path[] = "/integration-backend/Api/CommonConfig.php";

class TrackingPermissionTest : public GameTest {
protected:
    /// The answer to one request that finds this reply.
    std::optional<bool> Ask(std::string reply, int status = 200) {
        services.http.Answer(Path, std::move(reply), status);
        // Stays empty unless the callback runs, so the tests can tell an answer of no from no
        // answer.
        std::optional<bool> answer;
        request.Send("1", "1.0.0", {caller, [&](bool isEnabled) { answer = isEnabled; }});
        Step();
        return answer;
    }

    Owner caller;
    AppTrackingTransparencyServerRequest request;
};

TEST_F(TrackingPermissionTest, OnlyAnEnabledFlagOfOneAnswersYes) {
    EXPECT_EQ(Ask(R"({"return_code":"0","return_data":{"ATT_ENABLE":1}})"), true);
    EXPECT_EQ(Ask(R"({"return_code":"0","return_data":{"ATT_ENABLE":2}})"), false);
    // Missing data, unreadable text and an error status still call back with false, so the caller
    // is not left waiting.
    EXPECT_EQ(Ask(R"({"return_code":"0"})"), false);
    EXPECT_EQ(Ask("not json"), false);
    EXPECT_EQ(Ask("{}", 500), false);

    const HttpRequest& sent = services.http.Requests().back();
    EXPECT_EQ(sent.method, HttpMethod::Post);
    EXPECT_TRUE(sent.body.starts_with("packet_param=")) << sent.body;
}

TEST_F(TrackingPermissionTest, APlatformWithoutThePromptAnswersNoAtOnce) {
    const Handle<AppTrackingTransparencyMono> prompt =
        SceneObject::Create("Prompt").AddComponent<AppTrackingTransparencyMono>();
    Step();
    std::optional<bool> answer;
    prompt->RequestTrackingAuthorization({caller, [&](bool isAllowed) { answer = isAllowed; }});
    // Checked without another step: the callback has already run inside the call.
    EXPECT_EQ(answer, false);
}

}  // namespace
