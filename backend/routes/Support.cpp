#include "backend/Route.h"
#include "backend/routes/LoginParts.h"
#include "net/packets/SavePackets.h"

namespace {

// A support reward waits as long as its `state` is null. A coupon's `reward` is a JSON list.
const Schema Tables(R"(
    CREATE TABLE IF NOT EXISTS support_rewards (
        id INTEGER PRIMARY KEY, uid INTEGER, r_type INTEGER, r_idx INTEGER, r_cnt INTEGER, message TEXT, state INTEGER);
    CREATE TABLE IF NOT EXISTS vip_rewards (
        id INTEGER PRIMARY KEY, uid INTEGER, r_type INTEGER, r_idx INTEGER, r_cnt INTEGER, message TEXT, wdate REAL,
        is_claimed INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY COLLATE NOCASE, reward TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT COLLATE NOCASE, uid INTEGER, PRIMARY KEY (code, uid));
    CREATE TABLE IF NOT EXISTS vip_messages (uid INTEGER, wdate INTEGER, platform TEXT, os TEXT, app TEXT, message TEXT);
    CREATE TABLE IF NOT EXISTS checks (uid INTEGER PRIMARY KEY, wdate INTEGER);
)");

UserCsListRes ListRewards(Backend& backend, Caller caller, const UserCSListReq&) {
    return {.list = WaitingSupportRewards(backend.Db(), caller.uid)};
}

UserCsRewardRes ConfirmReward(Backend& backend, Caller caller, const UserCSRewardReq& request) {
    const int found = backend.Db().Execute("UPDATE support_rewards SET state = ? WHERE id = ? AND uid = ?",
                                           {request.state, request.id, caller.uid});
    if (found == 0) throw Refusal(ServerError::INVALID_PARAMETER);
    return {};
}

VipRewardRes ClaimVipReward(Backend& backend, Caller caller, const VipRewardReq& request) {
    Database& db = backend.Db();
    const auto reward = db.QueryOne("SELECT * FROM vip_rewards WHERE id = ? AND uid = ?", {request.id, caller.uid});
    if (!reward) throw Refusal(ServerError::INVALID_PARAMETER);
    if (reward->Get("is_claimed").AsInt() != 0) throw Refusal(ServerError::VIP_REWARDS_ALREADY_CLAIMED);
    db.Execute("UPDATE vip_rewards SET is_claimed = 1 WHERE id = ?", {request.id});
    return {};
}

/// Each player can use a coupon once.
EventCouponRes RedeemCoupon(Backend& backend, Caller caller, const EventCouponReq& request) {
    Database& db = backend.Db();
    const auto coupon = db.QueryOne("SELECT reward FROM coupons WHERE code = ?", {request.coupon});
    if (!coupon) throw Refusal(ServerError::EVENT_COUPON_NOT_COUPON);
    if (db.Execute("INSERT OR IGNORE INTO coupon_uses VALUES (?, ?)", {request.coupon, caller.uid}) == 0) {
        throw Refusal(ServerError::EVENT_COUPON_DUPLICATE_COUPON);
    }
    return {.reward = Codec::FromJsonText<std::vector<EventCouponReward>>(coupon->Get("reward").AsString())};
}

CsVipRes RecordMessage(Backend& backend, Caller caller, const CsVipReq& request) {
    backend.Db().Execute("INSERT INTO vip_messages VALUES (?, ?, ?, ?, ?, ?)",
                         {caller.uid, UnixNow(), request.platform, request.os, request.app, request.message});
    return {};
}

CheckRes RecordCheck(Backend& backend, Caller caller, const CheckReq&) {
    backend.Db().Execute("REPLACE INTO checks VALUES (?, ?)", {caller.uid, UnixNow()});
    return {};
}

const Route CsList(HttpMethod::Post, "/v1/user/cs/list", ForPlayer(ListRewards));
const Route CsReward(HttpMethod::Post, "/v1/user/cs/reward", ForPlayer(ConfirmReward));
const Route Vip(HttpMethod::Post, "/v1/user/vip_reward", ForPlayer(ClaimVipReward));
const Route Coupon(HttpMethod::Post, "/v1/event/coupon", ForPlayer(RedeemCoupon));
const Route CsVip(HttpMethod::Post, "/v1/user/cs/vip", ForPlayer(RecordMessage));
const Route Check(HttpMethod::Post, "/v1/user/check", ForPlayer(RecordCheck));

}  // namespace

std::vector<CsInfo> WaitingSupportRewards(Database& db, int uid) {
    return AsRecords<CsInfo>(db.Query("SELECT * FROM support_rewards WHERE uid = ? AND state IS NULL", {uid}));
}

std::vector<VipReward> WaitingVipRewards(Database& db, int uid) {
    return AsRecords<VipReward>(db.Query("SELECT * FROM vip_rewards WHERE uid = ? AND NOT is_claimed", {uid}));
}
