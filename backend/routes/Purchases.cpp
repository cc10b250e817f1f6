/*
 * Lets a player claim the rewards of a subscription or of a period pack, one reward a request.
 * Each handler puts the limit into the WHERE clause of its UPDATE, so the check and the count
 * change in one statement, and a missing row is refused like an exhausted one. A pack's limit is
 * first worked out from its row and the clock. SubscriptionOf and PeriodOf stand outside the
 * unnamed namespace, so that other sources can read the rows too.
 */
#include <algorithm>

#include "backend/Route.h"
#include "backend/routes/LoginParts.h"
#include "net/packets/PurchasePackets.h"

namespace {

// No packet reports a purchase: these rows are the store's to write.
const Schema Tables(R"(
    CREATE TABLE IF NOT EXISTS subscriptions (
        uid INTEGER PRIMARY KEY, product_id TEXT, start_time REAL, reward_time REAL, expire_time REAL,
        reward_cnt INTEGER NOT NULL DEFAULT 0, pay_cnt INTEGER, purchase_token TEXT);
    CREATE TABLE IF NOT EXISTS periods (
        uid INTEGER PRIMARY KEY, start_time REAL, expire_time REAL, reward_count INTEGER NOT NULL DEFAULT 0,
        reward_time REAL, reward_max_count INTEGER);
)");

constexpr int RewardsPerPaidWeek = 7;
constexpr int DaysInPeriod = 30;
constexpr double SecondsToSecondReward = 23 * 60 * 60;
constexpr double SecondsBetweenRewards = 24 * 60 * 60;

/// How many of the pack's rewards have come due by now, claimed or not.
int RewardsEarned(const PeriodServerInfo& period) {
    const double now = DateTime::UtcNow().ToUnixSeconds();
    if (period.start_time == 0 || now >= period.expire_time) return period.reward_max_count;
    int days = 0;
    // The first reward is due as soon as the pack starts, the second 23 hours later and the rest a
    // day apart. At 25 hours after the start the loop counts 2; with a reward_max_count of 45 the
    // return gives 45 - 30 + 2 = 17.
    for (double moment = period.start_time; moment < now && days <= period.reward_max_count; ++days) {
        moment += days == 0 ? SecondsToSecondReward : SecondsBetweenRewards;
    }
    // A pack that was bought on top of another brings the older one's unclaimed rewards along.
    return period.reward_max_count - DaysInPeriod + std::min(days, DaysInPeriod);
}

UserSubscribeRes ClaimSubscriptionReward(Backend& backend, Caller caller, const UserSubscribeReq&) {
    // The quota grows with the weeks paid: with a pay_cnt of 2 the fourteenth claim passes and the
    // fifteenth is refused. A null pay_cnt matches nothing, since SQL compares null as unknown.
    const std::optional<Json> claimed = backend.Db().QueryOne(
        "UPDATE subscriptions SET reward_cnt = reward_cnt + 1, reward_time = ? "
        "WHERE uid = ? AND reward_cnt < pay_cnt * ? RETURNING *",
        {UnixNow(), caller.uid, RewardsPerPaidWeek});
    if (!claimed) throw Refusal(ServerError::ALL_SUBSCRIPTION_REWARDS_ALREADY_CLAIMED);
    return {.subscribe = AsRecord<SubscriptionServerInfo>(claimed)};
}

UserPeriodRes ClaimPeriodReward(Backend& backend, Caller caller, const UserPeriodReq&) {
    const std::optional<Json> claimed = backend.Db().QueryOne(
        "UPDATE periods SET reward_count = reward_count + 1, reward_time = ? "
        "WHERE uid = ? AND reward_count < ? RETURNING *",
        {UnixNow(), caller.uid, RewardsEarned(PeriodOf(backend.Db(), caller.uid))});
    if (!claimed) throw Refusal(ServerError::ALL_SUBSCRIPTION_REWARDS_ALREADY_CLAIMED);
    return {.period = AsRecord<PeriodServerInfo>(claimed)};
}

const Route Subscribe(HttpMethod::Post, "/v1/user/subscribe", ForPlayer(ClaimSubscriptionReward));
const Route Period(HttpMethod::Post, "/v1/user/period", ForPlayer(ClaimPeriodReward));

}  // namespace

SubscriptionServerInfo SubscriptionOf(Database& db, int uid) {
    return AsRecord<SubscriptionServerInfo>(db.QueryOne("SELECT * FROM subscriptions WHERE uid = ?", {uid}));
}

PeriodServerInfo PeriodOf(Database& db, int uid) {
    return AsRecord<PeriodServerInfo>(db.QueryOne("SELECT * FROM periods WHERE uid = ?", {uid}));
}
