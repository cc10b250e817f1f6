#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "backend/Database.h"
#include "base/Crypto.h"
#include "base/codec/Codec.h"
#include "net/packets/MailPackets.h"
#include "net/packets/SupportPackets.h"
#include "save/containers/MPCloudDataContainer.h"
#include "save/server/EventDataInfo.h"
#include "save/server/ServerInfo.h"

/// Puts records into a backend's database from outside, as its operator would: the backend's routes only ever serve
/// them, and reads back what they wrote. It works on a test's own backend and on the file of a running
/// `quillmara-backend` alike.
class BackendRecords {
public:
    explicit BackendRecords(Database& database) : _db(database) {}
    /// Opens the database of a backend that runs in another process.
    explicit BackendRecords(const Path& databaseFile) : _own(std::in_place, databaseFile), _db(*_own) {}

    /// To one player, or with no `uid` to everybody. Gives the mail's id.
    int Mail(const MailTriggerData& mail, std::optional<int> uid = {}, bool isSuspended = false) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an insert returns the row that it made.
        return _db
            .QueryOne("INSERT INTO mails (uid, body, is_suspended) VALUES (?, ?, ?) RETURNING id",
                      {uid ? Json(*uid) : Json(), Codec::ToJsonText(mail), isSuspended ? 1 : 0})
            ->Get("id")
            .AsInt();
    }

    /// Waits for the player until its `state` is confirmed.
    void SupportReward(int uid, const CsInfo& reward) {
        _db.Execute("INSERT INTO support_rewards VALUES (?, ?, ?, ?, ?, ?, NULL)",
                    {reward.id != 0 ? Json(reward.id) : Json(), uid, reward.r_type, reward.r_idx, reward.r_cnt,
                     reward.message});
    }

    void VipReward(int uid, const ::VipReward& reward) {
        _db.Execute("INSERT INTO vip_rewards VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                    {reward.id != 0 ? Json(reward.id) : Json(), uid, reward.r_type, reward.r_idx, reward.r_cnt,
                     reward.message, reward.wdate});
    }

    void Coupon(const std::string& code, const std::vector<EventCouponReward>& rewards) {
        _db.Execute("REPLACE INTO coupons VALUES (?, ?)", {code, Codec::ToJsonText(rewards)});
    }

    /// What the store would write on a purchase; no packet tells the backend of one.
    void Subscription(int uid, const SubscriptionServerInfo& info) {
        _db.Execute("REPLACE INTO subscriptions VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {uid, info.product_id, info.start_time, info.reward_time, info.expire_time, info.reward_cnt,
                     info.pay_cnt, info.purchase_token});
    }

    void Period(int uid, const PeriodServerInfo& info) {
        _db.Execute(
            "REPLACE INTO periods VALUES (?, ?, ?, ?, ?, ?)",
            {uid, info.start_time, info.expire_time, info.reward_count, info.reward_time, info.reward_max_count});
    }

    /// What every login answer tells of the live events from now on.
    void Events(const EventDataInfo& events) { Config("event", Codec::ToJson(events)); }

    void Config(std::string_view name, const Json& value) {
        _db.Execute("REPLACE INTO config VALUES (?, ?)", {name, value.Dump()});
    }

    /// The Base64 text of a cloud copy, or anything else that the server is to hand out as one.
    void CloudCopy(int uid, const std::string& content) {
        _db.Execute("REPLACE INTO saves VALUES (?, ?, ?)", {uid, DateTime::UtcNow().ToIso(), content});
    }

    /// A player of another device, with no device of its own here, whose cloud copy is `content`.
    void Account(int uid, const std::string& content) {
        _db.Execute("INSERT INTO users (uid, wdate) VALUES (?, ?)", {uid, UnixNow()});
        CloudCopy(uid, content);
    }

    /// A key that moves a device over to the player, as one of the player's devices takes it; only its hash is kept.
    void TransferKey(int uid, std::string_view key, int lifetimeSeconds) {
        _db.Execute("REPLACE INTO transfer_keys VALUES (?, ?, ?)",
                    {uid, Crypto::ToHex(Crypto::Sha256(AsBytes(key))), UnixNow() + lifetimeSeconds});
    }

    /// The version of the player's cloud copy; 0 without a readable copy.
    int CloudCopyVersion(int uid) {
        const auto row = _db.QueryOne("SELECT content FROM saves WHERE uid = ?", {uid});
        if (!row) return 0;
        try {
            return MPCloudDataContainer::FromBase64(row->Get("content").AsString())->DataInfo->Version;
        } catch (const std::exception&) {
            return 0;
        }
    }

private:
    std::optional<Database> _own;
    Database& _db;
};
