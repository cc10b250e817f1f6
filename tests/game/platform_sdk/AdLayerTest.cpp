/*
 * Checks the advertisement and analytics layers of the platform SDK against fake services that
 * write what they are asked into a string list, so that order and repetition can be compared
 * exactly. A show travels from the test through the combined front to the added networks, and its
 * outcome comes back through a result callback into a second list. A network that cannot show
 * calls its fallback instead, which moves the show on. The cross-promotion tests also drive static
 * events, which stand for what the client reports while an ad is open. Units have to be registered
 * before a show, or the front has no combined ad to run.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/widgets/Canvas.h"
#include "platform_sdk/ads/CombinedAdvertisementsService.h"
#include "platform_sdk/ads/CrossPromotionAdvertisements.h"
#include "platform_sdk/ads/MockUpAdvertisementService.h"
#include "platform_sdk/analytics/AnalyticsManager.h"
#include "platform_sdk/analytics/AnalyticsTestComponents.h"
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"
#include "platform_sdk/promotion/CrossPromotionCallbacks.h"
#include "platform_sdk/services/GameEventManager.h"
#include "platform_sdk/util/CoroutineManager.h"
#include "support/GameTest.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ads;
using CrossPromotion::CrossPromotionCallbacks;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

// The hub

template <char Name>
struct NamedService : Analytics::IAnalyticsService {
    // The list is held by reference, so services of different types write into the same one and
    // their relative order shows. It has to outlive them.
    explicit NamedService(Calls& record) : calls(record) {}

    void Initialize() override { calls.push_back(fmt::format("init {}", Name)); }
    void LogEvent(const std::string& eventName, const Analytics::AnalyticsArgs&) override {
        calls.push_back(fmt::format("{} {}", eventName, Name));
    }
    void LogIAPEvent(const std::string& eventName, const Analytics::AnalyticsArgs&, const std::any& product,
                     bool isRestored) override {
        // The cast throws std::bad_any_cast unless the product holds exactly an int, so the tests
        // pass plain int literals such as 7.
        calls.push_back(fmt::format("{} {} {} {}", eventName, std::any_cast<int>(product), isRestored, Name));
    }

    Calls& calls;
};

TEST(AnalyticsHubTest, CallsReachEveryServiceOrOnlyTheOneOfTheirType) {
    Calls calls;
    Analytics::AnalyticsManager hub;
    hub.RegisterService(std::make_shared<NamedService<'A'>>(calls));
    hub.RegisterService(std::make_shared<NamedService<'B'>>(calls));
    // A type can be registered once: the hub finds services by type, so a second A would be
    // ambiguous. The refused object leaves no trace, as "start A" appears a single time below.
    EXPECT_THROW(hub.RegisterService(std::make_shared<NamedService<'A'>>(calls)), std::invalid_argument);

    hub.LogEvent("start", {});
    hub.LogEvent<NamedService<'B'>>("only", {});
    hub.LogIAPEvent("buy", {}, 7, true);
    hub.LogIAPEvent<NamedService<'A'>>("restore", {}, 8, false);
    hub.Initialize<NamedService<'B'>>();
    // No service of type C is registered, and the call passes without an exception or an entry,
    // which is why the record ends with "init B".
    hub.Initialize<NamedService<'C'>>();
    EXPECT_THAT(calls, ElementsAre("start A", "start B", "only B", "buy 7 true A", "buy 7 true B", "restore 8 false A",
                                   "init B"));
}

using AnalyticsTestSceneTest = GameTest;

TEST_F(AnalyticsTestSceneTest, TheSampleEventsGoOutAsTheTestUserInOrder) {
    std::vector<std::string> delivered;
    // The handler answers the address given in the configuration below and notes the event's name
    // and user, so an event without a user leaves a trailing space, as in "registered ".
    services.http.Handle("/analytics/events", [&](const HttpRequest& request) {
        const Json body = Json::Parse(request.body);
        delivered.push_back(body["ev_name"].AsString() + " " + body["user_id"].AsString());
        return InProcessHttpClient::Reply{HttpResponse::Answer(200, "{}")};
    });
    SceneObject& scene = SceneObject::Create();
    scene.AddComponent<Analytics::AnalyticsTestPersistentManagerComponent>();
    Step();
    auto* client =
        dynamic_cast<Analytics::VelmoraAnalyticsManager*>(Manager::Get<Analytics::IVelmoraAnalyticsManager>());
    // A failed cast and an absent manager both give null, so this check covers either before the
    // pointer is used.
    ASSERT_TRUE(client);
    // Both flags are needed for the expected list: without them there would be no reason for
    // "registered" and "session_start" to precede the three sample events.
    client->SetUpConfig(std::make_shared<Analytics::VelmoraAnalyticsConfig>(
        Analytics::VelmoraAnalyticsConfig{._liveURL = "https://analytics.test/analytics/events",
                                          ._liveAndroidAPIKey = "key",
                                          ._sendSessionStartEvent = true,
                                          ._sendRegisteredEvent = true}));
    scene.AddComponent<Analytics::VelmoraAnalyticsTest>().StartTest();
    Play(5);
    // The one-time registration goes out first, with no user.
    EXPECT_THAT(delivered, ElementsAre("registered ", "session_start TestUser", "level_start TestUser",
                                       "level_clear TestUser", "purchase TestUser"));
}

// The combined front

/// A network that records its shows and answers them as it is told.
struct ScriptedService : IAdvertisementsService {
    // Show reports success within the call, Decline calls the fallback within the call, and Silent
    // does neither but keeps the callback, so that a test can settle the show later.
    enum class Answer { Show, Decline, Silent };

    ScriptedService(std::string serviceName, Calls& record, Answer how)
        : name(std::move(serviceName)), calls(record), answer(how) {}

    Signal<>& OnInitializedEvent() override { return initialized; }
    void Initialize() override { calls.push_back("init " + name); }
    bool IsAvailable() const override { return true; }
    // Shows still reach the network although this is false, so the front does not take readiness
    // as a condition for asking.
    bool IsAdReady(AdType) const override { return false; }
    void Register(AdType adType, const std::string&) override {
        calls.push_back(fmt::format("register {} {}", adType, name));
    }
    void Show(AdType adType, ShowResultCallback result, FallbackCallback fallback, const AdEventData&) override {
        calls.push_back(fmt::format("show {} {}", adType, name));
        // The type is marked before the callbacks run, so code called back from a show already
        // sees it as showing. A declined show is not marked.
        if (answer != Answer::Decline) showing.insert(adType);
        if (answer == Answer::Show) result(true, false, adType);
        if (answer == Answer::Decline) fallback();
        if (answer == Answer::Silent) pending = result;
    }
    void LoadAd(AdType) override {}
    void CloseAds(AdType adType) override {
        calls.push_back(fmt::format("close {} {}", adType, name));
        showing.erase(adType);
    }
    bool IsAdsShowing(AdType adType) const override { return showing.contains(adType); }
    Rect GetBannerSize() const override { return Rect::FromSize({0, 0}, {1, 1}); }
    DateTime GetWatchedTime(AdType) const override { return {}; }

    Signal<> initialized;
    std::string name;
    Calls& calls;
    Answer answer;
    std::set<AdType> showing;
    // Holds the callback of the latest silent show; another silent show that reaches this network
    // replaces it.
    ShowResultCallback pending;
};

class CombinedAdsTest : public GameTest {
protected:
    // Hands the network to the front under its weight and also returns it, because a test with a
    // silent network needs its pending callback.
    std::shared_ptr<ScriptedService> Add(int weight, const std::string& name, ScriptedService::Answer answer) {
        auto service = std::make_shared<ScriptedService>(name, calls, answer);
        front.AddService(weight, service);
        return service;
    }

    // Writes success, canceled and type in that order, so "false true Reward" is a canceled reward
    // and "false false Reward" one that failed or was refused.
    ShowResultCallback Note() {
        return {owner, [this](bool success, bool canceled, AdType type) {
                    results.push_back(fmt::format("{} {} {}", success, canceled, type));
                }};
    }

    Owner owner;
    // Declared before the front and therefore destroyed after it, since the networks given to the
    // front hold a reference to this list.
    Calls calls;
    Calls results;
    CombinedAdvertisementsService front;
};

TEST_F(CombinedAdsTest, AShowTriesTheHeaviestFirstAndReportsOnce) {
    Add(10, "ten", ScriptedService::Answer::Show);
    Add(30, "thirty", ScriptedService::Answer::Decline);
    Add(20, "twenty", ScriptedService::Answer::Decline);
    front.Register(AdType::Reward, "unit");
    // Registering is recorded by the networks too, so those entries are dropped to leave just the
    // shows for the comparison.
    calls.clear();
    front.Show(AdType::Reward, Note(), {});
    // The weights were added as 10, 30, 20 and are asked as 30, 20, 10. The first two decline, and
    // ten answers, so the caller gets one result and hears nothing of the refusals.
    EXPECT_THAT(calls, ElementsAre("show Reward thirty", "show Reward twenty", "show Reward ten"));
    EXPECT_THAT(results, ElementsAre("true false Reward"));

    // A network added later takes its place from the next show on.
    Add(40, "forty", ScriptedService::Answer::Decline);
    calls.clear();
    front.Show(AdType::Reward, Note(), {});
    EXPECT_EQ(calls.front(), "show Reward forty");
}

TEST_F(CombinedAdsTest, WhenEveryNetworkDeclinesTheCallerHearsItOnceAndLaterFallbacksChangeNothing) {
    Add(2, "first", ScriptedService::Answer::Decline);
    Add(1, "second", ScriptedService::Answer::Decline);
    front.Register(AdType::Interstitial, "unit");
    front.Show(AdType::Interstitial, Note(), {});
    // The show has already ended when this event arrives. Were the combined ad still listening,
    // the caller would get a second result.
    CrossPromotionCallbacks::OnInterstitialFallbackEvent.Emit();
    EXPECT_THAT(results, ElementsAre("false false Interstitial"));

    // Without a unit no combined ad is made, and such a show is answered at once.
    front.Register(AdType::Banner, "");
    front.Show(AdType::Banner, Note(), {});
    EXPECT_THAT(results, ElementsAre("false false Interstitial", "false false Banner"));
    // With no banner made there is nothing to measure, and the front gives an empty rectangle.
    EXPECT_EQ(front.GetBannerSize(), Rect{});
}

TEST_F(CombinedAdsTest, TheCrossPromotionFallbackPassesAShowOn) {
    Add(2, "promotion", ScriptedService::Answer::Silent);
    Add(1, "other", ScriptedService::Answer::Show);
    front.Register(AdType::Reward, "unit");
    front.Show(AdType::Reward, Note(), {});
    EXPECT_TRUE(results.empty());
    // The silent network has neither succeeded nor called its fallback, so the show hangs on it.
    // The static event takes the place of that fallback, and the front goes on to the network of
    // weight 1.
    CrossPromotionCallbacks::OnRewardFallbackEvent.Emit();
    EXPECT_THAT(results, ElementsAre("true false Reward"));
}

TEST_F(CombinedAdsTest, ASecondFullScreenShowLeavesTheFirstRunningButABannerIsShownAgain) {
    const auto service = Add(1, "promotion", ScriptedService::Answer::Silent);
    front.Register(AdType::Reward, "unit");
    front.Register(AdType::Banner, "unit");
    front.Show(AdType::Reward, Note(), {});
    front.Show(AdType::Reward, Note(), {});
    // The second show is refused before it reaches the network, so the pending callback still
    // belongs to the first, which can be settled afterwards with its own success.
    EXPECT_THAT(results, ElementsAre("false false Reward"));
    service->pending(true, false, AdType::Reward);
    EXPECT_THAT(results, ElementsAre("false false Reward", "true false Reward"));

    calls.clear();
    front.Show(AdType::Banner, Note(), {});
    front.Show(AdType::Banner, Note(), {});
    // A repeated banner is closed and then shown anew, in contrast to the full-screen type, which
    // is refused while it runs.
    EXPECT_THAT(calls, ElementsAre("show Banner promotion", "close Banner promotion", "show Banner promotion"));
}

TEST_F(CombinedAdsTest, TheMockShowsEveryRegisteredTypeAtOnceAndFallsBackForOthers) {
    const auto mock = std::make_shared<MockUpAdvertisementService>();
    int initialized = 0;
    mock->OnInitializedEvent().Add(owner, [&] { ++initialized; });
    front.AddService(5, mock);
    front.Register(AdType::Banner, "unit");
    Add(1, "next", ScriptedService::Answer::Show);
    front.Register(AdType::Interstitial, "unit");  // registered with the mock too, after it was added

    mock->Initialize();
    mock->Initialize();
    // Initializing twice raises the event once, so listeners need not guard against a repeat.
    EXPECT_EQ(initialized, 1);
    front.Show(AdType::Banner, Note(), {});
    // The lower edge lies half the scaled screen height below zero: a scaled height of 1920 would
    // put it at -960.
    EXPECT_EQ(front.GetBannerSize(),
              Rect::FromSize({0, -Canvas::ScreenSize().y * Canvas::ScreenScale() / 2}, {320, 100}));

    MockUpAdvertisementService alone;
    alone.Register(AdType::None, "unit");
    EXPECT_EQ(services.log.Count("There is no type for None!\nadUnit : unit"), 1);
    int fallbacks = 0;
    // Nothing can be shown for None, so the mock calls the fallback and leaves the result callback
    // alone. That is why the results below hold the banner's entry and no other.
    alone.Show(AdType::None, Note(), {owner, [&] { ++fallbacks; }}, {});
    EXPECT_EQ(fallbacks, 1);
    EXPECT_THAT(results, ElementsAre("true false Banner"));
    services.log.Clear();
}

TEST(BannerConditionTest, ABannerNeedsAScreenTallerThanTheThreshold) {
    BannerConditionByResolution condition;
    // The height is divided by the width: 1920 / 1080 is about 1.78 and passes, while 2048 / 1536
    // is about 1.33 and 1500 / 1000 is 1.5, and both fail. Lowering the threshold to 1.2 lets 1.33
    // through.
    EXPECT_TRUE(condition.CanShowBanner({1080, 1920}));
    EXPECT_FALSE(condition.CanShowBanner({1536, 2048}));
    EXPECT_FALSE(condition.CanShowBanner({1000, 1500}));
    condition.SetCondition(1.2f);
    EXPECT_TRUE(condition.CanShowBanner({1536, 2048}));
}

// The cross-promotion adapters

class CrossPromotionAdaptersTest : public CombinedAdsTest {
protected:
    VCrossPromotionAdvertisementsService client{"key", true, CoroutineManager::Instance(), &events, nullptr};
    GameEventManager events;
};

TEST_F(CrossPromotionAdaptersTest, AFullScreenShowEndsAsTheClientSays) {
    VCrossPromotionRewardAds reward(CoroutineManager::Instance());
    reward.Initialize(AdType::Reward, {});
    reward.Show(Note(), {});
    // A second reward show while the first waits is answered at once with "false false Reward",
    // and the first stays open for the events that follow.
    reward.Show(Note(), {});
    CrossPromotionCallbacks::OnRewardDisplayFinishedEvent.Emit({});
    CrossPromotionCallbacks::OnRewardDisplayClosedEvent.Emit({});
    reward.Show(Note(), {});
    // This close comes with no finished event before it, so the show counts as canceled, where the
    // earlier one counted as a success.
    CrossPromotionCallbacks::OnRewardDisplayClosedEvent.Emit({});
    // A fallback ends a show without a word: the combined ad passes it on.
    reward.Show(Note(), {});
    CrossPromotionCallbacks::OnRewardFallbackEvent.Emit();
    EXPECT_FALSE(reward.IsRunning());
    // The fallback has ended the show, so this late close finds none running and adds no result.
    CrossPromotionCallbacks::OnRewardDisplayClosedEvent.Emit({});

    VCrossPromotionInterstitialAds interstitial(CoroutineManager::Instance());
    interstitial.Initialize(AdType::Interstitial, {});
    interstitial.Show(Note(), {});
    // Unlike the reward, the repeated interstitial show adds no refusal of its own. The single
    // close then gives "true true": an interstitial needs no finished event to succeed.
    interstitial.Show(Note(), {});
    CrossPromotionCallbacks::OnInterstitialDisplayClosedEvent.Emit({});
    EXPECT_THAT(results,
                ElementsAre("false false Reward", "true false Reward", "false true Reward", "true true Interstitial"));
    EXPECT_THROW(interstitial.Close(), std::logic_error);
}

TEST_F(CrossPromotionAdaptersTest, AFailedLoadIsTriedTwiceMoreAndThenAWaitingShowIsToldItFailed) {
    VCrossPromotionInterstitialAds interstitial(CoroutineManager::Instance());
    interstitial.Initialize(AdType::Interstitial, {});
    interstitial.Show(Note(), {});
    // Three failures are the first load and its two further tries. The 2.1 seconds after each give
    // the adapter time to try again before the next failure is sent.
    for (int failure = 0; failure < 3; ++failure) {
        CrossPromotionCallbacks::OnInterstitialLoadFailedEvent.Emit({});
        Play(2.1);
    }
    EXPECT_THAT(results, ElementsAre("false false Interstitial"));
    EXPECT_FALSE(interstitial.IsRunning());
}

TEST_F(CrossPromotionAdaptersTest, TheClientWithoutASessionFallsBackAndRegistersEachTypeOnce) {
    client.Register(AdType::Banner, "unit");
    client.Register(AdType::Banner, "unit");
    client.Register(AdType::MREC, "unit");
    EXPECT_EQ(services.log.Count("There is no type for MREC!"), 1);
    services.log.Clear();
    int fallbacks = 0;
    // A show that brings a fallback gets that and no result; the reward show after it brings none,
    // so its caller is told through the result callback instead. A show is thus answered one way
    // or the other.
    client.Show(AdType::Banner, Note(), {owner, [&] { ++fallbacks; }}, {});
    client.Show(AdType::Reward, Note(), nullptr, {});
    EXPECT_EQ(fallbacks, 1);
    EXPECT_THAT(results, ElementsAre("false false Reward"));
}

TEST(CrossPromotionBannerSizeTest, TheBannerGrowsWithTheScreensWidthInInches) {
    struct Case {
        Vec2 banner;
        Vec2Int screen;
        float dotsPerInch;
        bool isTablet;
        float height;
    };
    // The widths in inches are 640 / 320 = 2, 1440 / 320 = 4.5, 900 / 300 = 3 and 1536 / 264,
    // about 5.8. The first three turn a height of 50 into 125, 175 and 150; the tablet turns 90
    // into 108.
    for (const Case& c :
         {Case{{320, 50}, {640, 1200}, 320, false, 125}, Case{{320, 50}, {1440, 2560}, 320, false, 175},
          Case{{320, 50}, {900, 1600}, 300, false, 150}, Case{{728, 90}, {1536, 2048}, 264, true, 108}}) {
        const Rect rect =
            VCrossPromotionAdvertisementsService::BannerSizeFor(c.banner, c.screen, c.dotsPerInch, c.isTablet);
        EXPECT_FLOAT_EQ(rect.Size().y, c.height);
        EXPECT_FLOAT_EQ(rect.Size().x, c.banner.x);
        // The vertical origin is the screen's middle, so the first case gives 125 - 1200 / 2 =
        // -475. The width stays that of the banner passed in.
        EXPECT_FLOAT_EQ(rect.min.y, c.height - static_cast<float>(c.screen.y) / 2);
    }
}

}  // namespace
