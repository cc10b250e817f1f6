#include <gmock/gmock.h>

#include "net/auth/AccessToken.h"
#include "net/packets/AuthPackets.h"
#include "rewards/support/EventCouponManager.h"
#include "rewards/support/SupportStore.h"
#include "rewards/support/UserCsManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "support/ServerTest.h"
#include "ui/popups/CoverManager.h"

namespace {

class NetworkManagerTest : public ServerTest {
protected:
    void SetUp() override { ASSERT_EQ(LogIn(), "ok"); }

    std::string NewKey() {
        Outcome key;
        Net().AuthKey({key, [&](const AuthKeyRes& answer) { key.calls = answer.key; }}, key.OnFail());
        return Await(key);
    }

    std::string Redeem(const std::string& key) {
        Outcome outcome;
        Net().AuthCheck(key, {outcome, [&](const AuthCheckRes&) { outcome.calls += "ok"; }}, outcome.OnFail());
        return Await(outcome);
    }
};

TEST_F(NetworkManagerTest, EveryKindOfAnswerEndsInOneCallbackAndReleasesTheCover) {
    const std::pair<Fault, std::string> cases[] = {
        {Fault::Refuse(), "BAD_CONNECTION"},
        {Fault::Abort(), "BAD_CONNECTION"},
        {Fault::Delay(61), "BAD_CONNECTION"},
        {Fault::Answer(""), "MALFORMED_RESPONSE"},
        {Fault::Answer("<html>"), "MALFORMED_RESPONSE"},
        {Fault::Answer("null"), "MALFORMED_RESPONSE"},
        {Fault::Answer(R"({"error":"no"})"), "MALFORMED_RESPONSE"},
        {Fault::Answer(R"({"message":"Bad gateway"})", 502), "MALFORMED_RESPONSE"},
        {Fault::Answer(R"({"error":500})", 500), "SERVER_ERROR"},
        {Fault::Code(1002), "EXPIRED_TOKEN"},
        {Fault::Code(2000), "UNKNOWN"},
        {Fault::Code(-1), "ok"},
        {Fault::Delay(59), "ok"},
    };
    for (const auto& [fault, expected] : cases) {
        faults.byPath["/v1/save"] = fault;
        Outcome outcome;
        Net().UserSave("copy", outcome.OnSuccess(), outcome.OnFail(), true);
        EXPECT_TRUE(CoverManager::IsShowInHierarchy());
        EXPECT_EQ(Await(outcome), expected);
        EXPECT_FALSE(CoverManager::IsShowInHierarchy());
    }
    EXPECT_EQ(RequestsTo("/v1/save")[0].url, GameConfig::CLOUD_SERVER_URL() + "/save");
    EXPECT_EQ(RequestsTo("/v1/auth").size(), 1u);
}

TEST_F(NetworkManagerTest, AnswersThatOvertakeEachOtherReachTheirOwnCallers) {
    backend.Db().RunScript("INSERT INTO mails VALUES (1, NULL, '{}', 0), (2, NULL, '{}', 0)");
    Net().MailEarnReward(1);
    Step();
    Owner asker;
    std::vector<std::pair<int, bool>> heard;
    faults.byPath["/v1/mails/state"] = Fault::Delay(1).Times(1);
    for (const int mail : {1, 2}) {
        Net().MailCheckReward(mail, {asker, [&, mail](bool isTaken) { heard.emplace_back(mail, isTaken); }}, {});
    }
    Play(2);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{2, false}, {1, true}}));
}

// Only a readable "not claimed" may lead to a payout: an error, or an answer without the state, is a failure.
TEST_F(NetworkManagerTest, AMailStateIsReadOnlyFromAnAnswerThatHasIt) {
    backend.Db().RunScript("INSERT INTO mails VALUES (1, NULL, '{}', 0), (2, 99, '{}', 0)");
    const std::pair<std::optional<Fault>, std::string> cases[] = {
        {std::nullopt, "free"},
        {Fault::Answer(R"({"data":{"is_read":1}})"), "claimed"},
        {Fault::Answer(R"({"error":1001})"), "INVALID_PARAMETER"},
        {Fault::Answer(R"({"error":7})"), "UNKNOWN"},
        {Fault::Answer("{}"), "MALFORMED_RESPONSE"},
        {Fault::Answer(R"({"data":null})"), "MALFORMED_RESPONSE"},
    };
    for (const auto& [fault, expected] : cases) {
        if (fault) faults.byPath["/v1/mails/state"] = *fault;
        Outcome outcome;
        Net().MailCheckReward(1, {outcome, [&](bool isTaken) { outcome.calls = isTaken ? "claimed" : "free"; }},
                              outcome.OnFail());
        EXPECT_EQ(Await(outcome), expected);
    }
    faults.byPath.clear();

    // The backend answers only for the player's own mails, and takes only a list of ids.
    for (const int mail : {2, 3}) {
        Outcome outcome;
        Net().MailCheckReward(mail, {outcome, [&](bool) { outcome.calls = "answered"; }}, outcome.OnFail());
        EXPECT_EQ(Await(outcome), "INVALID_PARAMETER") << mail;
    }
    Net().MailEarnReward(2);
    Step(3);
    EXPECT_FALSE(backend.Db().QueryOne("SELECT * FROM mails_read WHERE mail_id = 2"));
}

TEST_F(NetworkManagerTest, TheMailListLooksTheCountryUpUntilItIsKnown) {
    constexpr char Lookup[] = "/api/country/iso-code";
    faults.byPath[Lookup] = Fault::Refuse().Times(1);
    for (const char* country : {"", "US", "US"}) {
        Net().MailList(40, std::vector{3, 5});
        Step(3);
        const Json sent = Json::Parse(RequestsTo("/v1/mails/list").back().body);
        EXPECT_EQ(sent["country"], country);
        EXPECT_EQ(sent["owned_mail_ids"], "3,5");
    }
    ASSERT_EQ(RequestsTo(Lookup).size(), 2u);
    EXPECT_EQ(RequestsTo(Lookup)[0].body + RequestsTo(Lookup)[0].Header("Authorization"), "");

    // With no mailbox to keep it in, the code found still goes with the list.
    Data().SetCurMailData(nullptr);
    Net().MailList(40, std::vector<int>{});
    Step(3);
    EXPECT_EQ(RequestsTo(Lookup).size(), 3u);
    EXPECT_EQ(Json::Parse(RequestsTo("/v1/mails/list").back().body)["country"], "US");
}

TEST_F(NetworkManagerTest, TheBackendListsOnlyMailsThatAreNewAndCurrent) {
    backend.Db().RunScript(R"(
        INSERT INTO mails VALUES (1, NULL, '{}', 0), (2, NULL, '{}', 0), (3, 99, '{}', 0), (4, NULL, '{}', 1),
            (5, NULL, '{"delivery_end_at":1000}', 0), (6, NULL, '{"mail_type":101,"filters":[{"rule_type":102}]}', 0))");
    Json lists;
    faults.byPath["/v1/mails/list"] = Fault::Tamper([&](auto& answer) { lists = Json::Parse(answer.body)["data"]; });
    Net().MailList(0, std::vector{2});
    Step(3);

    ASSERT_EQ(lists["mails"].Elements().size(), 1u);
    EXPECT_EQ(lists["mails"].Elements()[0]["id"], 1);
    EXPECT_EQ(lists["triggered_mails"].Elements().at(0)["filters"].Elements().size(), 1u);
    EXPECT_EQ(lists["suspended_mails"].Dump(), "[4]");
}

TEST_F(NetworkManagerTest, ATransferKeyMovesADeviceToItsAccountOnceAndInTime) {
    const int owner = Uid();
    const std::string stale = NewKey();
    services.Advance(3600);
    EXPECT_EQ(Redeem(stale), "INVALID_AUTH_CHECK_KEY");
    const std::string key = NewKey();

    services.device.id = "another-device";
    ASSERT_EQ(LogIn(), "ok");
    EXPECT_EQ(Redeem("' OR 1=1 --"), "INVALID_AUTH_CHECK_KEY");
    EXPECT_NE(Uid(), owner);
    EXPECT_EQ(Redeem(Text::ToLower(key)), "ok");
    EXPECT_EQ(Uid(), owner);
    EXPECT_EQ(Redeem(key), "INVALID_AUTH_CHECK_KEY");

    ASSERT_EQ(LogIn(), "ok");
    EXPECT_EQ(Uid(), owner);
    EXPECT_EQ(Ask(&NetworkManager::AuthSync), "ok");
}

TEST_F(NetworkManagerTest, DailyRewardsAreGrantedOnlyWhenDue) {
    const std::string NoneDue = "ALL_SUBSCRIPTION_REWARDS_ALREADY_CLAIMED";
    EXPECT_EQ(Ask(&NetworkManager::PeriodClaimRewardOnce), NoneDue);

    backend.Db().Execute("INSERT INTO subscriptions (uid, pay_cnt, reward_cnt) VALUES (?, 2, 13)", {Uid()});
    EXPECT_EQ(Ask(&NetworkManager::SubscribeClaimRewardOnce), "ok");
    EXPECT_EQ(Data().GetServerSubscriptionInfo().reward_cnt, 14);
    EXPECT_EQ(Ask(&NetworkManager::SubscribeClaimRewardOnce), NoneDue);

    backend.Db().Execute("INSERT INTO periods VALUES (?1, ?2, ?2 + 30 * 86400, 0, 0, 30)", {Uid(), UnixNow()});
    for (const int hours : {1, 22, 24}) {
        services.clock.Advance(TimeSpan::FromHours(hours));
        EXPECT_EQ(Ask(&NetworkManager::PeriodClaimRewardOnce), "ok");
        EXPECT_EQ(Ask(&NetworkManager::PeriodClaimRewardOnce), NoneDue);
    }
    EXPECT_EQ(Data().GetServerPeriodInfo().reward_count, 3);
}

TEST_F(NetworkManagerTest, CouponsAndSupportRewardsPayOnceAndOnlyTheirOwner) {
    backend.Db().RunScript(R"(
        INSERT INTO coupons VALUES ('WELCOME1', '[{"r_cnt":50}]');
        INSERT INTO vip_rewards (id, uid) VALUES (1, (SELECT uid FROM users)), (2, 99);
        INSERT INTO support_rewards (id, uid) VALUES (1, (SELECT uid FROM users)), (2, 99);)");

    EXPECT_EQ(Ask(&NetworkManager::EventCoupon, "NOTHING1", ""), "EVENT_COUPON_NOT_COUPON");
    EXPECT_EQ(Ask(&NetworkManager::EventCoupon, "WELCOME1", ""), "ok");
    EXPECT_EQ(EventCouponManager::Instance().listCouponInfo.at(0).r_cnt, 50);
    EXPECT_EQ(Ask(&NetworkManager::EventCoupon, "welcome1", ""), "EVENT_COUPON_DUPLICATE_COUPON");
    // A coupon whose reward does not read is refused unspent: mended, it can still be used.
    backend.Db().RunScript("INSERT INTO coupons VALUES ('BROKEN01', 'not a reward')");
    EXPECT_NE(Ask(&NetworkManager::EventCoupon, "BROKEN01", ""), "ok");
    backend.Db().RunScript(R"(UPDATE coupons SET reward = '[{"r_cnt":5}]' WHERE code = 'BROKEN01')");
    EXPECT_EQ(Ask(&NetworkManager::EventCoupon, "BROKEN01", ""), "ok");

    EXPECT_EQ(Ask(&NetworkManager::UserVipReward, 1), "ok");
    EXPECT_EQ(Ask(&NetworkManager::UserVipReward, 1), "VIP_REWARDS_ALREADY_CLAIMED");
    EXPECT_EQ(Ask(&NetworkManager::UserVipReward, 2), "INVALID_PARAMETER");

    EXPECT_EQ(Ask(&NetworkManager::UserCSReward, 2, 1), "INVALID_PARAMETER");
    for (const size_t waiting : {1, 0}) {
        EXPECT_EQ(Ask(&NetworkManager::UserCSList), "ok");
        EXPECT_EQ(UserCsManager::Instance().listCsInfo.value_or(std::vector<CsInfo>{}).size(), waiting);
        EXPECT_EQ(Ask(&NetworkManager::UserCSReward, 1, 2), "ok");
    }
}

// The support manager lives through a restart of the game. The lists it held are the last game's: the entries of
// the next are what its login brings, and one taken since (on another device, whose cloud copy comes in with it
// granted) or of the account played before waits no more.
TEST_F(NetworkManagerTest, AfterARestartOnlyWhatItsLoginBroughtWaitsForSupport) {
    backend.Db().RunScript(R"(
        INSERT INTO vip_rewards (id, uid, r_cnt) VALUES (1, (SELECT uid FROM users), 5);
        INSERT INTO support_rewards (id, uid, r_cnt) VALUES (1, (SELECT uid FROM users), 5);)");
    UserCsManager& support = UserCsManager::Instance();
    ASSERT_EQ(LogIn(), "ok");
    for (int frame = 0; !support.listCsInfo && frame < 300; ++frame) Step();
    ASSERT_TRUE(support.vipInfo && support.listCsInfo);

    const auto restart = [&] {
        Global::GameObject()->Destroy();
        Step();
        Global::Instance();
        LoadShippedDesignData();
        LoadSavedState();
        for (int frame = 0; !(Data().IsReady() && Net().IsNetworkOn()) && frame < 600; ++frame) Step();
        ASSERT_EQ(LogIn(), "ok");
        Step(30);
        support.Initialize();
    };
    backend.Db().RunScript("UPDATE vip_rewards SET is_claimed = 1; UPDATE support_rewards SET state = 1");
    restart();
    EXPECT_FALSE(support.HasCsInfoList());

    // Within one game a login that brings none leaves what waits.
    backend.Db().RunScript("INSERT INTO vip_rewards (id, uid, r_cnt) VALUES (2, (SELECT uid FROM users), 5)");
    ASSERT_EQ(LogIn(), "ok");
    backend.Db().RunScript("UPDATE vip_rewards SET is_claimed = 1");
    ASSERT_EQ(LogIn(), "ok");
    ASSERT_TRUE(support.vipInfo);
    EXPECT_EQ(support.vipInfo->size(), 1u);

    // What the login of the game after a restart brings outlasts the letting go of the lists before it.
    backend.Db().RunScript("INSERT INTO vip_rewards (id, uid, r_cnt) VALUES (3, (SELECT uid FROM users), 5)");
    restart();
    ASSERT_TRUE(support.vipInfo);
    EXPECT_THAT(*support.vipInfo, testing::ElementsAre(testing::Field(&VipReward::id, 3)));
}

// The server spends a coupon before the client has saved what it brought: a process that dies in between leaves the
// coupon noted, and each next start is paid for it until a save holds it. A note that outlives that save, in an older
// copy of the state, is paid no more, nor a used coupon typed again whose answer dies.
class CouponNoteTest : public NetworkManagerTest {
protected:
    void SetUp() override {
        NetworkManagerTest::SetUp();
        backend.Db().RunScript(R"(INSERT INTO coupons VALUES ('WELCOME1', '[{"r_idx":1011,"r_cnt":1}]'),
                                                         ('SPRING02', '[{"r_idx":1012,"r_cnt":1}]'))");
        Coupons().listCouponInfo.clear();
    }

    static EventCouponManager& Coupons() { return EventCouponManager::Instance(); }
    static std::optional<std::string> Notes() { return SupportStore::Text(EventCouponManager::AskedKey); }

    /// Starts again with what the save held when the answers were lost.
    void Restart(const std::string& notes) {
        Coupons().listCouponInfo.clear();
        SupportStore::Erase(EventCouponManager::PendingKey);
        SupportStore::Erase(EventCouponManager::PaidKey);
        SupportStore::SetText(EventCouponManager::AskedKey, notes);
        Coupons().Initialize();
        for (double waited = 0; Notes() && waited < 10; waited += FrameSeconds) Step();
        EXPECT_FALSE(Notes());
        Step();
    }

    /// Sends a coupon whose answer is lost on its way back, the server having spent it; gives the notes left.
    std::optional<std::string> LostCoupon(const std::string& coupon) {
        faults.byPath["/v1/event/coupon"] = Fault::LoseAnswer().Times(1);
        Outcome lost;
        Coupons().Redeem(coupon, lost.OnSuccess(), lost.OnFail());
        EXPECT_NE(Await(lost), "ok");
        return Notes();
    }

    static std::vector<int> Waiting() {
        std::vector<int> ids;
        for (const EventCouponReward& reward : Coupons().listCouponInfo) ids.push_back(reward.r_idx);
        return ids;
    }
};

TEST_F(CouponNoteTest, ALostAnswerIsPaidAgainUntilASaveHoldsIt) {
    const std::string ask = "0123456789abcdef";
    // An answer that reaches no note is one whose process died before its save.
    EXPECT_EQ(Ask(&NetworkManager::EventCoupon, "WELCOME1", ask), "ok");
    EXPECT_EQ(Ask(&NetworkManager::ResumeEventCoupon, "WELCOME1", ask), "ok");
    EXPECT_THAT(Waiting(), testing::IsEmpty());

    Restart(ask + " WELCOME1");
    EXPECT_THAT(Waiting(), testing::ElementsAre(1011));
    EXPECT_TRUE(SupportStore::Text(EventCouponManager::PendingKey));
    // The save held it and the server was told: the same note from an older copy brings nothing.
    Restart(ask + " WELCOME1");
    EXPECT_THAT(Waiting(), testing::IsEmpty());

    Outcome again;
    Coupons().Redeem("WELCOME1", again.OnSuccess(), again.OnFail());
    const std::string typedAgain = Notes().value_or("");
    EXPECT_EQ(Await(again), "EVENT_COUPON_DUPLICATE_COUPON");
    Restart(typedAgain);
    EXPECT_THAT(Waiting(), testing::IsEmpty());
}

// A cloud copy from before the coupon may take the place of the state while the answer is on its way: no note is
// left to ask for it again, so the answer pays into the state that stands, once.
TEST_F(CouponNoteTest, AnAnswerWhoseNoteWentWithTheStateIsPaidOnce) {
    Outcome outcome;
    Coupons().Redeem("WELCOME1", outcome.OnSuccess(), outcome.OnFail());
    const std::string note = Notes().value_or("");
    SupportStore::Erase(EventCouponManager::AskedKey);
    EXPECT_EQ(Await(outcome), "ok");
    EXPECT_THAT(Waiting(), testing::ElementsAre(1011));
    EXPECT_TRUE(SupportStore::Text(EventCouponManager::PendingKey));

    // The server was told, so the note from the copy that was replaced brings nothing.
    Restart(note);
    EXPECT_THAT(Waiting(), testing::IsEmpty());
}

// The game restarts with a cloud copy in place of the state, and the manager lives on: what waits is the copy's own,
// not what the replaced state held, which the copy may hold granted already.
TEST_F(CouponNoteTest, ACloudCopyTakenInHandsOutOnlyItsOwnWaitingRewards) {
    const auto copyBefore = Data().KeyValuePair()->listKeyValues;
    SupportStore::SetText(EventCouponManager::PendingKey, "0:1012:1");
    const auto copyWaiting = Data().KeyValuePair()->listKeyValues;
    for (const auto& [copy, waiting] : {std::pair{copyBefore, std::vector<int>()}, {copyWaiting, {1012}}}) {
        Data().KeyValuePair()->listKeyValues = copyBefore;
        Coupons().listCouponInfo.clear();
        backend.Db().RunScript("DELETE FROM coupon_uses; DELETE FROM coupon_asks");
        Outcome outcome;
        Coupons().Redeem("WELCOME1", outcome.OnSuccess(), outcome.OnFail());
        EXPECT_EQ(Await(outcome), "ok");
        ASSERT_THAT(Waiting(), testing::ElementsAre(1011));

        Data().KeyValuePair()->listKeyValues = copy;
        Coupons().Initialize();
        EXPECT_EQ(Waiting(), waiting);
    }
}

// The cloud copy replaces the state a few frames before the restart, and the answer lands in between: it is paid
// beside what the copy has waiting, not beside what the replaced state had, which the copy may hold granted.
TEST_F(CouponNoteTest, AnAnswerLandingBetweenACloudCopyAndTheRestartKeepsTheCopysWaitingRewards) {
    const auto empty = Data().KeyValuePair()->listKeyValues;
    SupportStore::SetText(EventCouponManager::PendingKey, "0:1012:1");
    const auto waiting = Data().KeyValuePair()->listKeyValues;
    struct Row {
        const decltype(empty)& replaced;
        const decltype(empty)& copy;
        std::vector<int> after;
    };
    for (const auto& [replaced, copy, after] : {Row{empty, waiting, {1012, 1011}}, Row{waiting, empty, {1011}}}) {
        Data().KeyValuePair()->listKeyValues = replaced;
        Coupons().Initialize();
        backend.Db().RunScript("DELETE FROM coupon_uses; DELETE FROM coupon_asks");
        Outcome outcome;
        Coupons().Redeem("WELCOME1", outcome.OnSuccess(), outcome.OnFail());
        Data().KeyValuePair()->listKeyValues = copy;
        EXPECT_EQ(Await(outcome), "ok");

        Coupons().Initialize();
        EXPECT_EQ(Waiting(), after);
    }
}

// A coupon sent with no note on the disk would be lost to a death before the save of its rewards.
TEST_F(CouponNoteTest, ACouponWhoseNoteCannotBeSavedIsNotSent) {
    services.files.FailFrom(0);
    Outcome refused;
    Coupons().Redeem("WELCOME1", refused.OnSuccess(), refused.OnFail());
    EXPECT_EQ(Await(refused), "NOT_SAVED");
    services.files.Heal();
    EXPECT_THAT(RequestsTo("/v1/event/coupon"), testing::IsEmpty());
    EXPECT_FALSE(Notes());

    Outcome sent;
    Coupons().Redeem("WELCOME1", sent.OnSuccess(), sent.OnFail());
    EXPECT_EQ(Await(sent), "ok");
    EXPECT_THAT(Waiting(), testing::ElementsAre(1011));
}

// A lost confirm leaves the server paying a resume. A start from an older copy that still holds the note resumes it,
// and a cloud copy of the state after the payment may take the place of that state while the resume is out.
TEST_F(CouponNoteTest, AResumeAnsweredIntoACopyThatHoldsItsRewardPaysNothing) {
    int sent = 0;
    network.onRequest = [&](const HttpRequest& request) {
        // The second is the confirm of the first.
        if (request.UrlPath() == "/v1/event/coupon" && ++sent == 2) {
            faults.byPath["/v1/event/coupon"] = Fault::Refuse().Times(1);
        }
    };
    Outcome outcome;
    Coupons().Redeem("WELCOME1", outcome.OnSuccess(), outcome.OnFail());
    const std::string olderNote = Notes().value_or("");
    EXPECT_EQ(Await(outcome), "ok");
    ASSERT_THAT(Waiting(), testing::ElementsAre(1011));
    const auto paidCopy = Data().KeyValuePair()->listKeyValues;

    Coupons().listCouponInfo.clear();
    SupportStore::Erase(EventCouponManager::PendingKey);
    SupportStore::Erase(EventCouponManager::PaidKey);
    SupportStore::SetText(EventCouponManager::AskedKey, olderNote);
    Coupons().Initialize();
    Data().KeyValuePair()->listKeyValues = paidCopy;
    Coupons().listCouponInfo.clear();
    Coupons().Initialize();
    for (double waited = 0; sent < 3 && waited < 10; waited += FrameSeconds) Step();
    Step(30);
    EXPECT_GE(sent, 3) << "the older copy's note was not asked again";
    EXPECT_THAT(Waiting(), testing::ElementsAre(1011));
}

TEST_F(CouponNoteTest, ASecondCouponSentBeforeTheFirstIsAnsweredKeepsBothNotes) {
    Outcome first;
    Outcome second;
    Coupons().Redeem("WELCOME1", first.OnSuccess(), first.OnFail());
    Coupons().Redeem("SPRING02", second.OnSuccess(), second.OnFail());
    const std::string both = Notes().value_or("");
    EXPECT_EQ(Await(first), "ok");
    EXPECT_EQ(Await(second), "ok");
    EXPECT_THAT(Waiting(), testing::ElementsAre(1011, 1012));
    EXPECT_FALSE(Notes());

    // Both answers lost with the process.
    backend.Db().RunScript("DELETE FROM coupon_uses; DELETE FROM coupon_asks");
    Coupons().listCouponInfo.clear();
    // Each note begins with its request's mark, of sixteen digits.
    EXPECT_EQ(Ask(&NetworkManager::EventCoupon, "WELCOME1", both.substr(0, 16)), "ok");
    EXPECT_EQ(Ask(&NetworkManager::EventCoupon, "SPRING02", both.substr(both.find('\n') + 1, 16)), "ok");
    Restart(both);
    EXPECT_THAT(Waiting(), testing::UnorderedElementsAre(1011, 1012));
}

// A transfer key can leave here the state that another account played: a coupon that account sent, its answer lost,
// is that account's, and asked again under this one it would be spent by this one.
TEST_F(CouponNoteTest, ACouponNotedByAnotherAccountWaitsForThatAccount) {
    const int owner = Uid();
    const std::string key = NewKey();
    const std::optional<std::string> note = LostCoupon("WELCOME1");
    ASSERT_TRUE(note);

    services.device.id = "second-device";
    ASSERT_EQ(LogIn(), "ok");
    const int other = Uid();
    ASSERT_NE(other, owner);
    Coupons().Initialize();
    Step(5);
    EXPECT_EQ(Notes(), note);
    EXPECT_THAT(Waiting(), testing::IsEmpty());
    EXPECT_TRUE(backend.Db().Query("SELECT * FROM coupon_uses WHERE uid = ?", {other}).empty());

    // The first account, back on this device, is paid for its coupon once.
    ASSERT_EQ(Redeem(key), "ok");
    ASSERT_EQ(Uid(), owner);
    Coupons().Initialize();
    for (double waited = 0; Notes() && waited < 10; waited += FrameSeconds) Step();
    Step();
    EXPECT_FALSE(Notes());
    EXPECT_THAT(Waiting(), testing::ElementsAre(1011));
    EXPECT_EQ(backend.Db().Query("SELECT * FROM coupon_uses").size(), 1u);
}

// A transfer key makes this device the key's account, whose requests could never ask for a coupon that this account
// spent with its answer lost: the state kept here would go without its reward for good. It is asked for first, and
// the key waits for that answer.
TEST_F(CouponNoteTest, ACouponWhoseAnswerWasLostIsPaidBeforeATransferKeyMovesTheDevice) {
    const int owner = Uid();
    const std::string device = services.device.id;
    services.device.id = "second-device";
    ASSERT_EQ(LogIn(), "ok");
    const int other = Uid();
    const std::string key = NewKey();
    services.device.id = device;
    ASSERT_EQ(LogIn(), "ok");
    ASSERT_EQ(Uid(), owner);
    ASSERT_TRUE(LostCoupon("WELCOME1"));

    // Its answer lost once more: the device stays with this account, and the note with it.
    faults.byPath["/v1/event/coupon"] = Fault::LoseAnswer().Times(1);
    EXPECT_NE(Redeem(key), "ok");
    EXPECT_EQ(Uid(), owner);
    EXPECT_TRUE(Notes());
    EXPECT_FALSE(CoverManager::IsShowInHierarchy());

    EXPECT_EQ(Redeem(key), "ok");
    EXPECT_EQ(Uid(), other);
    EXPECT_FALSE(CoverManager::IsShowInHierarchy());
    EXPECT_FALSE(Notes());
    EXPECT_THAT(Waiting(), testing::ElementsAre(1011));
    EXPECT_TRUE(SupportStore::Text(EventCouponManager::PendingKey));
    EXPECT_TRUE(backend.Db().Query("SELECT * FROM coupon_uses WHERE uid = ?", {other}).empty());
    EXPECT_EQ(backend.Db().Query("SELECT * FROM coupon_uses").size(), 1u);
}

// A start whose login did not get through holds its requests for the next login, and after a transfer key that is
// another account's: a coupon noted by the account that played here before must not go out under it.
TEST_F(CouponNoteTest, ACouponNotedByAnAccountWaitsThroughAStartWithoutALogin) {
    const std::optional<std::string> note = LostCoupon("WELCOME1");
    ASSERT_TRUE(note);

    // Without a login of its own, the start's first request brings the login of the account this device is now.
    services.device.id = "second-device";
    for (const int noLogin : {GameConfig::NoUserId, 0}) {
        GameConfig::QX_UID = noLogin;
        AccessToken::Instance().Clear();
        Coupons().Initialize();
        Step(5);
        EXPECT_EQ(Notes(), note);
        EXPECT_THAT(Waiting(), testing::IsEmpty());
        EXPECT_EQ(backend.Db().Query("SELECT * FROM coupon_uses").size(), 1u) << "a start with the id " << noLogin;
    }
}

TEST_F(NetworkManagerTest, TheBackendFilesReportsAndRefusesAStaleToken) {
    Outcome outcome;
    for (int i = 0; i < 12; ++i) Net().UserCampDataError("../../etc", "", "UEs=");
    Net().CheckRequest(outcome.OnSuccess(), outcome.OnFail(), false);
    Net().CsVipRequest("Hello", outcome.OnSuccess(), outcome.OnFail(), false);
    EXPECT_EQ(Await(outcome), "okok");
    EXPECT_EQ(backend.Db().Query("SELECT id FROM archives WHERE event_desc = 'NONE'").size(), 10u);

    services.clock.Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(backend.Handle(RequestsTo("/v1/user/check")[0]).body, R"({"error":1002})");
}

}  // namespace
