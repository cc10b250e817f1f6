/*
 * Plays whole runs of the game through driver scripts and reads the analytics they leave behind,
 * either from the event logs of the services or from the local backend's database. Events reach
 * the database through the client's queue, so those checks wait some seconds first. Together the
 * tests cover the launch funnel, delivery across a dead server and a restart, spells of play,
 * rewarded ads and the attribution heartbeat.
 */
#include "analytics/AppEventManager.h"
#include "analytics/UserEngagementEvent.h"
#include "app/Application.h"
#include "backend/Backend.h"
#include "core/AdPlacement.h"
#include "core/PlayerPrefsManager.h"
#include "platform/services/EventLog.h"
#include "scenes/Lobby.h"
#include "support/PlayTest.h"
#include "support/SentEvents.h"

namespace {

/// The analytics of whole runs of the game, as its services and the local backend hear them.
class LaunchAnalyticsTest : public PlayTest {
protected:
    // Opens the log afresh at each call, so it shows what the run has written up to that moment.
    std::vector<Json> Logged(std::string_view file) {
        return EventLog(Game().App().Services().Folders().Logs() / std::string(file)).Read();
    }

    /// The values of one key of the events of that name, in order.
    std::vector<std::string> Values(std::string_view file, std::string_view name, std::string_view key) {
        std::vector<std::string> values;
        for (const Json& parameters : ParametersOf(Logged(file), name)) values.push_back(parameters[key].AsString());
        return values;
    }

    /// The names of the events that reached the backend's analytics route.
    std::vector<std::string> Delivered() {
        // Each row holds a whole event as JSON text, of which only the name is taken. The order by
        // id is the order in which the rows were stored.
        std::vector<std::string> names;
        for (const Json& row : Game().App().LocalBackend()->Db().Query("SELECT event FROM analytics ORDER BY id")) {
            names.push_back(Json::Parse(row["event"].AsString())["ev_name"].AsString());
        }
        return names;
    }
};

TEST_F(LaunchAnalyticsTest, AFirstStartWritesTheLaunchFunnelInOrder) {
    Drive("lobby");
    EXPECT_EQ(Values("analytics.jsonl", "FTUE_FUNNEL_10", "STEP"),
              (std::vector<std::string>{"01. App Launched", "02. Title Screen is Disaplyed",
                                        "03. Game Start Button Touched", "03-1. Game Start Script Complete"}));
    // The lesson funnel may already have gone further by now, so only its first three steps are
    // fixed, unlike the exact list above.
    const std::vector<std::string> details = Values("analytics.jsonl", "FTUE_FUNNEL_DETAILS", "STEP");
    ASSERT_GE(details.size(), 3u);
    EXPECT_EQ(details[0], "01. App Launched");
    EXPECT_EQ(details[1], "02. Intro Cutscene");
    EXPECT_EQ(details[2], "03. Game Start Script Complete");
    EXPECT_EQ(Values("analytics.jsonl", "game_play_start", "entry_type"), std::vector<std::string>{"fresh_start"});

    // Our own back end hears of the installation, the session and the loading, once each.
    Drive("wait 2");
    const std::vector<std::string> delivered = Delivered();
    for (const char* name : {"registered", "session_start", "game_ready"}) {
        EXPECT_EQ(std::ranges::count(delivered, name), 1) << name;
    }
    // The four milestones above are forwarded to our own back end as well.
    EXPECT_GE(std::ranges::count(delivered, "FTUE_FUNNEL_10"), 4);
}

TEST_F(LaunchAnalyticsTest, TheQueueWaitsOutADeadServerAcrossARestart) {
    Drive("lobby");
    // Only the analytics route refuses, so the game itself can start again and reach the lobby.
    Game().Faults().byPath["/analytics/events"] = Fault::Refuse();
    const auto before = Delivered().size();
    Drive("wait 5\nrelaunch\nuntil scene == Lobby within 10\nwait 5");
    EXPECT_EQ(Delivered().size(), before) << "the server is still dead";

    Game().Faults().byPath.clear();
    Drive("wait 60");
    const std::vector<std::string> delivered = Delivered();
    // What was queued while the server was dead has outlived the relaunch and arrives now. The
    // counts below show that retrying neither loses the second session_start nor repeats
    // "registered".
    EXPECT_GT(delivered.size(), before);
    EXPECT_EQ(std::ranges::count(delivered, "registered"), 1);
    EXPECT_EQ(std::ranges::count(delivered, "session_start"), 2) << "one for each start, each once";
}

TEST_F(LaunchAnalyticsTest, SpellsOfPlayEndInIdlenessAndLongPauses) {
    Drive("lobby\nwait 301");
    EXPECT_EQ(Values("analytics.jsonl", "game_play_end", "exit_reason"), std::vector<std::string>{"timeout"});
    // The tap after the timeout starts a second spell. Skipping 299 seconds leaves it running;
    // skipping 300 ends it with "app_close" and starts a third. That makes three starts and two
    // ends.
    Drive("tap 640 360\nwait 1\nskip 299\nwait 1\nskip 300\nwait 1");
    EXPECT_EQ(Values("analytics.jsonl", "game_play_start", "entry_type"),
              (std::vector<std::string>{"fresh_start", "resume", "resume"}));
    EXPECT_EQ(Values("analytics.jsonl", "game_play_end", "exit_reason"),
              (std::vector<std::string>{"timeout", "app_close"}));
}

TEST_F(LaunchAnalyticsTest, ASpellOfPlayEndsWhereThePlayerLastWas) {
    Drive("lobby");
    const Handle<Lobby> lobby = Lobby::Registered();
    ASSERT_TRUE(lobby);
    // Visits another camp and comes back, so that a location kept from the first change would show
    // up as the wrong exit location.
    lobby->ChangeCamp(eCampType::SUB_CREATURE);
    Drive("wait 1");
    lobby->ChangeCamp(eCampType::MAIN);
    Drive("wait 1");
    EXPECT_EQ(UserEngagementEvent::ParameterLocation.Get(), "MAIN");
    Drive("wait 301");
    EXPECT_EQ(Values("analytics.jsonl", "game_play_end", "exit_location"), std::vector<std::string>{"MAIN"});
}

TEST_F(LaunchAnalyticsTest, ARewardedAdReportsWhereItWasWatched) {
    Drive("lobby");
    // Sets the mark of a watched ad beforehand, since the event reads it for its YES.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::IS_SHOW_REWARD_AD, 1);
    // With the lobby loaded, the creature counts this event carries can be had, so the call that
    // sends nothing in the dispatch tests goes through here.
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::CHANGE_QUEST);
    EXPECT_EQ(Values("analytics.jsonl", "REWARD_AD_WATCHING_COMPLETED_10", "PLACEMENT"),
              std::vector<std::string>{"Change Quest"});
    EXPECT_EQ(Values("analytics.jsonl", "REWARD_AD_WATCHING_COMPLETED_10", "DID_PLAYER_EVER_WATCH_REWARD_AD"),
              std::vector<std::string>{"YES"});
}

TEST_F(LaunchAnalyticsTest, TheAttributionHeartbeatKeepsOneSessionId) {
    Drive("lobby\nwait 250");
    const std::vector<std::string> pings = Values("attribution.jsonl", "ping", "session_id");
    ASSERT_GE(pings.size(), 10u);
    EXPECT_EQ(std::ranges::count(pings, pings.front()), static_cast<long>(pings.size()));
    // 36 characters are the length of a UUID written with its hyphens.
    EXPECT_EQ(pings.front().size(), 36u);
}

}  // namespace
