/*
 * Runs the cross-promotion views on a simulated clock and checks what they show, report and play.
 * The fixture ties the real UI to a fake controller and fake analytics: a view asks the controller
 * to close, and the controller calls back into the UI, as in the game. A show ends in a success or
 * fallback entry in the fixture's list, while the analytics fake keeps its own list of skips,
 * finishes and clicks. Videos have to be preloaded and given time to prepare before they are
 * shown; pictures are passed in directly. The last tests check the layout, rounding and click
 * arithmetic through static functions, without a scene.
 */
#include <gmock/gmock.h>

#include "engine/drawing/Bitmap.h"
#include "engine/templates/Template.h"
#include "engine/video/VideoDecoder.h"
#include "platform/LinkOpener.h"
#include "platform_sdk/promotion/views/CrossPromotionBannerUI.h"
#include "platform_sdk/promotion/views/CrossPromotionFullScreenMedia.h"
#include "platform_sdk/promotion/views/CrossPromotionUI.h"
#include "support/GameTest.h"
#include "support/RecordingAudioOutput.h"

namespace {

using namespace Velmora::CrossPromotion;
using testing::ElementsAre;
using Velmora::CrossPromotion::AdInfo;
using Calls = std::vector<std::string>;

/// Closes the views as the placement controllers do, and notes what the views ask of it.
struct FakeController : ICrossPromotionController {
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    void Load(AdType) override {}
    bool IsLoaded(AdType) const override { return true; }
    void Show(AdType) override {}
    bool IsShowing(AdType) const override { return false; }
    void Close(AdType adType) override {
        // The request is noted before it is passed on, so the list shows what the views asked for.
        // A direct ui.Close in a test bypasses this and leaves no entry.
        calls.push_back(fmt::format("close {}", adType));
        if (ui) ui->Close(adType);
    }

    // Not owned, and null until the fixture has built the UI, which itself needs the controller
    // first.
    ICrossPromotionUI* ui = nullptr;
    Calls calls;
};

// Each report becomes a verb and the ad's id or address, so with the fixture's id of 7 a completed
// ad reads "finish 7". The click parameters are dropped here and checked through
// ClickParametersFor instead.
struct FakeAnalytics : ICrossPromotionAnalytics {
    void LogAdLoaded(const std::string& adId) override { calls.push_back("loaded " + adId); }
    void LogAdImpression(const std::string& adId) override { calls.push_back("impression " + adId); }
    void LogAdImpressionPostback(const std::string& url) override { calls.push_back("postback " + url); }
    void LogAdSkip(const std::string& adId) override { calls.push_back("skip " + adId); }
    void LogAdFinish(const std::string& adId) override { calls.push_back("finish " + adId); }
    void LogAdClick(const std::string& adId, const ClickParameters&) override { calls.push_back("click " + adId); }

    Calls calls;
};

class CrossPromotionViewsTest : public GameTest {
protected:
    CrossPromotionViewsTest() : ui(Template::Get("CrossPromotionUI").Instantiate<CrossPromotionUI>()) {
        auto config = std::make_shared<CrossPromotionConfig>();
        // Set to three seconds so that the time-out test can look on either side of it, at 2 and
        // at 3.5.
        config->_videoLoadingTimeOut = 3;
        ui.Initialize(controller, analytics, config);
        // The UI is given the controller first and the controller the UI second, which closes the
        // circle that a close request runs through.
        controller.ui = &ui;
        Step();
    }

    // Fills in what the tests vary and leaves the rest at its defaults, sound included; a test
    // that wants a muted start sets that on its own copy.
    static AdInfo Ad(AdType placement, AdResourceType resource, int skippableTime) {
        return {.Id = 7,
                .LadingDestination = "https://store.test/app",
                .PlacementType = placement,
                .SkippableTime = skippableTime,
                .ResourceType = resource};
    }

    // One opaque colour is enough, since the tests depend on the picture's size and not on its
    // content.
    static Sprite Picture(Vec2Int size) { return Sprite::FromBitmap(Bitmap(size, {200, 120, 40, 255})); }

    // Both outcomes go to the same list, so comparing it whole also proves that no second outcome
    // followed.
    void Show(const AdInfo& ad, const AdResource& resource) {
        ui.Show(ad, resource, {owner, [this] { calls.push_back("success"); }},
                {owner, [this] { calls.push_back("fallback"); }});
    }

    Owner owner;
    FakeController controller;
    FakeAnalytics analytics;
    // A reference into the instantiated template, declared after the controller and analytics
    // because it is initialized with the fixture and then handed both.
    CrossPromotionUI& ui;
    Calls calls;
};

TEST_F(CrossPromotionViewsTest, APictureCountsDownToItsSkipAndReportsItsEndOnce) {
    const AdInfo ad = Ad(AdType::Reward, AdResourceType::Image, 5);
    Show(ad, Picture({192, 108}));
    CrossPromotionFullScreenUI& view = ui.Reward();
    EXPECT_TRUE(ui.IsShowing(ad));
    // The skip is due at 5 seconds: it is absent at 4 and present at 5.5. At 15.5 the picture's 15
    // seconds are over, the close button has replaced the skip, and the end is reported.
    Play(4);
    EXPECT_FALSE(view.IsSkipShown());
    Play(1.5);
    EXPECT_TRUE(view.IsSkipShown());
    EXPECT_TRUE(calls.empty());
    Play(10);
    EXPECT_FALSE(view.IsSkipShown());
    EXPECT_TRUE(view.IsCloseShown());
    EXPECT_THAT(calls, ElementsAre("success"));
    EXPECT_THAT(analytics.calls, ElementsAre("finish 7"));

    // The button does not hide the view itself. It asks the controller, whose Close reaches the
    // UI, and only then is the ad no longer showing.
    view.OnCloseButtonClicked();
    EXPECT_THAT(controller.calls, ElementsAre("close Reward"));
    EXPECT_FALSE(ui.IsShowing(ad));
}

TEST_F(CrossPromotionViewsTest, ALongAdCountsAsWatchedAfterThirtySecondsAndPlaysOnToItsEnd) {
    // A picture lasts as long as its skippable time when that is longer than its own 15 s.
    Show(Ad(AdType::Reward, AdResourceType::Image, 45), Picture({64, 36}));
    // The total passes 29.9, 30.2 and 45.2 seconds. Success comes at the second, the close button
    // by the third, and reaching the end must not report success again.
    Play(29.9);
    EXPECT_TRUE(calls.empty());
    Play(0.3);
    EXPECT_THAT(calls, ElementsAre("success"));
    EXPECT_FALSE(ui.Reward().IsCloseShown());
    Play(15);
    EXPECT_TRUE(ui.Reward().IsCloseShown());
    EXPECT_THAT(calls, ElementsAre("success"));
    EXPECT_THAT(analytics.calls, ElementsAre("finish 7"));
}

TEST_F(CrossPromotionViewsTest, TimeWithoutFocusIsNotCounted) {
    Show(Ad(AdType::Interstitial, AdResourceType::Image, 0), Picture({64, 36}));
    Play(10);
    // The minute without focus is left out, so the clock reads 10 + 1 = 11 and not 71. Another 4.5
    // seconds bring it to 15.5, past the picture's 15.
    world.SendFocus(false);
    Play(60);
    world.SendFocus(true);
    Play(1);
    EXPECT_NEAR(ui.Interstitial().CurrentTime(), 11, 0.2);
    Play(4.5);
    EXPECT_THAT(calls, ElementsAre("success"));
}

TEST_F(CrossPromotionViewsTest, ASkipCountsAsShownAndNothingIsReportedAfterIt) {
    Show(Ad(AdType::Interstitial, AdResourceType::Image, 3), Picture({64, 36}));
    Play(3.5);
    ui.Interstitial().OnSkipButtonClicked();
    // Long enough to pass the picture's normal end. A clock still running after the skip would add
    // "finish 7" and a second success here.
    Play(20);
    EXPECT_THAT(calls, ElementsAre("success"));
    EXPECT_THAT(analytics.calls, ElementsAre("skip 7"));
    EXPECT_TRUE(ui.Interstitial().IsCloseShown());
}

TEST_F(CrossPromotionViewsTest, AnAdThatTheControllerClosedLeavesNoSkipButtonForTheNext) {
    Show(Ad(AdType::Reward, AdResourceType::Image, 2), Picture({64, 36}));
    Play(3);
    ASSERT_TRUE(ui.Reward().IsSkipShown());
    ui.Close(AdType::Reward);
    Show(Ad(AdType::Reward, AdResourceType::Image, 10), Picture({64, 36}));
    // Checked before any time passes, so a button left over from the closed ad would be caught
    // here, and after one second the new ad's own 10 are still far off.
    EXPECT_FALSE(ui.Reward().IsSkipShown());
    Play(1);
    EXPECT_FALSE(ui.Reward().IsSkipShown());
    // Closing from outside reports neither success nor fallback; whoever closes the ad has to
    // account for it.
    EXPECT_TRUE(calls.empty());
}

TEST_F(CrossPromotionViewsTest, WhatCannotBeShownFallsBackAndStaysHidden) {
    const AdInfo video = Ad(AdType::Interstitial, AdResourceType::Video, 0);
    Show(video, std::string("/nowhere.mp4"));
    Show(Ad(AdType::Reward, AdResourceType::None, 0), Picture({64, 36}));
    Show(Ad(AdType::Banner, AdResourceType::Image, 0), std::string("/a/video.mp4"));
    Show(Ad(AdType::None, AdResourceType::Image, 0), Picture({64, 36}));
    // Four requests give three fallbacks, so a caller cannot count on an answer when an ad's
    // placement or resource makes no sense. The video falls back because it was not preloaded.
    EXPECT_THAT(calls, ElementsAre("fallback", "fallback", "fallback"));
    EXPECT_FALSE(ui.IsShowing(video));
    EXPECT_TRUE(analytics.calls.empty());
}

TEST_F(CrossPromotionViewsTest, AVideoIsPreparedOnceOrTimesOut) {
    std::vector<std::string> outcomes;
    const auto prepared = AdResourceCallback(owner, [&](const AdInfo&, const AdResource& resource) {
        // std::get throws if the resource is not a path, so a video handed over as anything else
        // would fail the test.
        outcomes.push_back("prepared " + std::get<std::string>(resource));
    });
    const auto timedOut = AdErrorCallback(owner, [&](const AdErrorInfo& error) {
        outcomes.push_back(fmt::format("{} {} {}", error.AdType, error.ErrorType, error.Message));
    });
    const Path clip = services.folders.content / "video" / "intro.mp4";
    const AdInfo ad = Ad(AdType::Interstitial, AdResourceType::Video, 0);
    ui.Preload(ad, clip.string(), prepared, timedOut);
    // Five seconds exceed the time-out of three, so the single entry also proves that a prepared
    // video does not time out later.
    Play(5);
    ASSERT_THAT(outcomes, ElementsAre("prepared " + clip.string()));

    // A file that is no video prepares never, and ends in the time-out; the last clip is gone with it.
    Files::WriteText("/data/cut.mp4", "ftypisom, and then nothing of use");
    ui.Preload(ad, std::string("/data/cut.mp4"), prepared, timedOut);
    // Two seconds are within the limit and bring nothing new; the further 1.5 make 3.5 and bring
    // the error.
    Play(2);
    EXPECT_EQ(outcomes.size(), 1u);
    Play(1.5);
    EXPECT_THAT(outcomes, ElementsAre("prepared " + clip.string(),
                                      "Interstitial TimeOutVideoPrepare Time out to prepare video."));
    Show(ad, std::string("/data/cut.mp4"));
    EXPECT_THAT(calls, ElementsAre("fallback"));
    services.log.Clear();
}

TEST_F(CrossPromotionViewsTest, AFilmIsHeardUntilTheSoundButtonMutesItAndStopsWithIt) {
    // Stands in for the sound output from here to the end of the test, and is created before the
    // film so that its sound is recorded. At(0) is the first sound played.
    RecordingAudioOutput output;
    const Path film = services.folders.content / "promotion" / "trailer.mp4";
    AdInfo ad = Ad(AdType::Interstitial, AdResourceType::Video, 0);
    ui.Preload(ad, film.string(), {owner, [](const AdInfo&, const AdResource&) {}}, {owner, [](const AdErrorInfo&) {}});
    Play(1);
    Show(ad, film.string());
    Play(0.5);
    ASSERT_EQ(output.Played(), std::vector<std::string>{"video sound"});
    EXPECT_EQ(output.At(0).volume, 1);

    ui.Interstitial().Object().FindDescendant("sound")->GetComponent<CrossPromotionSoundButton>()->ToggleSound();
    // Muting turns the volume to zero and leaves the sound running. It is the close that stops it,
    // which is seen after one more step.
    EXPECT_EQ(output.At(0).volume, 0);
    ui.Close(AdType::Interstitial);
    Step();
    EXPECT_TRUE(output.At(0).isStopped);

    // An ad that starts muted is not heard, and a film without a sound plays nothing.
    ad.StartAsMute = true;
    ui.Preload(ad, film.string(), {owner, [](const AdInfo&, const AdResource&) {}}, {owner, [](const AdErrorInfo&) {}});
    Play(1);
    Show(ad, film.string());
    Play(0.5);
    // A muted ad still plays its sound, as the second entry at volume zero, so that the button can
    // bring it back. The silent clip further down adds no third entry.
    ASSERT_EQ(output.Played().size(), 2u);
    EXPECT_EQ(output.At(1).volume, 0);
    ui.Close(AdType::Interstitial);
    const Path silent = services.folders.content / "video" / "intro.mp4";
    ui.Preload(ad, silent.string(), {owner, [](const AdInfo&, const AdResource&) {}},
               {owner, [](const AdErrorInfo&) {}});
    Play(1);
    Show(ad, silent.string());
    Play(0.5);
    EXPECT_EQ(output.Played().size(), 2u);
}

TEST_F(CrossPromotionViewsTest, AFilmsSoundIsReadWholeAndServedFromAnyTime) {
    const VideoDecoder film(Files::Read(services.folders.content / "promotion" / "trailer.mp4"));
    ASSERT_TRUE(film.HasSound());
    // Two channels of 16-bit samples take four bytes, 44100 times a second, or 176400 bytes. The
    // 44 bytes of the WAV header are counted along, which adds about 0.00025 seconds and is lost
    // in the tolerance of 0.1.
    constexpr double BytesPerSecond = 44100 * 4;
    const auto seconds = [&](double from) { return static_cast<double>(film.SoundFrom(from).size()) / BytesPerSecond; };
    EXPECT_NEAR(seconds(0), film.Duration(), 0.1);
    EXPECT_NEAR(seconds(2), film.Duration() - 2, 0.1);
    // Past the end there is not even a header, so callers can test for emptiness instead of
    // parsing a sound of no length.
    EXPECT_TRUE(film.SoundFrom(film.Duration() + 1).empty());
    // It is heard: its loudest sample stands well above silence and below the clipping point.
    const Bytes wav = film.SoundFrom(0);
    int loudest = 0;
    // Samples start after the 44-byte header, low byte first: 0x10 and 0x27 make 0x2710, or 10000.
    // The narrow cast restores the sign, and widening to int before taking the absolute value
    // keeps -32768 from overflowing.
    for (size_t at = 44; at + 1 < wav.size(); at += 2) {
        loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(wav[at] | wav[at + 1] << 8))));
    }
    EXPECT_GT(loudest, 3000);
    EXPECT_LT(loudest, 32767);
    EXPECT_FALSE(VideoDecoder(Files::Read(services.folders.content / "video" / "intro.mp4")).HasSound());
}

TEST_F(CrossPromotionViewsTest, AClickReportsAndHandsOnlyAWebLinkToTheOpener) {
    AdInfo ad = Ad(AdType::Interstitial, AdResourceType::Image, 0);
    // Nothing is shown yet, so this click is ignored: two clicks are reported at the end, not
    // three.
    ui.Interstitial().OnScreenClicked();
    Show(ad, Picture({64, 36}));
    ui.Interstitial().OnScreenClicked();
    ui.Close(AdType::Interstitial);
    ad.LadingDestination = "file:///etc/passwd";
    Show(ad, Picture({64, 36}));
    // The click is reported like the one before, but the file address is not passed to the opener,
    // which has just the web link.
    ui.Interstitial().OnScreenClicked();
    EXPECT_THAT(analytics.calls, ElementsAre("click 7", "click 7"));
    EXPECT_THAT(services.links.Opened(), ElementsAre("https://store.test/app"));
    services.log.Clear();
}

TEST_F(CrossPromotionViewsTest, ABannerNeedsAPictureAndIsRememberedAfterItCloses) {
    const AdInfo ad = Ad(AdType::Banner, AdResourceType::Image, 0);
    Show(ad, std::monostate());
    Show(ad, Picture({640, 100}));
    EXPECT_TRUE(ui.IsShowing(ad));
    const Vec2 strip = ui.Banner().StripSizeInUnits();
    const Vec2 picture = ui.Banner().PictureSizeInUnits();
    // The picture fills the strip's height unless that would make it too wide. For a strip of 1080
    // by 150, the full width would need a height of 168.75, so the height of 150 decides.
    EXPECT_FLOAT_EQ(picture.y, std::min(strip.y, strip.x * 100 / 640));
    ui.Close(AdType::Banner);
    EXPECT_FALSE(ui.IsShowing(ad));
    // Closing hides the banner but keeps its ad, so IsShowing and ShownAd answer different
    // questions.
    EXPECT_TRUE(ui.Banner().ShownAd());
    EXPECT_THAT(calls, ElementsAre("fallback", "success"));
}

TEST(CrossPromotionLayoutTest, PicturesAndVideosKeepTheirShape) {
    // The smaller of the two ratios wins: 1080 / 640 is 1.6875 and 150 / 100 is 1.5. In the next
    // case the width decides, as 1080 / 1456 is about 0.74 against 150 / 180, about 0.83.
    EXPECT_FLOAT_EQ(CrossPromotionBannerUI::FitScale({1080, 150}, {640, 100}), 1.5f);
    EXPECT_FLOAT_EQ(CrossPromotionBannerUI::FitScale({1080, 150}, {1456, 180}), 1080.0f / 1456);
    EXPECT_EQ(CrossPromotionBannerUI::StripSize(1080, 480, 50), Vec2(1080, 150));

    using Fit = CrossPromotionFullScreenVideo;
    // A wide video on a tall screen takes the full width, and its height follows as 720 * 1080 /
    // 1920 = 405. The upright video on a wide screen is the mirror image, and equal shapes fill
    // both directions.
    EXPECT_EQ(Fit::FitFor({1920, 1080}, {1080, 2340}, {720, 1560}).anchors, Anchor::StretchX);
    EXPECT_FLOAT_EQ(Fit::FitFor({1920, 1080}, {1080, 2340}, {720, 1560}).size.y, 405);
    EXPECT_EQ(Fit::FitFor({1080, 1920}, {1920, 1080}, {1280, 720}).anchors, Anchor::StretchY);
    EXPECT_FLOAT_EQ(Fit::FitFor({1080, 1920}, {1920, 1080}, {1280, 720}).size.x, 405);
    EXPECT_EQ(Fit::FitFor({1280, 720}, {1920, 1080}, {1280, 720}).anchors, Anchor::Stretch);
}

TEST(CrossPromotionLayoutTest, TimesAndRatiosAreRoundedTheOneWay) {
    EXPECT_FLOAT_EQ(CrossPromotionVideoPlayer::RoundToTenths(9.96), 10.0f);
    // 4.25 lies exactly between two tenths and goes to the even one, 4.2; rounding halves upwards
    // would give 4.3.
    EXPECT_FLOAT_EQ(CrossPromotionVideoPlayer::RoundToTenths(4.25), 4.2f);
    // At most four decimals are kept and trailing zeros dropped, so 12.00004 becomes 12.0000 and
    // then "12", with no point left over.
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {0.5f, "0.5"}, {0.123456f, "0.1235"}, {1, "1"}, {0, "0"}, {-0.25f, "-0.25"}, {12.00004f, "12"}}) {
        EXPECT_EQ(FormatRatio(value), text);
    }
    const ClickParameters centre =
        CrossPromotionFullScreenUI::ClickParametersFor({540, 960}, {720, 1280}, {720, 1280}, {1080, 1920}, 4.25f);
    EXPECT_EQ(centre.at("screen_rx"), "0.5");
    EXPECT_EQ(centre.at("media_rx"), "0.5");
    EXPECT_EQ(centre.at("media_ry"), "0.5");
    EXPECT_EQ(centre.at("playback_time"), "4.25");
    // The screen is scaled to the canvas by 720 / 1080, so the click lands at 360, 20. The picture
    // at half scale is 320 by 50 and centred, its left edge at 200: (360 - 200) / 320 = 0.5 and 20
    // / 50 = 0.4.
    const ClickParameters banner =
        CrossPromotionBannerUI::ClickParametersFor({540, 30}, {720, 1280}, {640, 100}, {0.5f, 0.5f}, {1080, 1920});
    EXPECT_EQ(banner.at("media_rx"), "0.5");
    EXPECT_EQ(banner.at("media_ry"), "0.4");
    EXPECT_EQ(banner.at("playback_time"), "0");
}

}  // namespace
