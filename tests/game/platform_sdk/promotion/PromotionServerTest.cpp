/*
 * Runs the promotion controller against a Backend held in the test, over a network whose faults
 * are set by path, and checks both what the client reports and what the backend's database has
 * counted. The fixture fills the fake data controller with the configured address and key; Start
 * builds the controller from it and plays half a second for the first answer. A test then acts,
 * plays time on, and takes the texts gathered in heard. Taking also empties it, so an expectation
 * covers just the events since the last take.
 */
#include <gmock/gmock.h>

#include "engine/video/VideoDecoder.h"
#include "game/platform_sdk/promotion/PromotionFakes.h"
#include "platform_sdk/promotion/CrossPromotionConfig.h"
#include "platform_sdk/promotion/CrossPromotionKey.h"
#include "platform_sdk/promotion/network/Protocols.h"
#include "support/FaultyNetwork.h"
#include "support/GameTest.h"

namespace {

using namespace PromotionFakes;

/// The client against the backend's promotion routes, on a line that can be broken.
class PromotionServerTest : public GameTest {
protected:
    // The view is a raw pointer held by both the fixture and the data controller, so a test can
    // read back the resource that was shown and end a show itself.
    PromotionServerTest() {
        TimeScale::Ensure();
        BaseRequestData::ForgetDevice();
        ui = &SceneObject::Create("Views").AddComponent<FakeUI>();
        data->ui = ui;
        data->url = CrossPromotionConfig::LiveUrl();
        data->key = CrossPromotionKey::GetAssetInstance()->GetKey();
        data->config = CrossPromotionConfig::Load();
    }

    CrossPromotionController& Start() {
        container = ContainerFor(data);
        controller = std::make_unique<CrossPromotionController>(container);
        controller->Initialize();
        Play(0.5);
        return *controller;
    }

    int Count(Sql query) { return backend.Db().QueryOne(query)->Members().front().second.AsInt(); }

    // The order of declaration matters: the network is built from the backend and the faults, so
    // both come before it. Destruction runs in reverse, so the controller goes while the data and
    // the network still stand.
    Backend backend{{}, services.folders.content};
    NetworkFaults faults;
    Installed<HttpClient, FaultyNetwork> network{backend, faults};
    std::shared_ptr<FakeDataController> data = std::make_shared<FakeDataController>();
    FakeUI* ui = nullptr;
    InitializationContainer container;
    std::unique_ptr<CrossPromotionController> controller;
    Heard heard;
};

TEST_F(PromotionServerTest, EverySeededAdLoadsShowsAndIsCounted) {
    ASSERT_NE(data->config, nullptr);
    EXPECT_THAT(data->url, testing::EndsWith("/promotion/v1"));
    Start();
    EXPECT_EQ(heard.Take(), "initialized");
    ASSERT_TRUE(controller->IsInitialized());
    EXPECT_EQ(controller->AdPlacementRatio()->RewardRatio, 100);

    for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Reward}) controller->Load(type);
    Play(1);
    EXPECT_EQ(heard.Take(), "loaded 1001, loaded 2001, loaded 3001");

    controller->Show(AdType::Banner);
    EXPECT_EQ(heard.Take(), "finished 1001");
    EXPECT_TRUE(std::holds_alternative<Sprite>(ui->resource));
    controller->Show(AdType::Interstitial);
    ui->FinishShow();
    // Closing an interstitial starts the load of the next one, with no call to Load here.
    controller->Close(AdType::Interstitial);
    Play(1);
    EXPECT_EQ(heard.Take(), "finished 2001, closed 2001, loaded 2002") << "the video comes next";
    controller->Show(AdType::Interstitial);
    controller->Show(AdType::Reward);
    EXPECT_TRUE(std::holds_alternative<std::string>(ui->resource)) << "a video is shown from its file";
    Play(1);
    controller->Close(AdType::Interstitial);
    // Closing removes the film of that ad alone; the reward ad is still open, so its film has to
    // stay.
    EXPECT_FALSE(Files::Exists(CrossPromotionResources::CacheFolder() / "trailer.mp4"));
    EXPECT_TRUE(Files::Exists(CrossPromotionResources::CacheFolder() / "reward.mp4")) << "each film has its own file";
    Play(1);

    // Five loads are the first three plus one after each of the two interstitial closes. Four
    // impressions are one banner, two interstitials and one reward. Together they make the
    // player's nine rows below.
    EXPECT_EQ(Count("SELECT count(*) FROM promotion_logs WHERE log_type = 'loaded'"), 5);
    EXPECT_EQ(Count("SELECT count(*) FROM promotion_logs WHERE log_type = 'impression'"), 4);
    EXPECT_EQ(Count("SELECT sum(count) FROM promotion_postbacks"), 4);
    EXPECT_EQ(Count("SELECT count(*) FROM promotion_logs WHERE user_id = 'player-1'"), 9);
}

TEST_F(PromotionServerTest, TheBuiltFilmsAreShortVideos) {
    for (const auto& [name, seconds] : {std::pair{"trailer.mp4", 6}, {"reward.mp4", 5}}) {
        VideoDecoder film(Files::Read(services.folders.content / "promotion" / name));
        EXPECT_NEAR(film.Duration(), seconds, 0.2) << name;
        const std::optional<Bitmap> picture = film.PictureAt(1);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Size(), (Vec2Int{640, 360}));
    }
}

TEST_F(PromotionServerTest, AStrangerKeyIsTurnedAway) {
    // Set before Start, because Start already initializes with the client's own key. The same
    // controller can be initialized again after the failure.
    backend.SetConfig("promotion_key", "the-operators-key");
    Start();
    EXPECT_EQ(heard.Take(), "init-failed NetworkError");
    backend.SetConfig("promotion_key", data->key);
    controller->Initialize();
    Play(0.5);
    EXPECT_EQ(heard.Take(), "initialized");
}

TEST_F(PromotionServerTest, ABrokenLineEndsInTheNamedErrorAndLeavesNoFile) {
    struct Case {
        const char* path;
        Fault fault;
        const char* heard;
    };
    const std::vector<Case> cases = {
        {"/promotion/v1/request", Fault::Refuse(), "failed NetworkError"},
        {"/promotion/v1/request", Fault::Hang(), "failed NetworkError"},
        {"/promotion/v1/request", Fault::Answer("<html>"), "failed NetworkResultException"},
        {"/promotion/v1/request", Fault::Answer(""), "failed NetworkResultEmpty"},
        {"/promotion/files/banner.png", Fault::CutShort(), "failed NoAdResource"},
        {"/promotion/files/banner.png", Fault::Answer(""), "failed NoAdResource"},
        {"/promotion/files/banner.png", Fault::Refuse(), "failed NetworkError"},
    };
    Start();
    heard.Take();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        // Assigning replaces the whole map, so the fault of the case before does not linger.
        faults.byPath = {{test.path, test.fault}};
        controller->Load(AdType::Banner);
        // Long enough for the hanging request to be given up and reported.
        Play(12);
        EXPECT_EQ(heard.Take(), test.heard);
        EXPECT_FALSE(controller->IsLoaded(AdType::Banner));
        EXPECT_TRUE(Files::List(CrossPromotionResources::CacheFolder()).empty());
        controller->Show(AdType::Banner);
        EXPECT_EQ(heard.Take(), "fallback");
    }
    EXPECT_EQ(Count("SELECT count(*) FROM promotion_logs"), 0) << "no blank ad is counted";
    faults.byPath.clear();
    controller->Load(AdType::Banner);
    Play(1);
    EXPECT_EQ(heard.Take(), "loaded 1001");
}

}  // namespace
