/*
 * Checks the rules a request lives by, first with a fake client on simulated time and then with
 * the libcurl one over a loopback socket. In the first half, Get sends and its callback adds path
 * and outcome to ends, so a test reads the order of endings from one list once Advance or Tick has
 * polled the client. In the second half, Exchange plays client and server by turns on one thread
 * and returns when the callback has delivered a response.
 */
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/http/CurlHttpClient.h"
#include "support/TestServices.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HttpClientTest : public testing::Test, protected TestServices {
protected:
    HttpClient::RequestId Get(const std::string& path, Callback<HttpProgress> onProgress = {}) {
        // The path is captured by value because the callback runs in a later poll, when Get has
        // returned. It is recorded without the query, as the tests name it.
        const auto record = [this, path](const HttpResponse& response) {
            ends.push_back(fmt::format("{} {}", path, response.outcome));
        };
        return http.Send({.url = "https://host" + path + "?query"}, {owner, record}, std::move(onProgress));
    }

    Owner owner;
    std::vector<std::string> ends;
};

TEST_F(HttpClientTest, EachRequestEndsOnceAndOnlyInAPoll) {
    http.Answer("/slow", "", 200, TimeSpan::FromSeconds(5));
    http.Answer("/quick", "", 500, TimeSpan::FromSeconds(1));
    // This request has no reply to end it, so only its timeout can, which makes it the last in the
    // list below.
    http.ReplyOnce("/silent", FakeHttpClient::Reply::Never());
    Get("/silent");
    const auto slow = Get("/slow");
    Get("/quick");
    const auto aborted = Get("/quick");
    http.Abort(aborted);
    // A second abort of the same request must not add a second ending.
    http.Abort(aborted);
    EXPECT_TRUE(ends.empty());

    Advance(100);
    // The slow answer came after 5 of the 100 seconds, so this abort is too late and must change
    // nothing.
    http.Abort(slow);
    Advance(100);
    // Status 500 still counts as Finished: the outcome tells whether an answer came, not whether
    // the server was content.
    EXPECT_THAT(ends, ElementsAre("/quick Aborted", "/quick Finished", "/slow Finished", "/silent TimedOut"));
    EXPECT_EQ(http.PendingCount(), 0);
}

TEST_F(HttpClientTest, ARequestOutlivesItsOwner) {
    Get("/save");
    // Ends the life that the callback was tied to while the request is still under way. The
    // request is still made, but nobody is told of its end.
    owner.RenewLife();
    Tick();
    EXPECT_EQ(http.Requests().size(), 1u);
    EXPECT_TRUE(ends.empty());
}

TEST_F(HttpClientTest, ACallbackMaySendAgainOrThrow) {
    http.SetHasNetwork(false);
    http.Send({}, {owner, [&](const HttpResponse&) {
                       // The request sent from inside the callback must wait for the next poll,
                       // and the exception must not keep "/other" from its own ending in this one.
                       Get("/retry");
                       throw std::runtime_error("oops");
                   }});
    Get("/other");
    Tick();
    EXPECT_THAT(ends, ElementsAre("/other Error"));
    EXPECT_EQ(CountedErrors::Take(), 1);
    Tick();
    EXPECT_EQ(ends.back(), "/retry Error");
}

TEST_F(HttpClientTest, ProgressIsReportedWhenItChanges) {
    http.Answer("/file", "12345678", 200, TimeSpan::FromSeconds(4));
    std::vector<std::int64_t> received;
    Get("/file", {owner, [&](HttpProgress progress) { received.push_back(progress.receivedBytes); }});
    // Eight bytes over four seconds are two bytes a second: 2 after the first second, no notice
    // when no time passes, then 8, since the remaining nine seconds are more than enough.
    for (const int seconds : {1, 0, 9}) Advance(seconds);
    EXPECT_THAT(received, ElementsAre(2, 8));
}

/// The real client against a listening socket that the test serves between polls.
class CurlHttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // The port is left at zero, so the system picks a free one; getsockname reads it back for
        // the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(_listener, 1), 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
    }

    void TearDown() override { close(_listener); }

    /// Answers once the request's head and body have come, unless the answer is empty.
    HttpResponse Exchange(const HttpRequest& request, std::string answer = {}) {
        std::optional<HttpResponse> response;
        _client.Send(request, {_owner, [&](const HttpResponse& given) { response = given; }});
        int connection = -1;
        // Client and server share this thread, so each round must do a little of both without
        // blocking. A refused request ends the loop without a connection ever being made.
        for (received.clear(); !response; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            _client.Poll();
            if (connection < 0) connection = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
            if (connection < 0) continue;
            // The connection does not block: read gives -1 when nothing more has come yet, and the
            // next round goes on from there.
            for (char byte; read(connection, &byte, 1) == 1;) received += byte;
            if (answer.empty() || !received.ends_with("\r\n\r\n" + request.body)) continue;
            send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            // Closing the sending side tells the client that no more will come, so an answer
            // shorter than its Content-Length ends at once instead of waiting for the timeout.
            shutdown(connection, SHUT_WR);
            // An empty answer also marks that it was sent, which keeps later rounds from sending
            // it again.
            answer.clear();
        }
        if (connection >= 0) close(connection);
        return *response;
    }

    std::string url;
    std::string received;

private:
    // Non-blocking, so that accept4 in Exchange returns at once while no client has connected.
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    CurlHttpClient _client;
    Owner _owner;
};

TEST_F(CurlHttpClientTest, CarriesARequestAndItsAnswer) {
    const HttpResponse response =
        Exchange({HttpMethod::Put, url, {{"Authorization", "Bearer x"}}, std::string("a\0b", 3)},
                 "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno");
    EXPECT_THAT(received, AllOf(testing::StartsWith("PUT /path "), HasSubstr("Authorization: Bearer x\r\n")));
    EXPECT_EQ(std::tuple(response.outcome, response.status, response.body),
              std::tuple(HttpOutcome::Finished, 404, "no"));
}

TEST_F(CurlHttpClientTest, AnAnswerCutShortOrMissingIsAFailure) {
    // Nine bytes are promised and four come.
    EXPECT_EQ(Exchange({.url = url}, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf").outcome, HttpOutcome::Error);
    EXPECT_THAT(Exchange({.url = url, .timeout = TimeSpan::FromMilliseconds(50)}).outcome,
                testing::AnyOf(HttpOutcome::TimedOut, HttpOutcome::ConnectionTimedOut));
}

TEST_F(CurlHttpClientTest, RefusesWhatIsUnsafe) {
    // Plain HTTP is for the loopback host alone. The second address merely begins like it, and in
    // the third "localhost" is a user name before the real host, so comparing the start of the
    // address would not do.
    for (const char* remote :
         {"http://example.invalid/", "http://127.0.0.1.example.invalid/", "http://localhost@example.invalid/"}) {
        EXPECT_THAT(Exchange({.url = remote}).error, HasSubstr("this machine only"));
    }
    EXPECT_THAT(Exchange({.url = "file:///etc/passwd"}).error, HasSubstr("not an HTTP"));
    // Written out as it stands, this value would add a header "C: d" of its own.
    EXPECT_THAT(Exchange({.url = url, .headers = {{"A", "b\r\nC: d"}}}).error, HasSubstr("line break"));
    const std::string redirection =
        "HTTP/1.1 302 Found\r\nLocation: http://example.invalid/\r\nContent-Length: 0\r\n\r\n";
    // The first address is allowed, so the refusal has to come when the redirection is followed.
    EXPECT_THAT(Exchange({.url = url}, redirection).error, HasSubstr("Unsupported protocol"));
}

}  // namespace
