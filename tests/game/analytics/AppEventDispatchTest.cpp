/*
 * Sends events through the app-event classes and then reads what arrived in three places: the
 * recorded analytics service, the queue of the game's own analytics client, and the recorded crash
 * reporter. The main fixture starts a new player with the senders initialised, and its helpers
 * search those recorders, so a test sends first and looks afterwards. An event picks up common
 * player parameters on its way out, which is why tests find keys they never set. The blacklist
 * test uses another fixture because its rows must be in the design data before it is loaded, and
 * the last two tests need no game at all.
 */
#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/FeatureAppEvents.h"
#include "analytics/PersistentManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "core/AdPlacement.h"
#include "core/config/GameConfig.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "platform/services/StoreProduct.h"
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"
#include "save/player/SUserData.h"
#include "support/NewPlayerTest.h"
#include "support/SentEvents.h"

namespace {

/// Keeps a key that only some sends set.
struct KeptTestEvent : AppEvent<KeptTestEvent> {
    // The event goes out under this name, so the tests look it up by this text after
    // MakeAndFlushEvent.
    static constexpr char APPEVENT_NAME[] = "QUEST_CLEARED_10";

    // Takes the argument given to MakeAndFlushEvent. EXTRA is set on true but not removed on
    // false, so a later send with false shows whether the object still holds the key.
    void Fill(bool withExtra) {
        Set("QUEST_ID", 3);
        if (withExtra) Set("EXTRA", "x");
    }
};

class AppEventDispatchTest : public NewPlayerTest {
protected:
    // The persistent manager's object, the analytics wrapper and Firebase are set up before Init,
    // and the steps before and after give the scene time to run. A test body therefore starts with
    // the senders ready.
    AppEventDispatchTest() {
        Step(2);
        SceneObject::Create("PersistentManager").AddComponent<PersistentManager>();
        VelmoraAnalyticsManagerWrapper::Instance().InitializeLoadConfig();
        FirebaseWrapper::Initialize();
        AppEventManager::Instance().Init();
        Step(2);
    }

    /// The last event of that name that the analytics service took, or null.
    std::optional<Json> Analytics(std::string_view name) const {
        const std::vector<Json> found = ParametersOf(services.local->analytics.Events(), name);
        if (found.empty()) return std::nullopt;
        return found.back();
    }

    // The crash reporter's recorder holds "key" and "error" records side by side. This keeps the
    // names of the keys alone, in the order they were written and with repeats, and drops their
    // values.
    std::vector<std::string> CrashKeys() const {
        std::vector<std::string> keys;
        for (const Json& event : services.local->crashReporter.Events()) {
            if (event["name"].AsString() == "key") keys.push_back(event["parameters"]["key"].AsString());
        }
        return keys;
    }
};

// Four sends separate the legs: a name that is forwarded, a longer name that is forwarded too, the
// first name in lower case, which is not, and an error event that also goes to the crash reporter.
// The forwarding match is thus case-sensitive.
TEST_F(AppEventDispatchTest, EachEventReachesItsLegs) {
    AppEventBase accepted;
    accepted.Set("COUNT", 2);
    accepted.SendAppEvent("DAILY_PLAYER_STATUS_10");
    AppEventBase bySubstring;
    bySubstring.SendAppEvent("FIRST_SESSION_TIME_FUNNEL_5_MIN_10");
    AppEventBase otherCase;
    otherCase.SendAppEvent("daily_player_status_10");
    AppEventBase error;
    // Asks for the crash-reporter leg; the key and report checks at the end of this test rest on
    // it.
    error.SetLogFirebaseException(true);
    error.Set("COUNT_OF_INFINITE_OBJECTS_SPAWN", 4);
    error.SendAppEvent("ERROR_INFINITE_COOLDOWN_3");

    const std::optional<Json> status = Analytics("DAILY_PLAYER_STATUS_10");
    ASSERT_TRUE(status);
    EXPECT_EQ((*status)["COUNT"].AsString(), "2") << "the analytics service takes texts";
    EXPECT_EQ((*status)["DEVICE_PLATFORM"].AsString(), "Test") << "the test machine's own system, not a phone's";
    EXPECT_EQ((*status)["DID_PLAYER_EVER_PAY"].AsString(), "NO");
    // Being forwarded and reaching the analytics service are decided apart: this event arrives
    // here, yet must be missing from the forwarded names below.
    EXPECT_TRUE(Analytics("ERROR_INFINITE_COOLDOWN_3"));

    const std::vector<std::string> forwarded = Forwarded();
    EXPECT_NE(std::ranges::find(forwarded, "DAILY_PLAYER_STATUS_10"), forwarded.end());
    EXPECT_NE(std::ranges::find(forwarded, "FIRST_SESSION_TIME_FUNNEL_5_MIN_10"), forwarded.end());
    EXPECT_EQ(std::ranges::find(forwarded, "daily_player_status_10"), forwarded.end());
    EXPECT_EQ(std::ranges::find(forwarded, "ERROR_INFINITE_COOLDOWN_3"), forwarded.end());

    const std::vector<std::string> keys = CrashKeys();
    // A crash key is the event name, an underscore and the parameter name, so keys of different
    // events do not collide on a shared name such as COUNT.
    EXPECT_NE(std::ranges::find(keys, "ERROR_INFINITE_COOLDOWN_3_COUNT_OF_INFINITE_OBJECTS_SPAWN"), keys.end());
    // The test never set PLAYER_QX_ID; the send itself added it, and the crash reporter gets such
    // common parameters as well.
    EXPECT_NE(std::ranges::find(keys, "ERROR_INFINITE_COOLDOWN_3_PLAYER_QX_ID"), keys.end());
    // The error record follows the keys that belong to it, so it is the last one in the recorder.
    const Json report = services.local->crashReporter.Events().back();
    EXPECT_EQ(report["name"].AsString(), "error");
    EXPECT_TRUE(report["parameters"]["stackTrace"].AsString().starts_with(
        "Non-fatal Exception: java.lang.Exception: AppEventException : ERROR_INFINITE_COOLDOWN_3"));
}

TEST_F(AppEventDispatchTest, ForwardedParametersKeepTheirKind) {
    AppEventBase event;
    event.Set("FLAG", true);
    // 1 << 40 is 1099511627776, too big for 32 bits. The 64-bit value is forwarded as text, while
    // the int below stays a number.
    event.Set("BIG", std::int64_t{1} << 40);
    event.Set("WHOLE", 5);
    // Forwarded with six decimals: 0.1234567 becomes 0.123457. The check compares doubles exactly,
    // so a float merely widened to double would fail it.
    event.Set("FRACTION", 0.1234567f);
    // A parameter of this name does not supply the forwarded value. The 9 is replaced by the
    // send's own value to sum, which is 0 as SendAppEvent gets none here.
    event.Set("VALUETOSUM", 9);
    event.SendAppEvent("DAILY_PLAYER_STATUS_10");

    const auto& params = *AnalyticsClient().Queue().back().EventParams;
    // Returns a copy of the parameter. The key must be in the list, since the found iterator is
    // dereferenced without a look at the end.
    const auto find = [&](std::string_view key) {
        return *std::ranges::find(params, key, &Velmora::Analytics::EventParam::Key);
    };
    EXPECT_EQ(find("FLAG").StringValue, "True");
    EXPECT_EQ(find("BIG").StringValue, "1099511627776");
    EXPECT_EQ(find("WHOLE").NumericValue, 5);
    EXPECT_EQ(find("FRACTION").NumericValue, 0.123457);
    EXPECT_EQ(find("VALUETOSUM").NumericValue, 0) << "no value to sum was given";
}

// One absent value, three outcomes: empty text at the analytics service, the word "Null" in the
// forwarded copy, and an error while the crash keys are being written, which the send catches and
// reports.
TEST_F(AppEventDispatchTest, AnAbsentValueIsBlankForTheServiceAndCostsOnlyTheCrashReport) {
    AppEventBase event;
    event.SetLogFirebaseException(true);
    event.Set("COUNT", 1);
    event.Set("MISSING", AppEventValue());
    event.SendAppEvent("DAILY_PLAYER_STATUS_10");

    const std::optional<Json> sent = Analytics("DAILY_PLAYER_STATUS_10");
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["MISSING"].AsString(), "");
    const auto& params = *AnalyticsClient().Queue().back().EventParams;
    EXPECT_EQ(std::ranges::find(params, "MISSING", &Velmora::Analytics::EventParam::Key)->StringValue, "Null");
    const std::vector<std::string> keys = CrashKeys();
    // COUNT was written before the absent value stopped the loop, so the crash reporter keeps a
    // partial set of keys for this event.
    EXPECT_NE(std::ranges::find(keys, "DAILY_PLAYER_STATUS_10_COUNT"), keys.end());
    EXPECT_EQ(std::ranges::find(keys, "DAILY_PLAYER_STATUS_10_MISSING"), keys.end());
    EXPECT_NE(std::ranges::find(keys, "AppEventBase.SendAppEvent Exception eventName"), keys.end());
    const Json report = services.local->crashReporter.Events().back();
    EXPECT_EQ(report["name"].AsString(), "error");
    EXPECT_FALSE(report["parameters"]["stackTrace"].AsString().starts_with("Non-fatal Exception"))
        << "the failure is reported, not the event";
}

TEST_F(AppEventDispatchTest, OurOwnBackEndHearsOfMoneyUnderItsFixedNames) {
    VelmoraAnalyticsManagerWrapper& wrapper = VelmoraAnalyticsManagerWrapper::Instance();
    wrapper.LogCurrencySpend(CurrencyData::Diamond, AppEventLogConst::Egg, 5);
    wrapper.LogCurrencySpend(CurrencyData::Coin, AppEventLogConst::Egg, 5);
    wrapper.LogCurrencyEarned(CurrencyData::Pearl, AppEventLogConst::SellObject, 2);
    wrapper.LogPurchaseFailedEvent({.id = "pack", .storeSpecificId = "store.pack", .isoCurrencyCode = "USD"}, "Busy");

    const auto& queue = AnalyticsClient().Queue();
    // Starting the game may already have queued events, so the test looks at the last four only.
    // The size check also keeps end() - 4 inside the queue.
    ASSERT_GE(queue.size(), 4u);
    std::vector<std::string> names;
    for (auto record = queue.end() - 4; record != queue.end(); ++record) names.push_back(record->EventData.EventName);
    // Diamond counts as hard currency, Coin and Pearl as soft.
    EXPECT_EQ(names, (std::vector<std::string>{"hard_currency_spent", "soft_currency_spent", "soft_currency_earned",
                                               "purchase_failed"}));
    // Fourth from the end is the first call above, the Diamond spend. The checks go by position,
    // so the order of the parameters is part of what is fixed here.
    const auto& spent = *queue[queue.size() - 4].EventParams;
    ASSERT_EQ(spent.size(), 4u);
    EXPECT_EQ(spent[0].StringValue, "Diamond");
    EXPECT_EQ(spent[1].Key, "purpose");
    EXPECT_EQ(spent[3].NumericValue, Data().CurUserData()->Missionlevel) << "the level is the mission level";
    const auto& failed = *queue.back().EventParams;
    ASSERT_EQ(failed.size(), 5u);
    EXPECT_EQ(failed[0].StringValue, "Busy") << "the reason comes first";
    // The product is named by its id, not by its store id "store.pack".
    EXPECT_EQ(failed[4].StringValue, "pack");
}

// Analytics returns the newest send, whose Fill did not set EXTRA. The "x" is left from the first
// send: parameters outlive a send, so an event that must start empty needs a new object.
TEST_F(AppEventDispatchTest, AKeptObjectResendsTheKeysOfEarlierSends) {
    KeptTestEvent event;
    event.MakeAndFlushEvent(true);
    event.MakeAndFlushEvent(false);
    EXPECT_EQ((*Analytics("QUEST_CLEARED_10"))["EXTRA"].AsString(), "x");
}

TEST_F(AppEventDispatchTest, GatedEventsWaitForTheSocialPlatform) {
    services.local->social.SetInitialized(false);
    KeptTestEvent().MakeAndFlushEvent(false);
    EXPECT_FALSE(Analytics("QUEST_CLEARED_10"));
}

// Runs SetParam for each parameter type into one map, with the player's data set to its emptiest,
// and checks the text that stands in for each missing value.
TEST_F(AppEventDispatchTest, ThePlayerValuesFallBackBeforeThereIsAnythingToTell) {
    GameConfig::QX_UID = 0;
    // An install time of 0 reads as zero days since install and as the first day of year 1, hence
    // "00010101".
    Data().CurUserData()->SetNewmembertime(0);
    // The level is the mission now being played, so the last one cleared is one less: 1 gives
    // MISSION_NUMBER 1 and PLAYER_LAST_MISSION_CLEARED 0.
    Data().CurUserData()->SetMissionlevel(1);
    AppEventBase::Parameters params;
    for (const AppEvtParamType type : EnumValues<AppEvtParamType>()) AppEvtParameters::SetParam(params, type);
    // Looks in the map anew at each call, so the checks after the second round of SetParam see the
    // new values. A type that failed to set its key would make at() throw.
    const auto text = [&](const char* key) { return AppEventBase::Text(params.at(key)); };
    EXPECT_EQ(text("PLAYER_QX_ID"), "N/A");
    EXPECT_EQ(text("PLAYER_DAYS_SINCE_INSTALL"), "0");
    EXPECT_EQ(text("PLAYER_DATE_OF_INSTALL"), "00010101");
    EXPECT_EQ(text("PLAYER_LAST_MISSION_CLEARED"), "0");
    EXPECT_EQ(text("MISSION_NUMBER"), "1");
    EXPECT_EQ(text("IS_FIRST_TIME_PURCHASE"), "YES");
    EXPECT_EQ(text("PLAYER_TOTAL_PURCHASE_COUNT"), "0");
    EXPECT_EQ(text("PLAYER_DAYS_SINCE_LAST_PURCHASE"), "-1");

    GameConfig::QX_UID = 12345;
    // Text that is no number gives the same -1 as no purchase at all; only the log line tells the
    // two apart.
    services.local->preferences.SetString("DAYS_LAST_PURCHASE", "abc");
    // The map already holds "N/A" under this key, so SetParam has to overwrite and not merely
    // insert.
    AppEvtParameters::SetParam(params, AppEvtParamType::PLAYER_QX_ID);
    AppEvtParameters::SetParam(params, AppEvtParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE);
    EXPECT_EQ(text("PLAYER_QX_ID"), "12345");
    EXPECT_EQ(text("PLAYER_DAYS_SINCE_LAST_PURCHASE"), "-1");
    EXPECT_TRUE(services.log.Contains("GetDaysSinceLastPurchase() => long.TryParse Failed!"));
}

TEST_F(AppEventDispatchTest, AnErrorInsideASenderNeverReachesItsCaller) {
    // Without a board, the creature counts that these carry cannot be had.
    EXPECT_NO_THROW(AppEventManager::Instance().SendEngagementGameStart("fresh_start"));
    EXPECT_NO_THROW(AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::CHANGE_QUEST));
    EXPECT_NO_THROW(AppEventManager::Instance().SendCCEnterAppEvent());
    EXPECT_NO_THROW(AppEventManager::Instance().SendGachaEventOpen());
    EXPECT_NO_THROW(AppEventManager::Instance().SendChestNotice());
    EXPECT_NO_THROW(AppEventManager::Instance().SendMailClickMailButton());
    EXPECT_NO_THROW(AppEventManager::Instance().SendFresh<PetitEarnedReward>(1));
    EXPECT_NO_THROW(LumoraCollectionAppEvent::LogEnter("icon", 1));
    // Without a saved event, the event camp's counters cannot be had.
    EXPECT_NO_THROW(AppEventManager::Instance().EventAreaUnlocked(3, "Quest", 0, 0, 1, 2));
    for (const char* name :
         {"game_play_start", "CC_ENTERED_CREATURECAMP_10", "GATCHA_EVENT_OPEN", "ChestEvent_Teaser_Show",
          "Tap_post_button", "PETIT_EARNED_REWARD", "EVENT_AREA_UNLOCKED_10"}) {
        // An event whose parameters fail is not sent in part: none of these names reaches the
        // service.
        EXPECT_FALSE(Analytics(name)) << name;
    }
    // The caught error is not lost, as it ends up as a crash report.
    EXPECT_EQ(services.local->crashReporter.Events().back()["name"].AsString(), "error");
}

class BlacklistAppEventDispatchTest : public DesignDataTest {};

TEST_F(BlacklistAppEventDispatchTest, AListedPlayerSendsNothingAnywhere) {
    // The row has to be in place before LoadDesignData, and its uid has to equal the QX_UID set
    // below for the player to count as listed.
    rows.base.listBlackListSpec = {{.id = 1, .uid = 77}};
    LoadDesignData();
    FirebaseWrapper::Initialize();
    GameConfig::QX_UID = 77;
    AppEventBase event;
    event.SetLogFirebaseException(true);
    event.SendAppEvent("ERROR_INFINITE_COOLDOWN_3");
    // The send stops before the common parameters are added, so the event object itself stays
    // empty too.
    EXPECT_TRUE(event.Params().empty());
    EXPECT_TRUE(services.local->analytics.Events().empty());
    EXPECT_TRUE(services.local->crashReporter.Events().empty());
}

TEST(ExceptionAppEventDispatchTest, ItsTraceNamesTheReportAboveTheCalls) {
    EXPECT_EQ(
        AppEventException("Report").StackTrace(),
        "Non-fatal Exception: java.lang.Exception: AppEventException : Report\n       at AppEventException.Report()\n");
    // A trace passed in is appended directly after the exception's own line, which already ends in
    // a line break.
    EXPECT_TRUE(AppEventException("Report", "at Caller()").StackTrace().ends_with("Report()\nat Caller()"));
}

// The platform comes from the system's description, whatever version follows: "iPhone OS 17.2"
// gives "iOS", and an empty description gives "Unknown".
TEST(DevicePlatformTest, NamesTheSystemTheGameRunsOn) {
    const std::pair<std::string_view, std::string_view> systems[] = {
        {"Android OS 9 / API-28 (PPR1.180610.011)", "Android"},
        {"iPhone OS 17.2", "iOS"},
        {"Linux 6.1.0-18-amd64", "Linux"},
        {"", "Unknown"},
    };
    for (const auto& [system, platform] : systems) EXPECT_EQ(AppEventUtil::PlatformOf(system), platform) << system;
}

}  // namespace
