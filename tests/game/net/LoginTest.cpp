/*
 * Logs in and sends packets against a local backend, on a clock that the tests move, to check how
 * a token is fetched, shared, renewed and given up, and what becomes of requests that wait for
 * one. Faults set by path, or for all paths with `*`, make the trouble; the request list and the
 * database show what was really sent and stored. LogIn() and Ask() give an outcome as text, and
 * Await() does so for callbacks gathered in an Outcome. Clearing the token makes the next packet
 * wait for a new login.
 */
#include "core/PlayerPrefsManager.h"
#include "net/IRVManager.h"
#include "net/auth/AccessToken.h"
#include "net/packets/AuthPackets.h"
#include "rewards/support/UserCsManager.h"
#include "save/server/EventDataInfo.h"
#include "support/ServerTest.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"

namespace {

class LoginTest : public ServerTest {
protected:
    static AccessToken& Token() { return AccessToken::Instance(); }
    static bool IsNoticeUp() { return PopupManager::Instance().IsShow(E_Resource::PopupSystemNotice); }

    // The token goes into the JSON unescaped, so a `\\r\\n` written in C++ is a JSON escape here
    // and reaches the client as a real line break. The doubled braces are fmt's way to write
    // single ones.
    static Fault LoginGiving(std::string_view token) {
        return Fault::Answer(fmt::format(R"({{"result":{{"uid":7,"cs":1,"token":"{}"}}}})", token));
    }

    /// Replaces `Global` and its managers; the plain singletons live on.
    void Restart() {
        Global::Instance().Object().Destroy();
        // Lets the old object go before Instance() is asked for a new one.
        Step();
        Global::Instance();
        Step(3);
    }
};

TEST_F(LoginTest, TakesOverTheAccountAndWhatTheServerKnowsOfIt) {
    ASSERT_EQ(LogIn(), "ok");
    const int uid = Uid();
    EXPECT_GE(uid, 1);
    EXPECT_EQ(PlayerPrefsManager::GetInt("QXUID"), uid);
    EXPECT_EQ(RequestsTo("/v1/auth")[0].body, R"({"device":"android","device_id":"test-device","platform":"",)"
                                              R"("platform_id":"","ad_id":"","app_ver":")" +
                                                  GameConfig::DEV_VERSION() + R"("})");
    EXPECT_EQ(RequestsTo("/v1/version").size(), 1u);
    // The first login of a new account does not ask for the support list. The second one below
    // does, and brings the rewards added meanwhile.
    EXPECT_TRUE(RequestsTo("/v1/user/cs/list").empty());

    // There is one user in the database, so selecting from `users` gives each row the right uid.
    backend.Db().RunScript(R"(
        UPDATE users SET vip = 2;
        INSERT INTO subscriptions (uid, pay_cnt) SELECT uid, 3 FROM users;
        INSERT INTO periods (uid, reward_max_count) SELECT uid, 30 FROM users;
        INSERT INTO support_rewards (uid, message) SELECT uid, 'Sorry' FROM users;
        INSERT INTO vip_rewards (uid, r_cnt) SELECT uid, 5 FROM users;)");
    // Sets today apart from the first login: the install date below must stay that of the account,
    // while the server's time moves on.
    services.clock.Advance(TimeSpan::FromDays(3));
    ASSERT_EQ(LogIn(), "ok");

    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(Data().VIP(), 2);
    EXPECT_EQ(Data().InstallUtcTime(), "2025-01-15");
    EXPECT_NEAR(Data().GetServerUtcNow().ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds(), 2);
    EXPECT_EQ(Data().GetServerSubscriptionInfo().pay_cnt, 3);
    EXPECT_EQ(Data().GetServerPeriodInfo().reward_max_count, 30);
    EXPECT_EQ(Data().EventDataInfo().weather.status, 1);
    EXPECT_EQ(UserCsManager::Instance().listCsInfo->at(0).message, "Sorry");
    EXPECT_EQ(UserCsManager::Instance().vipInfo->at(0).r_cnt, 5);
    // Cuts off the scheme, `Bearer `, which is seven characters long, to search the log for the
    // token alone.
    EXPECT_FALSE(services.log.Contains(Token().Authorization().substr(7)));
}

TEST_F(LoginTest, RetriesOnlyWhenTheServerWasNotHeardFromAndAlwaysEnds) {
    struct Case {
        Fault fault;
        size_t attempts;
        double seconds;
    };
    // Three attempts have two pauses between them, 4 seconds in all. When nothing answers, each
    // attempt also waits 15 seconds before it is given up: 4 + 3 * 15 = 49. An answer or token
    // that cannot be read counts as not having heard from the server. An error code is an answer,
    // so it ends the login at once.
    for (const auto& [fault, attempts, seconds] : {Case{Fault::Refuse(), 3, 4},
                                                   {Fault::Hang(), 3, 49},
                                                   {Fault::Answer("<html>"), 3, 4},
                                                   {LoginGiving("no-dots"), 3, 4},
                                                   {LoginGiving("a.!!.c"), 3, 4},
                                                   {LoginGiving("a.e30.c\\r\\nX: y"), 3, 4},
                                                   {Fault::Code(1003), 1, 0}}) {
        faults.byPath["/v1/auth"] = fault;
        requests.clear();
        const TimeSpan start = services.clock.Monotonic();
        EXPECT_EQ(LogIn(), "failed");
        EXPECT_EQ(RequestsTo("/v1/auth").size(), attempts);
        EXPECT_NEAR((services.clock.Monotonic() - start).TotalSeconds(), seconds, 0.5);
        // Not the 7 that LoginGiving() sends: a login whose token is refused must not leave its
        // user id behind.
        EXPECT_EQ(Uid(), -1);
        EXPECT_FALSE(CoverManager::IsShowInHierarchy() || IsNoticeUp());
    }

    // Two refusals use up all but the last of the three attempts.
    faults.byPath["/v1/auth"] = Fault::Refuse().Times(2);
    EXPECT_EQ(LogIn(), "ok");
}

TEST_F(LoginTest, PacketsHeldAfterAnOfflineStartShareOneLoginAndCarryItsUserId) {
    faults.hasNetwork = false;
    Step();
    EXPECT_EQ(LogIn(), "failed");
    // An offline start leaves 0, unlike the -1 of a login that was tried and failed, and sends no
    // request.
    EXPECT_EQ(Uid(), 0);
    EXPECT_TRUE(RequestsTo("/v1/auth").empty());

    // Replacing the whole set also brings the network back, as `hasNetwork` returns to its
    // default.
    faults = {.byPath = {{"/v1/auth", Fault::Refuse().Times(1)}}};
    Outcome outcome;
    for (const char* copy : {"first", "second", "third"}) {
        Net().UserSave(copy, outcome.OnSuccess(), outcome.OnFail(), false);
    }
    Play(1);
    EXPECT_TRUE(IsNoticeUp());
    EXPECT_EQ(Await(outcome), "okokok");
    // One refused and one that worked, for three packets: they share the renewal instead of each
    // starting its own.
    EXPECT_EQ(RequestsTo("/v1/auth").size(), 2u);
    // `third` is what remains, so the held packets went out in the order they were made. They are
    // stored under the id that the login brought, not the 0 that held when they were made.
    EXPECT_EQ(backend.Db().QueryOne("SELECT content FROM saves WHERE uid = ?", {Uid()})->Get("content"), "third");
    Play(1);
    EXPECT_FALSE(IsNoticeUp());
}

TEST_F(LoginTest, ARenewalThatBringsNoTokenFailsItsPacketsAndEnds) {
    for (const auto& [fault, expected] : {std::pair{Fault::Refuse(), "BAD_CONNECTION"},
                                          {Fault::Code(1003), "INVALID_DEVICE"},
                                          {LoginGiving("undecodable"), "MALFORMED_RESPONSE"},
                                          {LoginGiving(""), "UNKNOWN"}}) {
        faults.byPath["/v1/auth"] = fault;
        EXPECT_EQ(Ask(&NetworkManager::UserCSList), expected);
    }

    // The start's login asks for the support list and the versions, which wait for one more login; that one brings
    // no token either, and ends them.
    requests.clear();
    // The last fault of the loop, an empty token, is still in place. The login itself passes with
    // it; only the packets that follow find that they have none to use.
    EXPECT_EQ(LogIn(), "ok");
    Play(60);
    EXPECT_EQ(RequestsTo("/v1/auth").size(), 2u);
    EXPECT_TRUE(RequestsTo("/v1/user/cs/list").empty() && RequestsTo("/v1/version").empty());

    faults = {};
    // The failed renewals have left nothing under way, so a new packet can start a login of its
    // own.
    EXPECT_EQ(Ask(&NetworkManager::UserCSList), "ok");
}

TEST_F(LoginTest, ATokenAgesWithTheRunAndNotWithTheDate) {
    backend.SetConfig("token_lifetime", 3600);
    ASSERT_EQ(LogIn(), "ok");
    // Moves only the date, by years. The token must not expire from that.
    services.clock.SetUtcNow(DateTime(2030, 1, 1));
    services.Advance(3599);
    EXPECT_EQ(Ask(&NetworkManager::UserCSList), "ok");
    EXPECT_EQ(RequestsTo("/v1/auth").size(), 1u);

    // 3599 + 2 = 3601 seconds of running time, just past the lifetime of 3600.
    services.Advance(2);
    EXPECT_TRUE(Token().IsExpire());
    EXPECT_EQ(Ask(&NetworkManager::UserCSList), "ok");
    EXPECT_EQ(RequestsTo("/v1/auth").size(), 2u);
}

TEST_F(LoginTest, ARequestFromBeforeARestartGoesOutAndOnlyItsCallbackDies) {
    for (const bool isHeld : {false, true}) {
        ASSERT_EQ(LogIn(), "ok");
        if (isHeld) Token().Clear();
        // Delays whichever request goes out next: the save itself when it is sent, or the login it
        // waits for when it is held. Either way the restart falls while the answer is pending.
        faults.byPath["*"] = Fault::Delay(1).Times(1);
        Outcome outcome;
        Net().UserSave(isHeld ? "held" : "sent", outcome.OnSuccess(), outcome.OnFail(), true);
        Restart();
        Play(2);

        ASSERT_EQ(LogIn(), "ok");
        EXPECT_EQ(backend.Db().QueryOne("SELECT content FROM saves")->Get("content"), isHeld ? "held" : "sent");
        EXPECT_EQ(outcome.calls, "");
        EXPECT_FALSE(CoverManager::IsShowInHierarchy());
        Token().Clear();
        // Shows that the renewal begun before the restart has ended and does not block the packets
        // of the new game.
        EXPECT_EQ(Ask(&NetworkManager::UserCSList), "ok");
    }
}

// A request is its account's. A transfer key taken up while a request waits for a new token moves the device to
// another account: neither the renewal's login nor, after a restart, the next game's spends the first one's coupon.
TEST_F(LoginTest, ARequestHeldForANewTokenIsNotSpentByAnAccountTakenOverMeanwhile) {
    backend.Db().RunScript(R"(INSERT INTO coupons VALUES ('WELCOME1', '[{"r_cnt":50}]'))");
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "across a restart" : "within a game");
        backend.Db().RunScript("DELETE FROM coupon_uses");
        ASSERT_EQ(LogIn(), "ok");
        const int owner = Uid();
        Outcome key;
        // The key itself is kept as the outcome, so it both ends the wait and can be handed to
        // AuthCheck() later.
        Net().AuthKey({key, [&](const AuthKeyRes& answer) { key.calls = answer.key; }}, key.OnFail());
        ASSERT_FALSE(Await(key).empty());
        // Each pass needs a device without an account. The first pass moves `second-device` to the
        // owner, so using it again would log in as the owner and not as somebody else.
        services.device.id = restarts ? "third-device" : "second-device";
        ASSERT_EQ(LogIn(), "ok");
        ASSERT_NE(Uid(), owner);

        // The order in time is the point of the test. The transfer leaves with the good token and
        // is answered after 1 second. The token is cleared only then, so the coupon has to wait
        // for a login that takes 2 seconds, and the account changes in between.
        faults.byPath["/v1/auth/check"] = Fault::Delay(1).Times(1);
        Outcome transfer;
        Net().AuthCheck(key.calls, {transfer, [&](const AuthCheckRes&) { transfer.calls = "ok"; }}, transfer.OnFail());
        Token().Clear();
        faults.byPath["/v1/auth"] = Fault::Delay(2).Times(1);
        Outcome coupon;
        Net().EventCoupon("WELCOME1", "", coupon.OnSuccess(), coupon.OnFail());
        ASSERT_EQ(Await(transfer), "ok");
        if (restarts) {
            Restart();
            ASSERT_EQ(LogIn(), "ok");
        }
        Play(3);

        EXPECT_EQ(Uid(), owner);
        // Counts the uses by any account, so it also covers the one that sent the coupon.
        EXPECT_EQ(backend.Db().QueryOne("SELECT count(*) AS n FROM coupon_uses")->Get("n").AsInt(), 0);
        // In the game that sent it, the coupon's caller hears that it went nowhere.
        EXPECT_EQ(coupon.calls, restarts ? "" : "EXPIRED_TOKEN");
    }
}

TEST_F(LoginTest, ReachabilityReportsEachChangeOnce) {
    Owner listener;
    std::vector<NetStatus> heard;
    int refreshes = 0;
    Global::IRVMgr().AddNetworkStatusChangeObserver({listener, [&](NetStatus status) { heard.push_back(status); }});
    Net().RefreshConnect({listener, [&] { ++refreshes; }});
    EXPECT_TRUE(Net().IsNetworkOn());

    faults.byPath["*"] = Fault::Refuse();
    // Long enough for the connection to be checked again and again, while the log must show the
    // error once.
    Play(40);
    EXPECT_EQ(services.log.Count("netStatusChanged() / error  = Connection refused"), 1);
    faults.byPath["*"] = Fault::Answer("Welcome to our hotel");
    Play(5);
    EXPECT_FALSE(Net().IsNetworkOn());
    faults.hasNetwork = false;
    // Without this step the network would be back before the game had noticed that it was gone,
    // and `Offline` would not be heard.
    Step();
    faults = {};
    Play(40);

    using enum NetStatus;
    // The start was already verified before the listener was added, so only changes are heard.
    // Coming back takes two of them, first pending and then verified, which makes five, with one
    // refresh for each.
    EXPECT_EQ(heard, (std::vector{Error, Mismatch, Offline, PendingVerification, NetVerified}));
    EXPECT_EQ(refreshes, 5);
}

}  // namespace
