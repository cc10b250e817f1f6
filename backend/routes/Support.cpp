/*
 * Hands out what the operator grants by hand, which is support rewards, VIP rewards and coupons,
 * and keeps the messages and checks that players send in. Commands such as `cs add` write rows,
 * the player routes list, claim or report on them, and `support list` shows the outcome; the
 * tables are the state that both sides share. Rewards are marked and not deleted, so a claimed one
 * still shows in that list. The reward routes match the caller's uid as well as the id, which
 * keeps players to their own rows.
 */
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "backend/Command.h"
#include "backend/Route.h"
#include "backend/routes/LoginParts.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "net/packets/SavePackets.h"

namespace {

/// A coupon is this many characters; anything else is no coupon.
constexpr std::size_t CouponLength = 8;
/// The outcomes that a client may report for a support reward: claimed, not found, owned already, not available.
constexpr int FirstState = 1;
constexpr int LastState = 4;

// A support reward waits as long as its `state` is null. A coupon's `reward` is a JSON list.
const Schema Tables(R"(
    CREATE TABLE IF NOT EXISTS support_rewards (
        id INTEGER PRIMARY KEY, uid INTEGER, r_type INTEGER, r_idx INTEGER, r_cnt INTEGER, message TEXT, state INTEGER);
    CREATE TABLE IF NOT EXISTS vip_rewards (
        id INTEGER PRIMARY KEY, uid INTEGER, r_type INTEGER, r_idx INTEGER, r_cnt INTEGER, message TEXT, wdate REAL,
        is_claimed INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY COLLATE NOCASE, reward TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT COLLATE NOCASE, uid INTEGER, PRIMARY KEY (code, uid));
    CREATE TABLE IF NOT EXISTS coupon_asks (code TEXT COLLATE NOCASE, uid INTEGER, ask TEXT, PRIMARY KEY (code, uid));
    CREATE TABLE IF NOT EXISTS vip_messages (uid INTEGER, wdate INTEGER, platform TEXT, os TEXT, app TEXT, message TEXT);
    CREATE TABLE IF NOT EXISTS checks (uid INTEGER PRIMARY KEY, wdate INTEGER);
)");

UserCsListRes ListRewards(Backend& backend, Caller caller, const UserCSListReq&) {
    return {.list = WaitingSupportRewards(backend.Db(), caller.uid)};
}

// Stores the outcome that the client reports, which takes the reward off the waiting list as its
// state is no longer null. A second report on the same reward is accepted and replaces the first
// state.
UserCsRewardRes ConfirmReward(Backend& backend, Caller caller, const UserCSRewardReq& request) {
    if (request.state < FirstState || request.state > LastState) throw Refusal(ServerError::INVALID_PARAMETER);
    const int found = backend.Db().Execute("UPDATE support_rewards SET state = ? WHERE id = ? AND uid = ?",
                                           {request.state, request.id, caller.uid});
    if (found == 0) throw Refusal(ServerError::INVALID_PARAMETER);
    return {};
}

VipRewardRes ClaimVipReward(Backend& backend, Caller caller, const VipRewardReq& request) {
    Database& db = backend.Db();
    // Read first, so that a reward that isn't the caller's and one claimed before get different
    // errors. The update below can then go by id alone.
    const auto reward = db.QueryOne("SELECT * FROM vip_rewards WHERE id = ? AND uid = ?", {request.id, caller.uid});
    if (!reward) throw Refusal(ServerError::INVALID_PARAMETER);
    if (reward->Get("is_claimed").AsInt() != 0) throw Refusal(ServerError::VIP_REWARDS_ALREADY_CLAIMED);
    db.Execute("UPDATE vip_rewards SET is_claimed = 1 WHERE id = ?", {request.id});
    return {};
}

/// Whether a request asks again for the answer to the very request that used the coupon, which the client has not yet
/// said it saved.
bool IsResumeOfTheUse(Database& db, Caller caller, const EventCouponReq& request) {
    // RedeemCoupon stores no empty mark, so a request without one has nothing to resume.
    if (!request.resume || request.ask.empty()) return false;
    return db
        .QueryOne("SELECT 1 FROM coupon_asks WHERE code = ? AND uid = ? AND ask = ?",
                  {request.coupon, caller.uid, request.ask})
        .has_value();
}

/// Each player can use a coupon once. A client whose answer was lost before it could save it asks again, with the
/// mark of the request that used the coupon, and is given the coupon's reward again without a second use, as often
/// as it must, until it says that a save holds the reward. A coupon typed again after its use carries another mark,
/// so its own lost answer is never paid.
EventCouponRes RedeemCoupon(Backend& backend, Caller caller, const EventCouponReq& request) {
    Database& db = backend.Db();
    // Comes before the coupon is looked up, so a save can be confirmed even if the code has gone.
    // Deleting the mark ends the resumes: the same request sent once more is then refused as a
    // duplicate. A second confirmation deletes nothing and still succeeds.
    if (request.confirm) {
        db.Execute("DELETE FROM coupon_asks WHERE code = ? AND uid = ? AND ask = ?",
                   {request.coupon, caller.uid, request.ask});
        return {};
    }
    // The code is only ever matched as a value; one of another length is no coupon.
    if (request.coupon.size() != CouponLength) throw Refusal(ServerError::EVENT_COUPON_NOT_COUPON);
    // The code column ignores ASCII case, in coupon_uses too, so "abcd1234" finds "ABCD1234" and
    // counts as the same use.
    const auto coupon = db.QueryOne("SELECT reward FROM coupons WHERE code = ?", {request.coupon});
    if (!coupon) throw Refusal(ServerError::EVENT_COUPON_NOT_COUPON);
    // Read before the use is recorded: a reward that does not read must not spend the coupon.
    auto reward = Codec::FromJsonText<std::vector<EventCouponReward>>(coupon->Get("reward").AsString());
    // The insert decides whether this is the first use: it changes one row then, and none if the
    // pair of code and player exists. Say a request with mark "a1" gets in: its mark is stored and
    // the reward returned. The same request with `resume` set changes no row but finds "a1", so
    // the reward goes out again; one with mark "b2" finds nothing and is refused.
    if (db.Execute("INSERT OR IGNORE INTO coupon_uses VALUES (?, ?)", {request.coupon, caller.uid}) != 0) {
        if (!request.ask.empty()) {
            db.Execute("INSERT INTO coupon_asks VALUES (?, ?, ?)", {request.coupon, caller.uid, request.ask});
        }
    } else if (!IsResumeOfTheUse(db, caller, request)) {
        throw Refusal(ServerError::EVENT_COUPON_DUPLICATE_COUPON);
    }
    return {.reward = std::move(reward)};
}

CsVipRes RecordMessage(Backend& backend, Caller caller, const CsVipReq& request) {
    // The values go in by position, so their order must follow the columns of vip_messages in the
    // schema above. The table has no key, and each message stays as a row of its own.
    backend.Db().Execute("INSERT INTO vip_messages VALUES (?, ?, ?, ?, ?, ?)",
                         {caller.uid, UnixNow(), request.platform, request.os, request.app, request.message});
    return {};
}

CheckRes RecordCheck(Backend& backend, Caller caller, const CheckReq&) {
    // uid is the key here, so a later check replaces the earlier one and just the latest time is
    // kept.
    backend.Db().Execute("REPLACE INTO checks VALUES (?, ?)", {caller.uid, UnixNow()});
    return {};
}

// Seeding by hand.

/// "KIND:ID:COUNT" as three whole numbers that fit 32 bits. Any kind and count go in, so that a client's handling of a
/// broken entry can be tried.
EventCouponReward Reward(const std::string& text) {
    const std::vector<std::string> parts = Text::Split(text, ':');
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        // A part that isn't a number is skipped, which is why both sizes are tested below: "1:x:3"
        // has three parts but two numbers, and "1:2:x:3" three numbers but four parts.
        if (const auto number = Text::TryParse<int>(part)) numbers.push_back(*number);
    }
    if (parts.size() != 3 || numbers.size() != 3) {
        throw std::invalid_argument(fmt::format("--reward: '{}' is not KIND:ID:COUNT", text));
    }
    return {numbers[0], numbers[1], numbers[2]};
}

int Uid(const CommandWords& given) {
    const std::int64_t uid = given.Integer("uid");
    // Checked as 64 bits before the cast, as narrowing first would turn 4294967297 into player 1.
    if (uid < 1 || uid > INT32_MAX) throw std::invalid_argument(fmt::format("--uid: {} is no player", uid));
    return static_cast<int>(uid);
}

// Adding a code again replaces its rewards but leaves coupon_uses alone, so players who have used
// it stay refused. With no --reward the coupon is stored with an empty list.
std::string AddCoupon(Backend& backend, const std::vector<std::string>& words) {
    if (words.empty() || words.front().starts_with("--")) throw std::invalid_argument("the coupon's CODE comes first");
    const std::string& code = words.front();
    const CommandWords given({words.begin() + 1, words.end()}, {"reward", "used-by"});
    if (code.size() != CouponLength || code.find_first_of(" \t") != std::string::npos) {
        throw std::invalid_argument(fmt::format("a coupon is {} characters without blanks", CouponLength));
    }
    std::vector<EventCouponReward> rewards;
    // All rewards are parsed before the first write, so one malformed entry leaves the stored
    // coupon as it was.
    for (const std::string& reward : given.All("reward")) rewards.push_back(Reward(reward));
    Database& db = backend.Db();
    db.Execute("REPLACE INTO coupons VALUES (?, ?)", {code, Json(Codec::ToJsonText(rewards))});
    for (const std::string& uid : given.All("used-by")) {
        const auto player = Text::TryParse<int>(uid);
        if (!player) throw std::invalid_argument(fmt::format("--used-by: '{}' is no player", uid));
        // Records a use without a mark, so a player who had not used the coupon yet is refused as
        // a duplicate, even with `resume` set.
        db.Execute("INSERT OR IGNORE INTO coupon_uses VALUES (?, ?)", {code, *player});
    }
    return fmt::format("coupon {} with {} rewards", code, rewards.size());
}

// Adds one row per --reward, each with the same message. The state is left out of the insert and
// starts null, which is what makes the reward wait.
std::string AddSupportReward(Backend& backend, const std::vector<std::string>& words) {
    const CommandWords given(words, {"uid", "reward", "message"});
    const int uid = Uid(given);
    const std::string message = given.Last("message").value_or("With our apologies.");
    const auto rewards = given.All("reward");
    if (rewards.empty()) throw std::invalid_argument("--reward KIND:ID:COUNT is required");
    std::vector<int> ids;
    for (const std::string& text : rewards) {
        const EventCouponReward reward = Reward(text);
        backend.Db().Execute("INSERT INTO support_rewards (uid, r_type, r_idx, r_cnt, message) VALUES (?, ?, ?, ?, ?)",
                             {uid, reward.r_type, reward.r_idx, reward.r_cnt, message});
        // SQLite gives a new row the highest id plus one when none is named, so the maximum is the
        // row just inserted.
        const auto newest = backend.Db().QueryOne("SELECT MAX(id) AS id FROM support_rewards");
        ids.push_back(newest ? newest->Get("id").AsInt() : 0);
    }
    return fmt::format("support rewards {}", fmt::join(ids, " "));
}

// Works as AddSupportReward does, on the other table: is_claimed takes its default of 0, and wdate
// records the time of the grant.
std::string AddVipReward(Backend& backend, const std::vector<std::string>& words) {
    const CommandWords given(words, {"uid", "reward", "message"});
    const int uid = Uid(given);
    const std::string message = given.Last("message").value_or("For our most loyal keepers.");
    const auto rewards = given.All("reward");
    if (rewards.empty()) throw std::invalid_argument("--reward KIND:ID:COUNT is required");
    std::vector<int> ids;
    for (const std::string& text : rewards) {
        const EventCouponReward reward = Reward(text);
        backend.Db().Execute(
            "INSERT INTO vip_rewards (uid, r_type, r_idx, r_cnt, message, wdate) VALUES (?, ?, ?, ?, ?, ?)",
            {uid, reward.r_type, reward.r_idx, reward.r_cnt, message, static_cast<double>(UnixNow())});
        const auto newest = backend.Db().QueryOne("SELECT MAX(id) AS id FROM vip_rewards");
        ids.push_back(newest ? newest->Get("id").AsInt() : 0);
    }
    return fmt::format("vip rewards {}", fmt::join(ids, " "));
}

/// Marks what waits for a player as taken, as another of the player's devices does when it claims it: a support
/// reward reported claimed, a VIP reward claimed.
std::string TakeWaiting(Backend& backend, const std::vector<std::string>& words, const char* kind, Sql taking) {
    const CommandWords given(words, {"uid"});
    // Both statements given by the commands below take the uid as their one parameter and match
    // waiting rows only, so the count leaves out rewards taken earlier.
    const int taken = backend.Db().Execute(taking, {Uid(given)});
    return fmt::format("{} {} rewards taken", taken, kind);
}

std::string ListSupport(Backend& backend, const std::vector<std::string>& words) {
    const CommandWords given(words, {"uid"});
    std::string lines;
    const auto add = [&](const char* kind, const Json& row, const std::string& outcome) {
        // --uid narrows the two reward lists; the coupons further down are listed whatever it
        // says.
        if (given.Last("uid") && row["uid"].AsInt64() != given.Integer("uid")) return;
        lines += fmt::format("{} {} to {}: {}:{}:{} \"{}\" {}\n", kind, row["id"].AsInt(), row["uid"].AsInt64(),
                             row["r_type"].AsInt(), row["r_idx"].AsInt(), row["r_cnt"].AsInt(),
                             row["message"].AsString(), outcome);
    };
    for (const Json& row : backend.Db().Query("SELECT * FROM support_rewards ORDER BY id")) {
        // A reported state is shown as its number, "reported 1" for a claimed reward; null means
        // that no outcome has been stored yet.
        add("cs", row, row["state"].IsNull() ? "waiting" : fmt::format("reported {}", row["state"].AsInt()));
    }
    for (const Json& row : backend.Db().Query("SELECT * FROM vip_rewards ORDER BY id")) {
        add("vip", row, row["is_claimed"].AsInt() != 0 ? "taken" : "waiting");
    }
    for (const Json& row : backend.Db().Query("SELECT * FROM coupons ORDER BY code")) {
        std::vector<std::string> users;
        for (const Json& use : backend.Db().Query("SELECT uid FROM coupon_uses WHERE code = ?", {row["code"]})) {
            users.push_back(std::to_string(use["uid"].AsInt64()));
        }
        lines += fmt::format("coupon {} {} used by [{}]\n", row["code"].AsString(), row["reward"].AsString(),
                             fmt::join(users, " "));
    }
    // Each entry ends in a newline, and the last one is cut off. The empty case is split off
    // first, since size() - 1 would wrap around there.
    return lines.empty() ? "nothing" : lines.substr(0, lines.size() - 1);
}

const BackendCommand CouponCommand("coupon add", "CODE [--reward KIND:ID:COUNT ...] [--used-by UID ...]",
                                   "adds a coupon of 8 characters, or replaces its rewards; --used-by counts it used",
                                   AddCoupon);
const BackendCommand CsCommand("cs add", "--uid N --reward KIND:ID:COUNT ... [--message TEXT]",
                               "grants a player customer-service rewards, an entry each", AddSupportReward);
const BackendCommand VipCommand("vip add", "--uid N --reward KIND:ID:COUNT ... [--message TEXT]",
                                "grants a player VIP rewards, which the next login brings", AddVipReward);
const BackendCommand CsTakeCommand("cs take", "--uid N",
                                   "reports a player's waiting support rewards claimed, as from another device",
                                   [](Backend& backend, const auto& words) {
                                       // State 1 is the same value that a client reports through
                                       // ConfirmReward for a claimed reward. The null test keeps
                                       // outcomes already reported from being overwritten.
                                       return TakeWaiting(backend, words, "support",
                                                          "UPDATE support_rewards SET state = 1 "
                                                          "WHERE uid = ? AND state IS NULL");
                                   });
const BackendCommand VipTakeCommand("vip take", "--uid N",
                                    "claims a player's waiting VIP rewards, as from another device",
                                    [](Backend& backend, const auto& words) {
                                        return TakeWaiting(backend, words, "VIP",
                                                           "UPDATE vip_rewards SET is_claimed = 1 "
                                                           "WHERE uid = ? AND NOT is_claimed");
                                    });
const BackendCommand SupportListCommand("support list", "[--uid N]",
                                        "lists the support and VIP rewards with their outcome, and the coupons",
                                        ListSupport);

const Route CsList(HttpMethod::Post, "/v1/user/cs/list", ForPlayer(ListRewards));
const Route CsReward(HttpMethod::Post, "/v1/user/cs/reward", ForPlayer(ConfirmReward));
const Route Vip(HttpMethod::Post, "/v1/user/vip_reward", ForPlayer(ClaimVipReward));
const Route Coupon(HttpMethod::Post, "/v1/event/coupon", ForPlayer(RedeemCoupon));
const Route CsVip(HttpMethod::Post, "/v1/user/cs/vip", ForPlayer(RecordMessage));
const Route Check(HttpMethod::Post, "/v1/user/check", ForPlayer(RecordCheck));

}  // namespace

// A reward reported as not found or not available is gone from this list too, since any state but
// null hides it.
std::vector<CsInfo> WaitingSupportRewards(Database& db, int uid) {
    return AsRecords<CsInfo>(db.Query("SELECT * FROM support_rewards WHERE uid = ? AND state IS NULL", {uid}));
}

// Reads but marks nothing: a VIP reward keeps coming back here until ClaimVipReward or `vip take`
// sets is_claimed.
std::vector<VipReward> WaitingVipRewards(Database& db, int uid) {
    return AsRecords<VipReward>(db.Query("SELECT * FROM vip_rewards WHERE uid = ? AND NOT is_claimed", {uid}));
}
