/*
 * Runs the promotion client against fake views and a scripted HTTP server, and checks the events
 * raised, the requests sent and the files left in the cache. A test fills the ads map, and Ready
 * builds the controller and completes its session, which brings the display ratios. Load then
 * fetches an ad and its resource, Show rolls against the ratio and either displays the ad or
 * raises a fallback, and Close ends the display. Events are read with Take, which also empties the
 * record, so each expectation covers just the time since the previous one.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/video/FfmpegLibraries.h"
#include "game/platform_sdk/promotion/PromotionFakes.h"
#include "platform_sdk/promotion/CrossPromotionSdk.h"
#include "platform_sdk/promotion/network/Protocols.h"
#include "support/GameTest.h"
#include "support/JpegPictures.h"

namespace {

using namespace PromotionFakes;

constexpr char Host[] = "https://promo.test";

/// A client on fake views and a scripted promotion server, whose ads are set per placement.
class CrossPromotionClientTest : public GameTest {
protected:
    CrossPromotionClientTest() {
        TimeScale::Ensure();
        ui = &SceneObject::Create("Views").AddComponent<FakeUI>();
        data->ui = ui;
        // With ratios of 100 a roll can't turn a show down, which keeps tests about other things
        // free of chance.
        Http().Answer("/v1/session", Ratios(100, 100, 100));
        // The map is read when a request arrives, so a test can change the ads between two loads.
        // A placement without an entry gets empty data, which the client reports as NoAdData.
        Http().Handle("/v1/request", [this](const HttpRequest& request) {
            for (const auto& [placement, ad] : ads) {
                if (Text::Contains(request.url, "ad_type=" + placement)) {
                    return Reply(fmt::format(R"({{"data":{{"{}":{}}}}})", placement, ad));
                }
            }
            return Reply(R"({"data":{}})");
        });
        for (const char* log : {"/v1/loaded", "/v1/impression", "/postback/7/"}) Http().Answer(log, "{}");
        Http().Answer("/files/picture.png", Picture());
        // The bytes need not be a real film, because FakeUI::Preload decodes nothing and just
        // compares the file's text.
        Http().Answer("/files/clip.mp4", "not much of a video");
        // Device details are kept statically between requests; dropping them keeps an earlier
        // test's values out of this one.
        Velmora::CrossPromotion::BaseRequestData::ForgetDevice();
    }

    // The facade holds its client statically, so it would otherwise outlive the test that
    // initialized it.
    ~CrossPromotionClientTest() override { CrossPromotionSdk::Release(); }

    static FakeHttpClient::Reply Reply(std::string body) { return {HttpResponse::Answer(200, std::move(body))}; }
    static std::string Ratios(int banner, int interstitial, int reward) {
        return fmt::format(R"({{"data":{{"banner_placement_ratio":{},"interstitial_placement_ratio":{},)"
                           R"("reward_placement_ratio":{}}}}})",
                           banner, interstitial, reward);
    }

    FakeHttpClient& Http() { return services.http; }
    // Compares the path without the query, so requests for different ad types count together.
    int RequestsTo(std::string_view path) const {
        return static_cast<int>(std::ranges::count_if(
            services.http.Requests(), [&](const HttpRequest& request) { return request.UrlPath() == path; }));
    }

    // Stops short of Initialize, so that a test can look at the uninitialized controller or script
    // a failing session first.
    CrossPromotionController& Build() {
        container = ContainerFor(data);
        controller = std::make_unique<CrossPromotionController>(container);
        return *controller;
    }

    /// Built and initialized.
    CrossPromotionController& Ready() {
        // The session's answer needs frames to arrive. Taking "initialized" here also keeps it out
        // of the test's later expectations.
        Build().Initialize();
        Step(2);
        EXPECT_EQ(heard.Take(), "initialized");
        return *controller;
    }

    static Path CachedFile(std::string_view name) { return CrossPromotionResources::CacheFolder() / name; }

    // Members are destroyed in reverse order, so the controller goes before the container it was
    // built from.
    std::shared_ptr<FakeDataController> data = std::make_shared<FakeDataController>();
    FakeUI* ui = nullptr;
    std::map<std::string, std::string> ads;
    InitializationContainer container;
    std::unique_ptr<CrossPromotionController> controller;
    Heard heard;
};

TEST_F(CrossPromotionClientTest, BeforeInitializeTheFacadeAnswersFalseAndIgnoresTheColour) {
    for (const AdType type : {AdType::None, AdType::Banner, AdType::Interstitial, AdType::Reward}) {
        CrossPromotionSdk::Load(type);
        CrossPromotionSdk::Show(type);
        CrossPromotionSdk::Close(type);
        EXPECT_FALSE(CrossPromotionSdk::IsLoaded(type));
        EXPECT_FALSE(CrossPromotionSdk::IsShowing(type));
    }
    CrossPromotionSdk::OpenDebugger("dev", "live");
    CrossPromotionSdk::SetBannerBackgroundColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_FALSE(CrossPromotionSdk::IsInitialized());
    // The colour set before initialization is dropped, not remembered: opaque black is read here,
    // and white once the facade is built.
    EXPECT_EQ(CrossPromotionSdk::GetBannerBackgroundColor(), (Color{0, 0, 0, 1}));
    // Gives a delayed request time to show up before the server is checked for silence.
    Step(3);
    EXPECT_TRUE(Http().Requests().empty());
    EXPECT_EQ(heard.Take(), "");
}

TEST_F(CrossPromotionClientTest, TheFacadeBuildsOnceAndKeepsItsFirstKey) {
    // The facade takes just a key and a flag, so the fake data controller can't be handed to it;
    // the server's address comes from the local settings instead. The address has no version part,
    // yet the session goes to /v1/session: the client adds it.
    services.local->settings.Set("promotion.liveUrl", Host);
    CrossPromotionSdk::Initialize("first-key-1234", false);
    // This comes while the first session is still unanswered, so it must neither send another nor
    // replace the key.
    CrossPromotionSdk::Initialize("second-key", false);
    EXPECT_EQ(CrossPromotionSdk::GetBannerBackgroundColor(), (Color{1, 1, 1, 1}));
    Step(3);
    ASSERT_EQ(RequestsTo("/v1/session"), 1) << "a session that is still sending is not sent again";
    EXPECT_THAT(Http().Requests()[0].url, testing::HasSubstr("key=first-key-1234"));
    // No user id was given, so the client makes one of hexadecimal groups.
    EXPECT_THAT(Http().Requests()[0].url, testing::ContainsRegex("user_id=[0-9a-f]{8}-[0-9a-f]{4}-"));
    EXPECT_TRUE(CrossPromotionSdk::IsInitialized());
    EXPECT_EQ(heard.Take(), "initialized");

    // With the session complete, a further call is only logged; it sends nothing and raises no
    // second "initialized".
    CrossPromotionSdk::Initialize("third-key", false);
    Step(2);
    EXPECT_EQ(RequestsTo("/v1/session"), 1);
    EXPECT_TRUE(services.log.Contains("[VCrossPromotion.Controller] Already initialized"));
    EXPECT_EQ(heard.Take(), "");
}

TEST_F(CrossPromotionClientTest, AFailedSessionIsReportedAndTriedAgainOnlyWhenAsked) {
    Http().Answer("/v1/session", "", 503);
    Build().Initialize();
    Step(2);
    EXPECT_EQ(heard.Take(), "init-failed NetworkError");
    EXPECT_FALSE(controller->IsInitialized());

    // Before the session there are no ratios: a show falls back.
    controller->Show(AdType::Reward);
    EXPECT_EQ(heard.Take(), "fallback");

    // Ratios of 0 still make a valid session: success depends on the answer, not on its values.
    Http().Answer("/v1/session", Ratios(0, 0, 0));
    controller->Initialize();
    Step(2);
    // One request failed and one was asked for, so the client did not retry by itself in between.
    EXPECT_EQ(RequestsTo("/v1/session"), 2);
    EXPECT_EQ(heard.Take(), "initialized");
}

TEST_F(CrossPromotionClientTest, BuildingAControllerEmptiesTheCacheFolder) {
    Files::WriteText(CachedFile("old.png"), "from an earlier run");
    Build();
    // The folder itself is gone, not just the old file.
    EXPECT_FALSE(Files::Exists(CrossPromotionResources::CacheFolder()));
}

TEST_F(CrossPromotionClientTest, ALoadedInterstitialIsShownFinishedAndClosed) {
    // The postback is given without a closing slash, but the request below is looked up as
    // /postback/7/, since the client appends one.
    ads["interstitial"] = AdJson(7, "interstitial", "image", std::string(Host) + "/files/picture.png", 5,
                                 std::string(Host) + "/postback/7");
    Ready().Load(AdType::Interstitial);
    controller->Load(AdType::Interstitial);
    Step(4);
    EXPECT_EQ(RequestsTo("/v1/request"), 1) << "one request for two loads";
    EXPECT_EQ(heard.Take(), "loaded 7");
    EXPECT_TRUE(Files::Exists(CachedFile("picture.png")));
    // The download is written under this temporary name first and takes its final name when
    // complete.
    EXPECT_FALSE(Files::Exists(CachedFile("picture.png.download")));

    controller->Load(AdType::Interstitial);
    EXPECT_EQ(heard.Take(), "loaded 7") << "at once, with no request";

    controller->Show(AdType::Interstitial);
    EXPECT_THAT(ui->shown, testing::ElementsAre(7));
    // A picture reaches the view as a decoded sprite, whereas a video reaches it as the path of
    // its file.
    EXPECT_TRUE(std::holds_alternative<Sprite>(ui->resource));
    EXPECT_TRUE(controller->IsShowing(AdType::Interstitial));
    controller->Show(AdType::Interstitial);
    EXPECT_EQ(heard.Take(), "") << "a show of the ad on screen does nothing";
    Step(2);
    // The postback went out before the impression.
    const auto& requests = Http().Requests();
    const auto postback = std::ranges::find(requests, "/postback/7/", &HttpRequest::UrlPath);
    const auto impression = std::ranges::find(requests, "/v1/impression", &HttpRequest::UrlPath);
    ASSERT_NE(postback, requests.end());
    // Both iterators point into the list of requests in the order of sending, so the smaller one
    // was sent earlier.
    EXPECT_LT(postback, impression);
    EXPECT_EQ(postback->body, "{}");

    // The fake view holds the success callback until this call, so "finished" can't be heard
    // sooner.
    ui->FinishShow();
    controller->Close(AdType::Interstitial);
    EXPECT_EQ(heard.Take(), "finished 7, closed 7");
    // Closing removes the shown ad's file before the next ad downloads the same address again.
    EXPECT_FALSE(Files::Exists(CachedFile("picture.png")));
    Step(4);
    EXPECT_EQ(RequestsTo("/v1/request"), 2) << "the next ad is fetched at once";
    EXPECT_EQ(heard.Take(), "loaded 7");
}

// Polls in real time, because the decoders load and unload on a thread of their own that the
// test's clock does not drive. Returns true as soon as the state matches and false once the wait
// is over.
bool DecodersLoadedWithin(bool loaded, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (Decoding::Libraries::AreLoaded() != loaded) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A picture that may be a JPEG has its decoders ready by the time it has downloaded, so that its decode does not load
// them in that frame; they go once it is prepared, or once its download fails. A PNG's download asks for none.
TEST_F(CrossPromotionClientTest, APictureThatMayBeAJpegHasItsDecodersReadyWhileItDownloads) {
    const std::string jpeg = EncodeJpeg(Bitmap({16, 8}, Pixel::From(Color{0.2f, 0.6f, 0.4f, 1})));
    // Two seconds of transfer leave a window: four frames later the download is still running, and
    // Play(3) carries it past its end.
    Http().Answer("/files/picture.jpg", jpeg, 200, TimeSpan::FromSeconds(2));
    Http().Answer("/files/slow.png", Picture(), 200, TimeSpan::FromSeconds(2));
    Http().Answer("/files/lost.jpg", "", 404, TimeSpan::FromSeconds(2));
    // A test before may have let go of its own request just now: the decoders' thread unloads them a moment later.
    ASSERT_TRUE(DecodersLoadedWithin(false, std::chrono::seconds(5)));
    Ready();

    ads["banner"] = AdJson(7, "banner", "image", std::string(Host) + "/files/slow.png");
    controller->Load(AdType::Banner);
    Step(4);
    // False is the passing answer here, and reaching it takes the whole wait, which is why it is
    // so short. The other checks may wait up to five seconds because they return early.
    EXPECT_FALSE(DecodersLoadedWithin(true, std::chrono::milliseconds(100)));
    Play(3);
    EXPECT_EQ(heard.Take(), "loaded 7");

    ads["interstitial"] = AdJson(8, "interstitial", "image", std::string(Host) + "/files/picture.jpg");
    controller->Load(AdType::Interstitial);
    Step(4);
    EXPECT_EQ(heard.Take(), "") << "still downloading";
    EXPECT_TRUE(DecodersLoadedWithin(true, std::chrono::seconds(5)));
    Play(3);
    EXPECT_EQ(heard.Take(), "loaded 8");
    EXPECT_TRUE(DecodersLoadedWithin(false, std::chrono::seconds(5)));
    controller->Show(AdType::Interstitial);
    EXPECT_TRUE(std::holds_alternative<Sprite>(ui->resource));

    ads["reward"] = AdJson(9, "reward", "image", std::string(Host) + "/files/lost.jpg");
    controller->Load(AdType::Reward);
    Step(4);
    EXPECT_TRUE(DecodersLoadedWithin(true, std::chrono::seconds(5)));
    Play(3);
    EXPECT_THAT(heard.Take(), testing::StartsWith("failed"));
    // A failed download must release the decoders too, or they would stay loaded with no picture
    // to decode.
    EXPECT_TRUE(DecodersLoadedWithin(false, std::chrono::seconds(5)));
}

TEST_F(CrossPromotionClientTest, TheRatioDecidesAndIsRolledEvenWithNothingLoaded) {
    Http().Answer("/v1/session", Ratios(100, 0, 100));
    ads["interstitial"] = AdJson(8, "interstitial", "image", std::string(Host) + "/files/picture.png");
    // Nothing is loaded for the reward, so even a ratio of 100 ends in a fallback. The log shows
    // that the dice were rolled all the same.
    Ready().Show(AdType::Reward);
    EXPECT_EQ(heard.Take(), "fallback");
    EXPECT_TRUE(services.log.Contains("RollDiceToShow / AdType: Reward / Dice result: "));

    controller->Load(AdType::Interstitial);
    Step(4);
    // Discards the "loaded" event, so that the count below holds nothing but fallbacks.
    heard.Take();
    // A single roll could miss by luck. Twenty in a row make it likely that a ratio of 0 which
    // sometimes let an ad through would be noticed.
    for (int i = 0; i < 20; ++i) controller->Show(AdType::Interstitial);
    EXPECT_EQ(heard.events.size(), 20u) << "a ratio of 0 never shows";
    EXPECT_TRUE(ui->shown.empty());
    EXPECT_EQ(RequestsTo("/v1/impression"), 0);
}

TEST_F(CrossPromotionClientTest, ABlankOrHostileResourceFailsWithoutAnImpression) {
    Http().Answer("/files/empty.png", "");
    Http().Answer("/files/broken.png", "PNG? no");
    // The cached name is null where the address yields no usable file name, so there is no file to
    // look for. The expected event defaults to the commonest failure in the table.
    struct Case {
        std::string resourceUrl;
        const char* cachedName;
        const char* heard = "failed NoAdResource";
    };
    const std::vector<Case> cases = {
        {std::string(Host) + "/files/empty.png", "empty.png"},
        {std::string(Host) + "/files/broken.png", "broken.png"},
        {std::string(Host) + "/files/..", nullptr},
        {std::string(Host) + "/files/", nullptr},
        {std::string(Host) + "/files/a\\..\\..\\b.png", nullptr},
        {std::string(Host) + "/files/line\nbreak.png", nullptr},
        // Only http and https are fetched.
        {"file:///etc/passwd", "passwd", "failed NetworkError"},
        {"/etc/hostname", "hostname", "failed NetworkError"},
    };
    Ready();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.resourceUrl);
        ads["reward"] = AdJson(9, "reward", "image", "X");
        // AdJson inserts its text unescaped, so a line break or backslash would spoil the JSON.
        // The quoted X, three characters long, is swapped for the address as Json escapes it.
        ads["reward"].replace(ads["reward"].find(R"("X")"), 3, Json(test.resourceUrl).Dump());
        controller->Load(AdType::Reward);
        Step(4);
        EXPECT_EQ(heard.Take(), test.heard);
        EXPECT_FALSE(controller->IsLoaded(AdType::Reward));
        if (test.cachedName) EXPECT_FALSE(Files::Exists(CachedFile(test.cachedName)));
        // A show after the failure must fall back and not use what is left of the ad.
        controller->Show(AdType::Reward);
        EXPECT_EQ(heard.Take(), "fallback");
    }
    EXPECT_TRUE(ui->shown.empty());
    EXPECT_EQ(RequestsTo("/v1/impression"), 0);
    EXPECT_EQ(RequestsTo("/v1/loaded"), 0);
    // The file address and the bare paths were refused before sending, so each request recorded
    // went to the scripted host.
    for (const HttpRequest& request : Http().Requests()) EXPECT_TRUE(request.url.starts_with(Host)) << request.url;
}

TEST_F(CrossPromotionClientTest, RequestFailuresAreReportedOnceAndTheNextLoadAsksAgain) {
    // No ads are set, so the server answers with empty data.
    Ready().Load(AdType::Banner);
    Step(2);
    EXPECT_EQ(heard.Take(), "failed NoAdData");

    // The status is 200 but the JSON breaks off, so this fails in parsing and not in the transfer.
    Http().Answer("/v1/request", "{\"data\":", 200);
    controller->Load(AdType::Banner);
    Step(2);
    EXPECT_EQ(heard.Take(), "failed NetworkResultException");

    Http().Answer("/v1/request", "", 200, TimeSpan::FromSeconds(30));
    controller->Load(AdType::Banner);
    // Twelve seconds lie past the limit of ten but well before the answer at thirty, so the
    // failure must be the timeout.
    Play(12);
    EXPECT_EQ(heard.Take(), "failed NetworkError") << "past the ten seconds of the config";
    // Three loads made three requests: a failure leaves no load pending, and none was repeated
    // unasked.
    EXPECT_EQ(RequestsTo("/v1/request"), 3);
}

TEST_F(CrossPromotionClientTest, AVideoCutShortIsDroppedWithItsFileAndFetchedAgainOnceTheLineIsBack) {
    ads["reward"] = AdJson(11, "reward", "video", std::string(Host) + "/files/clip.mp4");
    // The fake view times out on a video whose file holds exactly this text, as a real one would
    // on a truncated film.
    ui->cutVideo = "the first second of a film";
    Http().Answer("/files/clip.mp4", ui->cutVideo);
    Ready().Load(AdType::Reward);
    Step(4);
    EXPECT_EQ(heard.Take(), "failed TimeOutVideoPrepare");
    // If the file stayed, the next load could take the cut copy for a finished download.
    EXPECT_FALSE(Files::Exists(CachedFile("clip.mp4")));

    Http().Answer("/files/clip.mp4", "the whole film");
    controller->Load(AdType::Reward);
    Step(4);
    EXPECT_EQ(heard.Take(), "loaded 11");
    // The second load fetched the file again and did not reuse the first copy.
    EXPECT_EQ(RequestsTo("/files/clip.mp4"), 2);
    EXPECT_EQ(Files::ReadText(CachedFile("clip.mp4")), "the whole film");
    controller->Show(AdType::Reward);
    EXPECT_THAT(ui->shown, testing::ElementsAre(11));
}

TEST_F(CrossPromotionClientTest, AVideoThatIsNotPreparedInTimeIsDropped) {
    ads["reward"] = AdJson(11, "reward", "video", std::string(Host) + "/files/clip.mp4");
    // Here the view times out whatever the file holds, so the same file can succeed once the
    // switch is off.
    ui->videoTimesOut = true;
    Ready().Load(AdType::Reward);
    Step(4);
    EXPECT_EQ(heard.Take(), "failed TimeOutVideoPrepare");
    EXPECT_FALSE(controller->IsLoaded(AdType::Reward));

    ui->videoTimesOut = false;
    controller->Load(AdType::Reward);
    Step(4);
    EXPECT_EQ(heard.Take(), "loaded 11");
    // Only the id is filled in, so the resource is found by id alone. For a video it is the path
    // of the cached file.
    EXPECT_EQ(std::get<std::string>(container.Resources->GetResource(Velmora::CrossPromotion::AdInfo{.Id = 11})),
              CachedFile("clip.mp4").string());
}

TEST_F(CrossPromotionClientTest, TheBannerRefreshesOnItsOwnClockUntilClosed) {
    // For a banner the last number, 20, acts as the refresh interval in seconds: nothing is
    // requested after 19 seconds, and the second request has gone out by 21.
    ads["banner"] = AdJson(21, "banner", "image", std::string(Host) + "/files/picture.png", 20);
    Ready().Load(AdType::Banner);
    Step(4);
    controller->Show(AdType::Banner);
    EXPECT_EQ(heard.Take(), "loaded 21, finished 21");
    EXPECT_EQ(RequestsTo("/v1/request"), 1);

    // The game's own time may stand still; the banner's does not.
    Time::SetScale(0);
    Play(19);
    EXPECT_EQ(RequestsTo("/v1/request"), 1);
    // An interval of 0 does not mean constant refreshing: the next request still comes only within
    // the 16 seconds played below.
    ads["banner"] = AdJson(22, "banner", "image", std::string(Host) + "/files/picture.png", 0);
    Play(2);
    EXPECT_EQ(RequestsTo("/v1/request"), 2);
    EXPECT_EQ(heard.Take(), "loaded 22, finished 22");
    EXPECT_THAT(ui->shown, testing::ElementsAre(21, 22));

    // A failed refresh keeps the old banner and tries again an interval later.
    Http().Answer("/v1/request", "", 500);
    Play(16);
    EXPECT_EQ(heard.Take(), "failed NetworkError");
    EXPECT_EQ(ui->showing->Id, 22);
    Play(15);
    // Requests so far are the load, the refresh to 22 and two failed refreshes, about 15 seconds
    // apart.
    EXPECT_EQ(RequestsTo("/v1/request"), 4);

    controller->Close(AdType::Banner);
    // The first event comes from the fourth request, which failed before the close.
    EXPECT_EQ(heard.Take(), "failed NetworkError, closed 22");
    // Forty seconds span more than two intervals, enough for a refresh left running to show
    // itself.
    Play(40);
    EXPECT_EQ(RequestsTo("/v1/request"), 4) << "closing stops the refresh";
    EXPECT_TRUE(controller->IsLoaded(AdType::Banner)) << "the prepared banner stays";
    Time::SetScale(1);
}

TEST_F(CrossPromotionClientTest, TheAdsClockCountsRealTimeOnceAFrameAndNotTheTimeAway) {
    SceneObject::Create("Second").AddComponent<TimeScale>();
    Step(2);
    const float start = TimeScale::Time();
    // Forty-five frames must add up to one second. If both instances moved the clock, the
    // difference would come out near 2.
    Step(45);
    EXPECT_NEAR(TimeScale::Time() - start, 1, 0.01) << "a second instance removed itself";

    world.SendPause(true);
    // A minute passes while the game is paused. The first frame back must measure one frame's
    // length, not 60 seconds.
    services.clock.AdvanceSeconds(60);
    world.SendPause(false);
    Step();
    EXPECT_NEAR(TimeScale::DeltaTime(), FrameSeconds, 0.001);
}

}  // namespace
