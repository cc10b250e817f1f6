/*
 * Drives the analytics client through restarts, a dead server, failing files and damaged backups,
 * and checks what it keeps queued, what it stores and what the server gets. Each test begins with
 * a client that has already queued a "registered" record, so counts and positions include it. A
 * launch replaces the client over the same files and preferences, which makes the backup file the
 * path by which records pass from one client to the next. Tests set the in-process server's
 * answers, let time run, and then read the requests, the queue or the backup.
 */
#include "base/codec/Codec.h"
#include "engine/scene/Time.h"
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/services/ResourcesAssetManager.h"
#include "platform_sdk/util/CoroutineManager.h"
#include "support/GameTest.h"

using namespace Velmora::Analytics;

namespace {

// Must stay the path part of `_liveURL`, since requests are matched by it. It hides the global
// type of the same name here, hence `::Path` further down.
constexpr char Path[] = "/analytics/events";

class AnalyticsQueueTest : public GameTest {
protected:
    // The members declared below, `config` and `user` among them, are initialised before this body
    // runs, so launching from here is sound.
    AnalyticsQueueTest() { Launch(); }

    /// As at a start of the app: a new client over the same files, with its configuration applied.
    void Launch() {
        // What was in flight has had its answer.
        services.Tick();
        // Assigning alone would build the new client while the old one still lived on the same
        // backup file.
        client.reset();
        client = std::make_unique<VelmoraAnalyticsManager>(
            std::make_shared<Velmora::ResourcesAssetManager>(Velmora::CoroutineManager::Instance()),
            std::make_shared<VelmoraAnalyticsLocalBackUp>(), Velmora::CoroutineManager::Instance(), user);
        client->SetUpConfig(MakeConfig());
    }

    // Copies `config` as it is now, so a test that changes it must launch or apply it again.
    std::shared_ptr<VelmoraAnalyticsConfig> MakeConfig() const {
        return std::make_shared<VelmoraAnalyticsConfig>(config);
    }

    /// The names of the events that reached the server, in order, whether it took them or not.
    std::vector<std::string> Attempted() const {
        std::vector<std::string> names;
        for (const HttpRequest& request : services.http.Requests()) {
            if (request.UrlPath() == Path) names.push_back(Json::Parse(request.body)["ev_name"].AsString());
        }
        return names;
    }

    /// From now on the server takes every event, and notes its name in `delivered`.
    void Revive() {
        // Replaces the earlier answer for this path.
        services.http.Handle(Path, [this](const HttpRequest& request) {
            delivered.push_back(Json::Parse(request.body)["ev_name"].AsString());
            return InProcessHttpClient::Reply{HttpResponse::Answer(200, "{}")};
        });
    }

    // The text starts with a three-byte mark (EF BB BF), which callers cut off with `substr(3)`
    // before parsing.
    std::string BackupText() const { return Files::ReadText(services.folders.data / "AppEventRestore.json"); }

    VelmoraAnalyticsConfig config{._liveURL = "https://analytics.test/analytics/events",
                                  ._liveAndroidAPIKey = "key",
                                  ._sendSessionStartEvent = true,
                                  ._ignoreUserIdForSessionStartEvent = true,
                                  ._sendRegisteredEvent = true,
                                  ._retryDuration = 2};
    std::shared_ptr<Velmora::IUserInformation> user = std::make_shared<Velmora::UserInformation>("42", "device");
    std::unique_ptr<VelmoraAnalyticsManager> client;
    std::vector<std::string> delivered;
};

// Waits of 2 and then 4 seconds put tries at about 0, 2 and 6 seconds, so 30 seconds leave ample
// room for three.
TEST_F(AnalyticsQueueTest, TheQueueSurvivesARestartAndADeadServerAndDeliversEachRecordOnce) {
    client->LogEvent("first", std::vector<EventParam>{{"Score", 10000}});
    client->LogEvent("second", std::nullopt);
    Play(30);
    EXPECT_GE(Attempted().size(), 3u) << "the dead server was asked again";
    ASSERT_EQ(client->Queue().size(), 3u) << "registered, first and second wait";

    // The app ends while it waits to try again, and starts again with a server that answers.
    Launch();
    Revive();
    Play(5);
    EXPECT_EQ(delivered, (std::vector<std::string>{"registered", "first", "second"}));
    EXPECT_TRUE(client->Queue().empty());
    // An emptied queue is stored as the mark and an empty list; the file is not removed.
    EXPECT_EQ(BackupText(), "\xEF\xBB\xBF[]");

    // The preferences remember the registration, not the backup: the torn backup test has to clear
    // them to see it queued again.
    Launch();
    Play(5);
    EXPECT_EQ(delivered.size(), 3u) << "registered goes once per installation";
}

TEST_F(AnalyticsQueueTest, TheBodyAndTheBackupHaveTheirFixedForm) {
    client->LogEvent(
        "typed",
        std::vector<EventParam>{{"int", 7}, {"none", nullptr}, {"float", 0.1f}, {"double", 3.1234567}, {"flag", true}});
    // Read before the server answers, because delivery takes the records out of the file.
    const Json backup = Json::Parse(BackupText().substr(3));
    ASSERT_EQ(backup.Elements().size(), 2u);
    const Json& record = backup.Elements()[1];
    // The registration took index 1.
    EXPECT_EQ(record["Index"].AsInt(), 2);
    EXPECT_EQ(record["EventParam"], record["EventData"]["params"]) << "the parameters twice";

    services.http.Answer(Path, "{}");
    Play(1);
    const HttpRequest& sent = services.http.Requests().back();
    EXPECT_EQ(sent.method, HttpMethod::Put);
    EXPECT_EQ(sent.Header("x-api-key"), "key");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    // Numbers go as `numeric_value`, whole ones with a decimal; null and flags go as text. The
    // float must read 0.1, not its widened double, and 3.1234567 is rounded to six decimals,
    // 3.123457.
    EXPECT_NE(sent.body.find(R"({"key":"int","string_value":null,"numeric_value":7.0})"), std::string::npos);
    EXPECT_NE(sent.body.find(R"({"key":"none","string_value":"Null","numeric_value":null})"), std::string::npos);
    EXPECT_NE(sent.body.find(R"("numeric_value":0.1})"), std::string::npos) << sent.body;
    EXPECT_NE(sent.body.find(R"("numeric_value":3.123457})"), std::string::npos);
    EXPECT_NE(sent.body.find(R"({"key":"flag","string_value":"True","numeric_value":null})"), std::string::npos);
    EXPECT_EQ(Json::Parse(services.http.Requests().front().body)["user_id"], Json()) << "registered has no user";
}

TEST_F(AnalyticsQueueTest, FailedDeliveriesWaitLongerEachTimeAndNeverDropTheRecord) {
    std::vector<double> attempts;
    int failures = 2;
    services.http.Handle(Path, [&](const HttpRequest&) {
        attempts.push_back(Time::Now());
        // With `failures` at 2 the answers are 500, 500, 200, so the tries fall at 0, 2 and 6
        // seconds, within the ten played.
        const int status = failures-- > 0 ? 500 : 200;
        return InProcessHttpClient::Reply{HttpResponse::Answer(status, "{}")};
    });
    Play(10);
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_NEAR(attempts[1] - attempts[0], 2, 0.1);
    EXPECT_NEAR(attempts[2] - attempts[1], 4, 0.1);
    EXPECT_TRUE(client->Queue().empty());
}

TEST_F(AnalyticsQueueTest, ApplyingTheConfigurationAgainKeepsTheDeliveryUnderWay) {
    // The answer takes a second, so one step later the delivery is still in flight when the
    // configuration is applied again.
    services.http.Answer(Path, "{}", 200, TimeSpan::FromSeconds(1));
    Launch();
    client->LogEvent("second", std::nullopt);
    Step();
    ASSERT_TRUE(client->IsSending());

    client->SetUpConfig(MakeConfig());
    Play(5);
    EXPECT_EQ(Attempted(), (std::vector<std::string>{"registered", "registered", "second"}))
        << "the refused first attempt, the one in flight, and the next; none twice while in flight";
    EXPECT_TRUE(client->Queue().empty());
}

TEST_F(AnalyticsQueueTest, ATornOrEmptyBackupStartsAnEmptyQueueAndTheStartGoesOn) {
    // What a cut of the power may leave of a file that was never synced.
    const struct {
        std::string_view text;
        bool isLogged;
    } cases[] = {
        {"", false},
        {"\xEF\xBB\xBF", false},
        {"\xEF\xBB\xBF[{\"Index\":", true},
        {std::string_view("\0\0\0\0\0\0\0\0", 8), true},
    };
    // An empty file or the mark alone counts quietly as an empty queue; half a record or a run of
    // zeros is logged. The zeros need their explicit length, or the view would end at the first.
    for (const auto& [text, isLogged] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        Files::WriteText(services.folders.data / "AppEventRestore.json", text);
        // Makes this start queue the registration again, the one record expected below.
        services.local->preferences.DeleteAll();
        services.log.Clear();
        // Launching ticks first, and a client still alive then could write its own queue over the
        // planted text.
        client.reset();
        Launch();
        ASSERT_EQ(client->Queue().size(), 1u);
        EXPECT_EQ(client->Queue().front().EventData.EventName, "registered") << "only what this start queued";
        EXPECT_EQ(services.log.Contains("cannot be read"), isLogged);
        EXPECT_EQ(Json::Parse(BackupText().substr(3)).Elements().size(), 1u) << "the file is whole again";
    }
}

TEST_F(AnalyticsQueueTest, EachChangeReplacesTheBackupWholeWithoutWaitingForTheDisk) {
    const ::Path backup = services.folders.data / "AppEventRestore.json";
    std::vector<std::string> operations;
    services.files.onOperation = [&](std::string_view operation, const ::Path&) { operations.emplace_back(operation); };
    client->LogEvent("first", std::nullopt);
    EXPECT_EQ(std::ranges::count(operations, "sync"), 0) << "a frame of play waits on no disk";
    EXPECT_EQ(std::ranges::count(operations, "rename"), 1) << "a new copy replaces the file";
    const std::string before = BackupText();

    // A write or a rename that fails leaves the file as it was, and no copy beside it.
    for (int passing = 0;; ++passing) {
        // Lets `passing` operations through and fails the next, so each operation of a save fails
        // in turn. Were there three, rounds 0 to 2 would fail and round 3 would end the loop.
        services.files.FailOnce(passing);
        client->LogEvent("second", std::nullopt);
        services.files.Heal();
        if (!services.files.HasFailed()) break;
        EXPECT_EQ(BackupText(), before);
        EXPECT_FALSE(Files::Exists(backup.string() + ".new"));
    }
    // The save that succeeds also stores the records whose own saves failed.
    EXPECT_EQ(Json::Parse(BackupText().substr(3)).Elements().size(), client->Queue().size());
}

// Indexes 5, 9, 7 go out in stored order, not sorted, and the new record gets 9 + 1 = 10. The
// planted list is the stored text without its opening bracket, put behind "[null,".
TEST_F(AnalyticsQueueTest, StoredRecordsKeepTheirOrderAndTheNextIndexFollowsTheHighest) {
    std::vector<AppEventSend> stored;
    for (int index : {5, 9, 7}) stored.emplace_back(index, "u", "p", "stored" + std::to_string(index), std::nullopt);
    services.Tick();
    // The client must be gone before the file is planted, so that it cannot write over it.
    client.reset();
    // A null in front, as a foreign writer may leave, is dropped and the rest kept.
    Files::WriteText(services.folders.data / "AppEventRestore.json", "[null," + Codec::ToJsonText(stored).substr(1));
    Launch();
    EXPECT_TRUE(services.log.Contains("Remove Null Data"));
    client->LogEvent("new", std::nullopt);
    EXPECT_EQ(client->Queue().back().Index, 10);

    Revive();
    Play(2);
    EXPECT_EQ(delivered, (std::vector<std::string>{"stored5", "stored9", "stored7", "new"}));
}

TEST_F(AnalyticsQueueTest, WithoutAUsableConfigurationNothingIsQueued) {
    // An empty key makes the configuration unusable. The record found later was queued by the
    // fixture's first launch, when the key was still set.
    config._liveAndroidAPIKey.clear();
    Launch();
    client->LogEvent("lost", std::nullopt);
    client->Initialize();
    EXPECT_EQ(client->Queue().size(), 1u) << "only the stored registration";
    EXPECT_TRUE(services.log.Contains("[VelmoraAnalyticsManager.LogEvent] Config file is not loaded properly."));
}

}  // namespace
