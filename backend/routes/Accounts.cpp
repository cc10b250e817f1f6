#include "backend/Route.h"
#include "backend/routes/LoginParts.h"
#include "base/Crypto.h"
#include "base/text/Text.h"
#include "net/packets/VersionPackets.h"

namespace {

// A device's id and a transfer key each open an account, so only their hashes are kept.
const Schema Tables(R"(
    CREATE TABLE IF NOT EXISTS users (uid INTEGER PRIMARY KEY, wdate INTEGER NOT NULL, vip INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS devices (id INTEGER PRIMARY KEY, hash TEXT UNIQUE NOT NULL, uid INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS transfer_keys (uid INTEGER PRIMARY KEY, hash TEXT NOT NULL, expires INTEGER NOT NULL);
)");

constexpr int KeyLifetimeSeconds = 10 * 60;
constexpr std::size_t KeyLength = 8;
/// None that is easily taken for another; and 32 of them, so that a random byte favours none.
constexpr std::string_view KeyLetters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

std::string HashOf(std::string_view secret) {
    return Crypto::ToHex(Crypto::Sha256(AsBytes(secret)));
}

Json Register(Database& db, const std::string& deviceHash) {
    db.Execute("INSERT INTO users (wdate) VALUES (?)", {UnixNow()});
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an insert returns the row that it made.
    return *db.QueryOne("INSERT INTO devices (hash, uid) VALUES (?, last_insert_rowid()) RETURNING *", {deviceHash});
}

AuthRes LogIn(Backend& backend, const AuthReq& request) {
    if (request.device_id.empty()) throw Refusal(ServerError::INVALID_DEVICE);
    Database& db = backend.Db();
    const std::string deviceHash = HashOf(request.device_id);
    const std::optional<Json> known = db.QueryOne("SELECT * FROM devices WHERE hash = ?", {deviceHash});
    const Json device = known ? *known : Register(db, deviceHash);
    const int uid = device["uid"].AsInt();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a device is made only with its user, and neither goes.
    const Json user = db.QueryOne("SELECT * FROM users WHERE uid = ?", {uid}).value();

    return {.result = {.uid = uid,
                       .newmember = known ? 0 : 1,
                       .wdate = user["wdate"].AsDouble(),
                       .now_time = static_cast<double>(UnixNow()),
                       .token = backend.IssueToken({uid, device["id"].AsInt64()}),
                       .subscribe = SubscriptionOf(db, uid),
                       .period = PeriodOf(db, uid),
                       .cs = static_cast<int>(WaitingSupportRewards(db, uid).size()),
                       .event = LiveEvents(backend),
                       .vip = user["vip"].AsInt(),
                       .vip_reward = WaitingVipRewards(db, uid)}};
}

AuthSyncRes Resynchronise(Backend& backend, Caller caller, const AuthSyncReq&) {
    return {.uid = caller.uid, .token = backend.IssueToken(caller)};
}

/// A player has one key at a time.
AuthKeyRes IssueKey(Backend& backend, Caller caller, const AuthKeyReq&) {
    std::string key;
    for (const std::uint8_t byte : Crypto::SecureRandomBytes(KeyLength)) key += KeyLetters[byte % KeyLetters.size()];
    backend.Db().Execute("REPLACE INTO transfer_keys VALUES (?, ?, ?)",
                         {caller.uid, HashOf(key), UnixNow() + KeyLifetimeSeconds});
    return {.key = key, .remain_time = KeyLifetimeSeconds};
}

/// The caller's device goes over to the key's account, so that its next login arrives there too.
AuthCheckRes RedeemKey(Backend& backend, Caller caller, const AuthCheckReq& request) {
    const std::optional<Json> owner =
        backend.Db().QueryOne("DELETE FROM transfer_keys WHERE hash = ? AND expires >= ? RETURNING uid",
                              {HashOf(Text::ToUpper(Text::TrimView(request.key))), UnixNow()});
    if (!owner) throw Refusal(ServerError::INVALID_AUTH_CHECK_KEY);
    const int uid = owner->Get("uid").AsInt();
    backend.Db().Execute("UPDATE devices SET uid = ? WHERE id = ?", {uid, caller.device});
    return {.result = {uid, backend.IssueToken({uid, caller.device})}};
}

VersionRes BarredVersions(Backend& backend, Caller, const VersionReq&) {
    return {AsRecords<Version>(backend.Config("barred_versions").Elements())};
}

const Route Auth(HttpMethod::Post, "/v1/auth", ForAnyone(LogIn));
const Route AuthSync(HttpMethod::Post, "/v1/auth/sync", ForPlayer(Resynchronise));
const Route AuthKey(HttpMethod::Post, "/v1/auth/key", ForPlayer(IssueKey));
const Route AuthCheck(HttpMethod::Post, "/v1/auth/check", ForPlayer(RedeemKey));
const Route Versions(HttpMethod::Post, "/v1/version", ForPlayer(BarredVersions));

}  // namespace
