/*
 * Tests the promotion protocols and helpers directly, mostly without a controller: the requests
 * sent, how answers become results or named errors, what the log may show, and how files are
 * stored and named. A protocol is sent through the fake HTTP client, Settle lets its answer
 * arrive, and the callback leaves a text in outcome to compare. The download tests also make the
 * fake file system fail at a chosen operation.
 */
#include <gmock/gmock.h>

#include "game/platform_sdk/promotion/PromotionFakes.h"
#include "platform_sdk/promotion/PlacementControllers.h"
#include "platform_sdk/promotion/network/Protocols.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"
#include "platform_sdk/promotion/util/CrossPromotionUtils.h"
#include "support/JpegPictures.h"
#include "support/TestServices.h"

namespace {

using namespace PromotionFakes;
using testing::ElementsAre;
using testing::HasSubstr;
using Velmora::CrossPromotion::AdInfo;

class PromotionProtocolTest : public testing::Test {
protected:
    // Device details, the time zone among them, are kept statically. They are dropped before and
    // after each test, so values neither come in from another test nor leak out to one.
    PromotionProtocolTest() { BaseRequestData::ForgetDevice(); }
    ~PromotionProtocolTest() override { BaseRequestData::ForgetDevice(); }

    FakeHttpClient& Http() { return services.http; }
    // Moves on by 0.3 seconds in three steps: enough for the immediate answers, and far below the
    // timeout of 5 that the tests pass.
    void Settle() {
        for (int i = 0; i < 3; ++i) services.Advance(0.1);
    }

    /// The query's parameters, in order.
    static std::vector<std::string> Names(const std::string& url) {
        std::vector<std::string> names;
        // Without a question mark find returns npos, and adding 1 wraps it to 0, so the whole text
        // would be split as if it were the query.
        for (const std::string& pair : Text::Split(url.substr(url.find('?') + 1), '&')) {
            names.push_back(pair.substr(0, pair.find('=')));
        }
        return names;
    }

    std::string outcome;
    Owner owner;
    // Writes the error's name and message into outcome. A callback that never comes leaves the old
    // text there, so tests clear it before sending again.
    RequestErrorCallback OnError() {
        return {owner,
                [this](AdErrorType type, const std::string& message) { outcome = EnumName(type) + ": " + message; }};
    }

    // Declared before networks, so the fake services exist first and are still there when networks
    // is destroyed.
    TestServices services;
    CrossPromotionNetworks networks;
};

TEST_F(PromotionProtocolTest, SessionAnswersBecomeRatiosOrTheNamedErrors) {
    struct Case {
        std::string body;
        int status;
        std::string expected;
    };
    // Missing or null data counts as three zeros, while an empty body, broken JSON, an array at
    // the top or a ratio given as text is an error. 4294967296 is 2 to the power of 32, one more
    // than 32 bits can hold; it must be refused and not wrap round to 0.
    const std::vector<Case> cases = {
        {R"({"data":{"banner_placement_ratio":30,"interstitial_placement_ratio":0,"reward_placement_ratio":100}})", 200,
         "30 0 100"},
        {"{}", 200, "0 0 0"},
        {R"({"data":null,"more":[1,2]})", 200, "0 0 0"},
        {"", 200, "NetworkResultEmpty: The result is empty."},
        {"<html>", 200, "NetworkResultException: Exception occured during parsing / "},
        {"[1]", 200, "NetworkResultException: Exception occured during parsing / "},
        {R"({"data":{"banner_placement_ratio":"30"}})", 200, "NetworkResultException: Exception occured during"},
        {R"({"data":{"reward_placement_ratio":4294967296}})", 200, "NetworkResultException: Exception occured"},
        {"busy", 503, "NetworkError: Error: HTTP/1.1 503 / Message: busy"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body);
        outcome.clear();
        Http().Answer("/v1/session", test.body, test.status);
        networks.SendSessionProtocol("https://promo.test/v1", "key", "user", 5,
                                     {owner,
                                      [this](const AdPlacementRatio& ratio) {
                                          outcome = fmt::format("{} {} {}", ratio.BannerRatio, ratio.InterstitialRatio,
                                                                ratio.RewardRatio);
                                      }},
                                     OnError());
        Settle();
        // Only the start is compared, because a parsing error goes on with details of the
        // exception.
        EXPECT_THAT(outcome, testing::StartsWith(test.expected));
    }
    EXPECT_TRUE(services.log.Contains("[VCrossPromotion.AdPlacementRatio] SessionResultData is null."));
    EXPECT_TRUE(services.log.Contains("[VCrossPromotion.SessionProtocol.OnSuccess] parsing error / Result: <html>"));
}

TEST_F(PromotionProtocolTest, WithTheLogSwitchOffOnlyTheUnconditionalErrorsAreWritten) {
    // The switch is static, so it is turned on again below for the tests that follow. The
    // expectations come after that, but they read lines already recorded.
    CrossPromotionLogHandler::DebugLog = false;
    // One answer fails in the network, one has no data and one can't be parsed, so each takes a
    // different path that logs.
    for (const auto& [body, status] :
         std::vector<std::pair<std::string, int>>{{"busy", 503}, {"{}", 200}, {"<", 200}}) {
        Http().Answer("/v1/session", body, status);
        networks.SendSessionProtocol("https://promo.test/v1", "key", "user", 5, {owner, [](const AdPlacementRatio&) {}},
                                     OnError());
        Settle();
    }
    // The default controller stands for AdType None, and its Load has nothing to show but a log
    // line.
    CrossPromotionDefaultController none;
    none.Load();
    CrossPromotionLogHandler::DebugLog = true;

    EXPECT_FALSE(services.log.Contains("[VCrossPromotion.GetRequest]"));
    EXPECT_FALSE(services.log.Contains("[VCrossPromotion.SessionProtocol.OnError]"));
    EXPECT_FALSE(services.log.Contains("SessionResultData is null."));
    EXPECT_FALSE(services.log.Contains("[VCrossPromotion.Controller] Load / AdType: None"));
    EXPECT_TRUE(services.log.Contains("[VCrossPromotion.SessionProtocol.OnSuccess] parsing error / Result: <"));
}

TEST_F(PromotionProtocolTest, AdsGoUnderTheirOwnPlacementAndEmptyOnesAreSkipped) {
    // The ad under "banner" calls itself a reward ad and must be filed as one. The interstitial
    // with nothing but an id and the null reward are left out, which leaves one entry.
    const std::string body = fmt::format(R"({{"data":{{"banner":{},"interstitial":{{"ad_id":5}},"reward":null}}}})",
                                         AdJson(4, "reward", "video", "https://promo.test/files/a.mp4", 12));
    const AdInfoMap ads = ProtocolResults::ReadRequestResult(body);
    ASSERT_EQ(ads.size(), 1u);
    const AdInfo& ad = ads.at(AdType::Reward);
    EXPECT_EQ(ad.Id, 4);
    EXPECT_EQ(ad.SkippableTime, 12);
    EXPECT_TRUE(ad.StartAsMute);
    EXPECT_EQ(ad.ResourceType, AdResourceType::Video);
    EXPECT_EQ(ad.LadingDestination, "https://lanternfall.test/store");

    // The capital letter makes the placement unknown, but the ad is still kept, under None.
    EXPECT_EQ(ProtocolResults::ReadRequestResult(
                  fmt::format(R"({{"data":{{"banner":{}}}}})", AdJson(1, "Banner", "image", "x")))
                  .begin()
                  ->first,
              AdType::None)
        << "placement names are exact";
    // Two slots both name the banner placement. This throws, so neither ad silently replaces the
    // other.
    const std::string twice = fmt::format(R"({{"data":{{"banner":{},"reward":{}}}}})",
                                          AdJson(1, "banner", "image", "x"), AdJson(2, "banner", "image", "y"));
    EXPECT_THROW(ProtocolResults::ReadRequestResult(twice), std::runtime_error);
}

TEST_F(PromotionProtocolTest, RequestsCarryTheDeviceOnceAndTheKeyOnlyOnTheWire) {
    struct Zone {
        double hours;
        const char* minutes;
    };
    // Offsets are sent in whole minutes: 9 hours give 540 and -3.5 hours give -210, so the half
    // hour and the sign both survive.
    for (const Zone zone : {Zone{9, "540"}, Zone{-3.5, "-210"}}) {
        // Without this the second pass would send the first zone's offset again, because the
        // device is read once and then reused.
        BaseRequestData::ForgetDevice();
        services.clock.SetZoneOffset(TimeSpan::FromHours(zone.hours));
        Http().Answer("/v1/request", R"({"data":{}})");
        networks.SendRequestProtocol("https://promo.test/v1", "secret-key-WXYZ", "user-1", AdType::Reward, 5,
                                     {owner, [](const AdInfoMap&) {}}, OnError());
        Settle();
        const std::string& url = Http().Requests().back().url;
        // Checks the order as well as the names, and that no parameter appears twice.
        EXPECT_THAT(Names(url), ElementsAre("device_model", "os_version", "app_version", "sdk_version", "screen_width",
                                            "screen_height", "timezone_offset_minutes", "key", "user_id", "ad_type"));
        EXPECT_THAT(url, HasSubstr(fmt::format("timezone_offset_minutes={}&", zone.minutes)));
        EXPECT_THAT(url, HasSubstr("key=secret-key-WXYZ&user_id=user-1&ad_type=reward"));
        EXPECT_THAT(url, HasSubstr("sdk_version=1.2.0&"));
    }
    for (const auto& line : services.log.Lines()) EXPECT_THAT(line.text, testing::Not(HasSubstr("secret-key")));
    // The key has 15 characters; the log hides 11 and leaves the last four readable.
    EXPECT_TRUE(services.log.Contains("key=***********WXYZ&user_id=user-1"));
}

TEST_F(PromotionProtocolTest, LogsAreJsonPutsAndOnlyClicksHaveParameters) {
    const ClickParameters click = {{"playback_time", "1.5"},
                                   {"screen_rx", "0.5"},
                                   {"screen_ry", "0.25"},
                                   {"media_rx", "0.5"},
                                   {"media_ry", "0.1"}};
    networks.SendAnalyticsProtocol("https://promo.test/v1", "click", "secret-key-WXYZ", "7", "user-1", click, 5);
    // Without parameters the body has no "params" member at all, as checked below; it is not sent
    // as null or empty.
    networks.SendAnalyticsProtocol("https://promo.test/v1", "finish", "secret-key-WXYZ", "7", "user-1", std::nullopt,
                                   5);
    // This overload takes a complete address, adds the closing slash and sends an empty JSON
    // object, with no key or user in it.
    networks.SendAnalyticsProtocol("https://promo.test/postback/7", 5);
    Settle();
    const auto& sent = Http().Requests();
    ASSERT_EQ(sent.size(), 3u);
    for (const HttpRequest& request : sent) {
        EXPECT_EQ(request.method, HttpMethod::Put);
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
    }
    EXPECT_EQ(sent[0].UrlPath(), "/v1/click");
    const Json clicked = Json::Parse(sent[0].body);
    // The id travels as text here, while the server's own ads carry it as a number.
    EXPECT_EQ(clicked["ad_id"].AsString(), "7");
    EXPECT_EQ(clicked["key"].AsString(), "secret-key-WXYZ");
    EXPECT_EQ(clicked["params"].Members().size(), 5u);
    EXPECT_EQ(clicked["params"]["screen_ry"].AsString(), "0.25");
    EXPECT_FALSE(Json::Parse(sent[1].body).Contains("params"));
    EXPECT_EQ(sent[2].url, "https://promo.test/postback/7/");
    EXPECT_EQ(sent[2].body, "{}");
    EXPECT_TRUE(services.log.Contains("\"key\":\"***********WXYZ\""));
    EXPECT_FALSE(services.log.Contains("secret-key"));
}

TEST_F(PromotionProtocolTest, AddressesOtherThanWebOnesAreNeverFetched) {
    for (const char* url : {"file:///etc/passwd", "/etc/passwd", "ftp://promo.test/a", "javascript:alert(1)",
                            "https:///nohost", "", "HTTPS://Promo.Test/ok"}) {
        SCOPED_TRACE(url);
        outcome.clear();
        networks.SendDownloadProtocol(url, "/data/cache/file", 5, {owner, [this] { outcome = "stored"; }}, OnError());
        Settle();
        if (std::string_view(url).starts_with("HTTPS")) {
            EXPECT_EQ(Http().Requests().size(), 1u);
        } else {
            // The refusal arrives through the error callback like a failed transfer, so callers
            // need no separate path for it.
            EXPECT_EQ(outcome, "NetworkError: Error: Unsupported address / Message: ");
            EXPECT_TRUE(Http().Requests().empty());
        }
    }
}

TEST_F(PromotionProtocolTest, ADownloadTakesItsNameOnlyWhenWhole) {
    const Path file = "/data/velmora_1234567/poster.png";
    // Clears the outcome first, because the loop below calls this repeatedly and an old text could
    // pass for a new result.
    const auto download = [&] {
        outcome.clear();
        networks.SendDownloadProtocol("https://promo.test/files/poster.png", file.string(), 5,
                                      {owner, [this] { outcome = "stored"; }}, OnError());
        Settle();
    };
    Http().Answer("/files/poster.png", "half", 500);
    download();
    EXPECT_EQ(outcome, "NetworkError: Error: HTTP/1.1 500 / Message: ") << "a file's body is no message";
    EXPECT_FALSE(Files::Exists(file));
    // A disk that fails while the failed download tidies up still lets the failure through.
    services.files.FailOnce(0);
    // The file system fails at its first operation, but the caller must still hear of the 500 and
    // not of the disk.
    download();
    services.files.Heal();
    EXPECT_TRUE(services.files.HasFailed());
    EXPECT_EQ(outcome, "NetworkError: Error: HTTP/1.1 500 / Message: ");

    Http().Answer("/files/poster.png", Picture());
    int failAt = 0;
    // Fails operation 0, then 1, then 2 and so on, so the download breaks at each of its file
    // steps in turn. The loop ends when the chosen number lies past the last operation: nothing
    // failed, and that run stored the file.
    for (;; ++failAt) {
        services.files.FailOnce(failAt);
        download();
        services.files.Heal();
        if (!services.files.HasFailed()) break;
        EXPECT_EQ(outcome, "NetworkResultException: Exception occured during saving resource");
        // After each failure nothing may stand under the final name, or a later load could take a
        // partial file for a whole one.
        EXPECT_FALSE(Files::MayExist(file)) << "after " << failAt;
    }
    // At least one round must really have failed, or the loop would have checked nothing.
    EXPECT_GT(failAt, 0);
    EXPECT_EQ(outcome, "stored");
    EXPECT_EQ(Files::ReadText(file), Picture());
    EXPECT_FALSE(Files::Exists(file.string() + ".download"));
}

TEST_F(PromotionProtocolTest, CacheNamesArePlainTails) {
    struct Case {
        const char* url;
        std::optional<std::string> name;
    };
    // The name is what follows the last slash, with a query kept as part of it. An empty tail, a
    // single or double dot, a backslash or a control character gives no name, since such a tail
    // could not serve as a plain file inside the cache folder.
    for (const auto& [url, name] : std::vector<Case>{
             {"https://cdn.test/a/b/poster.png", "poster.png"},
             {"https://cdn.test/a/clip.mp4?v=2", "clip.mp4?v=2"},
             {"poster.png", "poster.png"},
             {"https://cdn.test/a/", std::nullopt},
             {"https://cdn.test/..", std::nullopt},
             {"https://cdn.test/.", std::nullopt},
             {"https://cdn.test/a\\b.png", std::nullopt},
             {"https://cdn.test/a\tb.png", std::nullopt},
             {"", std::nullopt},
         }) {
        EXPECT_EQ(CrossPromotionResources::CacheFileName(url), name) << url;
    }
}

TEST_F(PromotionProtocolTest, TheCacheFolderKeepsItsNumberForTheInstallation) {
    const Path folder = CrossPromotionResources::CacheFolder();
    // Seven digits without a leading zero, so the number lies between 1000000 and 9999999.
    EXPECT_THAT(folder.string(), testing::MatchesRegex("/data/velmora_[1-9][0-9]{6}/"));
    // The number is kept in the preferences. Writing them out before the relaunch lets the second
    // call read it back and not draw another.
    services.local->preferences.Flush();
    services.Relaunch();
    EXPECT_EQ(CrossPromotionResources::CacheFolder(), folder);
}

TEST_F(PromotionProtocolTest, SpritesAreMadeOfPngAndJpegFilesAndNothingElse) {
    Files::WriteText("/data/a.png", Picture());
    Files::WriteText("/data/a.jpg", EncodeJpeg(Bitmap({8, 4}, Pixel::From(Color{1, 1, 1, 1}))));
    // Just the signature of a GIF. Like the empty file, it must give no sprite and not throw.
    Files::WriteText("/data/a.gif", "GIF89a");
    Files::WriteText("/data/empty", "");
    EXPECT_EQ(CrossPromotionSprite::CreateSprite("/data/a.png")->Size(), (Vec2{8, 4}));
    EXPECT_EQ(CrossPromotionSprite::CreateSprite("/data/a.jpg")->Size(), (Vec2{8, 4}));
    EXPECT_EQ(CrossPromotionSprite::CreateSprite("/data/a.gif"), std::nullopt);
    EXPECT_EQ(CrossPromotionSprite::CreateSprite("/data/empty"), std::nullopt);
}

TEST_F(PromotionProtocolTest, UtilitiesForTypesAndScreens) {
    const std::vector<AdType> all = {AdType::Banner, AdType::Interstitial, AdType::Reward};
    EXPECT_EQ(AdTypeUtils::ToArrayString(all), "banner,interstitial,reward");
    EXPECT_EQ(AdTypeUtils::ToArrayString({}), "");
    // Names are matched exactly, capitals included, and an unknown one becomes None.
    EXPECT_EQ(AdTypeUtils::ToAdType("Banner"), AdType::None);
    EXPECT_EQ(AdResourceTypeUtils::ToAdResourceType("gif"), AdResourceType::None);
    // The diagonal is about 3292 pixels, and divided by 560 dots per inch that gives 5.88 inches.
    EXPECT_NEAR(DeviceDetectingUtils::DeviceDiagonalSizeInInches({1440, 2960}, 560), 5.88f, 0.01f);
    EXPECT_FALSE(DeviceDetectingUtils::IsTablet({1440, 2960}, 560));
    // About 3019 pixels at 320 dots per inch make 9.4 inches, which counts as a tablet, although
    // the phone above has more pixels.
    EXPECT_TRUE(DeviceDetectingUtils::IsTablet({1600, 2560}, 320));
    // Width and height both ask for a factor of 2 (2560 / 1280 and 1440 / 720), so the weight of
    // 0.5 between them does not change the result.
    EXPECT_FLOAT_EQ(CrossPromotionUIUtils::GetScaleFactor(2560, 1440, {1280, 720}, 0.5f), 2);
    EXPECT_EQ(MaskKey("abcdefgh"), "****efgh");
    // A key too short to leave four characters readable is hidden completely.
    EXPECT_EQ(MaskKey("abc"), "***");
}

}  // namespace
