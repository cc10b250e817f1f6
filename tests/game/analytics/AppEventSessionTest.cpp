/*
 * Checks the events that depend on time and on earlier events: the first-session ticker, the
 * funnels, the second-session report, and the play log kept in a file. Time moves when a test
 * moves it, by playing, pausing or advancing the services' clock, so the expected seconds follow
 * from the calls. AppEventManager::Init is left to the tests, since those about a first session
 * must set the first-play flag before it. The results are read from the analytics and attribution
 * recorders, or from the log's file and its list in memory.
 */
#include "analytics/AppEventManager.h"
#include "analytics/PersistentManager.h"
#include "analytics/Playlog.h"
#include "analytics/PlaylogManager.h"
#include "base/codec/Fields.h"
#include "base/files/FileSystem.h"
#include "core/PlayerPrefsManager.h"
#include "core/services/FirebaseWrapper.h"
#include "platform_sdk/registry/Manager.h"
#include "platform_sdk/util/TimelineManager.h"
#include "save/player/FirstTimeUserData.h"
#include "support/NewPlayerTest.h"
#include "support/SentEvents.h"

namespace {

class AppEventSessionTest : public NewPlayerTest {
protected:
    AppEventSessionTest() {
        Step(2);
        SceneObject::Create("PersistentManager").AddComponent<PersistentManager>();
        FirebaseWrapper::Initialize();
    }

    static AppEventManager& Events() { return AppEventManager::Instance(); }

    /// In the background for so long.
    void Pause(double seconds) {
        // The pause is announced first and the resume last, with both the services' clock and the
        // world moved by the same seconds in between, so the resume sees the full length of the
        // pause.
        world.SendPause(true);
        services.Advance(seconds);
        world.Step(seconds);
        world.SendPause(false);
    }

    std::vector<Json> Sent(std::string_view name) const {
        return ParametersOf(services.local->analytics.Events(), name);
    }

    // Attribution has a recorder of its own: an event found here need not be in Sent, and the
    // other way round.
    std::vector<Json> Attributed(std::string_view name) const {
        return ParametersOf(services.local->attribution.Events(), name);
    }
};

TEST_F(AppEventSessionTest, ANewPlayersFirstSessionIsTimedUntilALongPause) {
    Data().SetIsFirstPlayUser(true);
    Events().Init();
    Events().Init();
    // The ticker fires every five seconds: 11 seconds hold the ticks at 5 and 10, and the spare
    // second keeps the test off the edge.
    Play(11);
    const std::vector<Json> ticks = Sent("FIRST_SESSION_TIME_FUNNEL_5_MIN_10");
    ASSERT_EQ(ticks.size(), 2u) << "one ticker, however often it is initialised";
    EXPECT_EQ(ticks[1]["SESSION_TIME_SO_FAR"].AsString(), "10");

    Pause(299);
    // Counted after the pause, because the world also steps through those 299 seconds. Ten more
    // seconds must then add exactly two ticks.
    const auto afterShortPause = Sent("FIRST_SESSION_TIME_FUNNEL_5_MIN_10").size();
    Play(10);
    EXPECT_EQ(Sent("FIRST_SESSION_TIME_FUNNEL_5_MIN_10").size(), afterShortPause + 2);

    // Together with the 299 above, this puts the limit at about five minutes: 299 seconds leave
    // the session running, 301 end it for good.
    Pause(301);
    const auto afterLongPause = Sent("FIRST_SESSION_TIME_FUNNEL_5_MIN_10").size();
    Play(20);
    EXPECT_EQ(Sent("FIRST_SESSION_TIME_FUNNEL_5_MIN_10").size(), afterLongPause);
}

// Two funnels run side by side: FtueFunnel reports to FTUE_FUNNEL_10 and SendTutorialFTUE to
// FTUE_FUNNEL_DETAILS. Both drop a repeated step, and both fall silent after a pause of just over
// half an hour.
TEST_F(AppEventSessionTest, TheFirstSessionFunnelsEndWithTheirPauses) {
    Data().SetIsFirstPlayUser(true);
    Events().Init();
    Events().FtueFunnel("01. App Launched");
    Events().FtueFunnel("01. App Launched");
    Events().SendTutorialFTUE(FtueType::FTUE_01);
    EXPECT_EQ(Sent("FTUE_FUNNEL_10").size(), 1u) << "each milestone once";
    EXPECT_EQ(Sent("FTUE_FUNNEL_DETAILS").size(), 1u);

    Pause(1801);
    // Both steps are new, so the rule of once per step cannot be what holds them back; the long
    // pause is.
    Events().FtueFunnel("02. Title Screen is Disaplyed");
    Events().SendTutorialFTUE(FtueType::FTUE_02);
    EXPECT_EQ(Sent("FTUE_FUNNEL_10").size(), 1u);
    EXPECT_EQ(Sent("FTUE_FUNNEL_DETAILS").size(), 1u);
}

TEST_F(AppEventSessionTest, FunnelStepsAreTimedFromTheStepBefore) {
    Data().SetIsFirstPlayUser(true);
    Events().Init();
    Events().FtueFunnel(FtueFunnelAppEvent::APP_LAUNCHED);
    // Times are cut to whole seconds, not rounded: 2.5 gives "2", and the 1.5 below gives "1".
    Play(2.5);
    Events().FtueFunnel(FtueFunnelAppEvent::TITLE_DISPLAYED);
    Events().FtueFunnel(FtueFunnelAppEvent::TITLE_DISPLAYED);
    Play(1.5);
    Events().FTueFunnelMissionCleared(2);
    const std::vector<Json> milestones = Sent("FTUE_FUNNEL_10");
    ASSERT_EQ(milestones.size(), 3u);
    EXPECT_EQ(milestones[0]["TIME_ELAPSED_SINCE_LAST_STEP_IN_SECONDS"].AsString(), "0");
    EXPECT_EQ(milestones[1]["TIME_ELAPSED_SINCE_LAST_STEP_IN_SECONDS"].AsString(), "2");
    EXPECT_EQ(milestones[2]["STEP"].AsString(), "12-9. Mission 02 Cleared");
    EXPECT_EQ(milestones[2]["TIME_ELAPSED_SINCE_LAST_STEP_IN_SECONDS"].AsString(), "1")
        << "the repeated milestone does not move the time of the step before";

    // A lesson step whose step before was never reported counts from the start of the timelines; the two last
    // steps skip a value, and still follow each other.
    Events().SendTutorialFTUE(FtueType::FTUE_01);
    // The lesson funnel's launch is its own first step, not APP_LAUNCHED: 3.5 seconds give "3"
    // here, and 3.5 + 4.5 give "8" for the last lesson.
    Play(3.5);
    Events().SendTutorialFTUE(FtueType::FTUE_36);
    // The timeline counts in milliseconds. With no step 35 to start from, the elapsed time is
    // worked out as if that step had ended at -1, which gives recorded + 1.
    const int recorded = Velmora::Manager::Get<Velmora::ITimelineManager>()->GetEndTime("36. Mission 08 Cleared");
    Events().SendTutorialFTUE(FtueType::FTUE_40);
    Play(4.5);
    Events().SendTutorialFTUE(FtueType::FTUE_41);
    const std::vector<Json> lessons = Sent("FTUE_FUNNEL_DETAILS");
    ASSERT_EQ(lessons.size(), 4u);
    EXPECT_EQ(lessons[1]["TIME_ELAPSED_SINCE_LAUNCH_IN_SECONDS"].AsString(), "3");
    EXPECT_EQ(lessons[1]["TIME_ELAPSED_SINCE_LAST_STEP_IN_SECONDS"].AsString(), std::to_string((recorded + 1) / 1000));
    EXPECT_EQ(lessons[3]["STEP"].AsString(), "41. Mission 10 Cleared");
    EXPECT_EQ(lessons[3]["TIME_ELAPSED_SINCE_LAST_STEP_IN_SECONDS"].AsString(), "4");
    EXPECT_EQ(lessons[3]["TIME_ELAPSED_SINCE_LAUNCH_IN_SECONDS"].AsString(), "8");
}

// Four calls make two events: the first comes before its funnel has begun and the last repeats a
// step already sent.
TEST_F(AppEventSessionTest, ALaterStepOfAFunnelWaitsForItsFirst) {
    Events().Init();
    Events().SendTutorialCoin(CoinType::GoToShop);
    Events().SendTutorialCoin(CoinType::GetTheCoin);
    Events().SendTutorialCoin(CoinType::GoToShop);
    Events().SendTutorialCoin(CoinType::GoToShop);
    const std::vector<Json> steps = Sent("COIN_FUNNEL");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]["STEP"].AsString(), "01. Get the Coin");
    EXPECT_EQ(steps[1]["STEP"].AsString(), "02. Go to Shop");
}

TEST_F(AppEventSessionTest, TheSecondSessionIsReportedOnceFromAnEndThatReadsBack) {
    Events().Init();
    world.SendPause(true);
    world.SendPause(false);
    // 19 characters are a date and time down to the second. The unreadable text used below is just
    // as long, so it fails by its layout and not by its length.
    EXPECT_EQ(PlayerPrefsManager::GetString(AppEventManager::SESSION_OVER_KEY).size(), 19u);
    // Three hours and five seconds are reported as 3, in whole hours.
    services.Advance(3 * 3600 + 5);
    Events().CheckAndPublishSecondSession();
    // The second call finds the published mark left by the first and sends nothing.
    Events().CheckAndPublishSecondSession();
    const std::vector<Json> sent = Sent("SECOND_SESSION_STARTED");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["TIME_PASSED_SINCE_LEFT_IN_HOUR"].AsString(), "3");

    // Without removing the mark, the next check would stop before it read the stored end.
    PlayerPrefsManager::DeleteKey(AppEventManager::SESSION_OVER_PUBLISHED);
    PlayerPrefsManager::SetString(AppEventManager::SESSION_OVER_KEY, "28.12.2026 10:00:00");
    Events().CheckAndPublishSecondSession();
    EXPECT_EQ(Sent("SECOND_SESSION_STARTED").size(), 1u) << "an unreadable end sends nothing";
    // The mark is set even though nothing was sent, so an end that cannot be read is not tried
    // again.
    EXPECT_EQ(PlayerPrefsManager::GetInt(AppEventManager::SESSION_OVER_PUBLISHED), 1);
}

TEST_F(AppEventSessionTest, AttributionHearsOfTheTenthMissionAndTheFirstThirtyAreas) {
    // The values sit on both sides of each limit. Of the missions only 10 counts; of the areas 1
    // and 30 pass, while 0 and 31 do not.
    for (const int mission : {9, 10, 11}) Events().SendMissionClear10(mission);
    for (const int area : {0, 1, 30, 31}) Events().SendAreaUnlock(area);
    Events().SendSingularAdRevenue("Test", 0.25, "USD");

    ASSERT_EQ(Attributed("Tutorial_Complete").size(), 1u);
    EXPECT_EQ(Attributed("Tutorial_Complete")[0]["Action"].AsString(), "Mission 10");
    const std::vector<Json> areas = Attributed("sng_achievement_unlocked");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[1]["Area"].AsString(), "30");
    EXPECT_EQ(Attributed("ad_revenue")[0]["currency"].AsString(), "USD");
}

class PlaylogAppEventSessionTest : public AppEventSessionTest {
protected:
    static PlaylogManager& Playlogs() { return Global::PlaylogMgr(); }
    // Gives the text only if the folder holds exactly one file, so a second log file would fail
    // the tests as surely as a missing one.
    std::string LogText() const {
        const std::vector<FileInfo> files = Files::List(services.folders.data / "Playlog");
        return files.size() == 1 ? Files::ReadText(files[0].path) : "";
    }
};

TEST_F(PlaylogAppEventSessionTest, EachStretchOfPlayIsALineOfTheDaysFile) {
    Playlogs().OnAppPause(true);
    EXPECT_EQ(LogText(), "") << "nothing to measure before the saved data is loaded";

    Playlogs().Initialize();
    services.Advance(3600);
    // A pause closes a stretch of play and writes its line; the resume starts the next stretch,
    // which the quit closes.
    Playlogs().OnAppPause(true);
    Playlogs().OnAppPause(false);
    // 26 hours are written as "1.02:00:00", with the days before a dot. The line must still land
    // in the same file as the first, or LogText would return nothing.
    services.Advance(26 * 3600);
    Playlogs().OnAppQuit();

    const std::string text = LogText();
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF")) << "a new file starts with its byte-order mark";
    EXPECT_NE(text.find(" - PlayTime(01:00:00)\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" - PlayTime(1.02:00:00)\r\n"), std::string::npos) << text;
    const std::string name = Files::List(services.folders.data / "Playlog")[0].path.filename().string();
    EXPECT_TRUE(name.ends_with("_Corvanta.txt")) << name;
    // Eight characters stand before the suffix, the length of a date without separators.
    EXPECT_EQ(name.size(), 8 + std::string("_Corvanta.txt").size());

    // The list in memory keeps the newest five lines. After "0" to "5" the oldest left is "1", and
    // the two stretches above are gone from it too, though not from the file.
    for (int line = 0; line < 6; ++line) Playlog::Log(std::to_string(line));
    EXPECT_EQ(Playlog::logList().size(), 5u);
    EXPECT_NE(Playlog::logList().front().find("PlayTime(1)"), std::string::npos);
}

struct Spot {
    int x = 1;
    std::string name = "well";

    CODEC_FIELDS(x, name)
};

// One field for each kind of value the dump treats in its own way; the defaults are the values
// expected in the text below.
struct Visit {
    Spot at;
    std::vector<int> counts{3, 4};
    std::map<std::string, Spot> spots{{"a", {}}};
    // A null list leaves no line in the dump at all, while the null Spot after it is written as
    // "nowhere=null".
    std::shared_ptr<std::vector<int>> missing;
    std::shared_ptr<Spot> nowhere;
    bool seen = true;

    CODEC_FIELDS(at, counts, spots, missing, nowhere, seen)
};

TEST_F(PlaylogAppEventSessionTest, ContextsAreSetOutWithTheirTypes) {
    // Each context is set out in turn, and a null one is reported by its position, here 1. Lists
    // show a count; the array does not, and its elements are indented one level deeper.
    Playlog::WriteLog("x", {Visit{}, nullptr, 5, std::vector<std::string>{"a"}, std::array<Spot, 1>{}});
    const std::string dump =
        "Visit\n{\n"
        "    (Spot)at\n    {\n        (Int32)x=1\n        (String)name=well\n    }\n"
        "    (List`1)counts (Count:2)\n    {\n        (Int32)[0]=3\n        (Int32)[1]=4\n    }\n"
        "    (Dictionary`2)spots (Count:1)\n    {\n"
        "        (Spot)[a]\n        {\n            (Int32)x=1\n            (String)name=well\n"
        "        }\n    }\n"
        "    (Spot)nowhere=null\n"
        "    (Boolean)seen=True\n"
        "}\n"
        "parameter[1]이 null입니다\n"
        "Int32=5\n"
        "List`1 (Count:1)\n{\n    (String)[0]=a\n}\n"
        "Spot[]\n{\n"
        "        (Spot)[0]\n        {\n            (Int32)x=1\n            (String)name=well\n"
        "        }\n}\n";
    const std::string& line = Playlog::logList().back();
    // Cuts off the time at the front of the line, which the test does not fix.
    EXPECT_EQ(line.substr(line.find(" - ")), " - PlayTime(x),\"" + dump + "\"\r\n");
    EXPECT_TRUE(LogText().ends_with(line));
}

}  // namespace
