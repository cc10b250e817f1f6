/*
 * Drives the rewarded-ad manager against a simulated mediation SDK and checks which callbacks a
 * request's caller hears. Request empties the record and hands over four callbacks that each
 * append one word, so an expectation reads the words gathered since the latest request. Drive runs
 * scripted commands that pass time, click in the ad or make loading or display fail.
 */
#include "platform/ads/StandInAdMediation.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "support/PopupTest.h"

namespace {

class RewardedAdsTest : public PopupTest {
protected:
    static GoogleMobileAdsManager& Ads() { return GoogleMobileAdsManager::Instance(); }
    static AdMediation& Sdk() { return Ambient<AdMediation>::Get(); }

    void Request() {
        heard.clear();
        // The generic parameter pack lets one lambda fit callbacks with different arguments.
        const auto note = [this](const char* word) { return [this, word](auto...) { heard += word; }; };
        Ads().ShowRewardAds(E_ADMobRewardScenario::DIAMOND_BALLOON, {caller, note("start ")}, {caller, note("reward ")},
                            {caller, note("cancel ")}, {caller, note("fail ")});
    }

    Owner caller;
    std::string heard;
};

TEST_F(RewardedAdsTest, EveryRequestTellsItsCallerHowItEnded) {
    Ads().Initialize();
    Request();
    EXPECT_EQ(heard, "fail ");

    Drive("wait 3");
    Request();
    Drive("wait 10");
    EXPECT_EQ(heard, "start reward ");

    Request();
    Drive("wait 1\nclick closeAd\nwait 5");
    EXPECT_EQ(heard, "start cancel ");
    // The reward is sent twice after the cancel, yet "reward " is heard once: the first one uses
    // up the request.
    Sdk().OnRewardReceived.Emit({});
    Sdk().OnRewardReceived.Emit({});
    EXPECT_EQ(heard, "start cancel reward ");

    Drive("fail-ads display");
    Request();
    Drive("wait 1");
    EXPECT_EQ(heard, "fail ");
}

TEST_F(RewardedAdsTest, FailedLoadsBackOffAndASecondStartSubscribesNothing) {
    int failures = 0;
    Ads().Initialize();
    Ads().Initialize();
    EXPECT_EQ(Sdk().OnRevenuePaid.Count(), 1);

    Sdk().OnLoadFailed.Add(caller, [&](const AdError&) { ++failures; });
    Drive("fail-ads load\nwait 15");
    EXPECT_EQ(failures, 3) << "after 2, 4 and 8 seconds";
    // The test asks for no load here; readiness comes from the manager's own retry.
    Drive("fail-ads none\nwait 2");
    EXPECT_TRUE(Sdk().IsRewardedReady({}));
}

}  // namespace
