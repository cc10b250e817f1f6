#pragma once

#include <string>
#include <vector>

#include "base/codec/Fields.h"
#include "net/packets/SupportPackets.h"
#include "save/server/EventDataInfo.h"
#include "save/server/ServerInfo.h"

// The login, and the moving of an account to another device.

struct AuthReq {
    /// The platform, as the servers know it.
    std::string device;
    std::string device_id;
    std::string platform;
    std::string platform_id;
    std::string ad_id;
    std::string app_ver;

    CODEC_FIELDS(device, device_id, platform, platform_id, ad_id, app_ver)
};

/// Its times are in Unix seconds, and 0 when not given.
struct AuthResResult {
    int uid = 0;
    /// 1 when this login made the account.
    int newmember = 0;
    /// When the account was made.
    double wdate = 0;
    double now_time = 0;
    std::string token;
    SubscriptionServerInfo subscribe;
    PeriodServerInfo period;
    /// Not 0 while rewards from customer support wait.
    int cs = 0;
    EventDataInfo event;
    int vip = 0;
    std::vector<VipReward> vip_reward;

    CODEC_FIELDS(uid, newmember, wdate, now_time, token, subscribe, period, cs, event, vip, vip_reward)
};

struct AuthRes {
    int error = 0;
    AuthResResult result;

    CODEC_FIELDS(error, result)
};

struct AuthSyncReq {
    int uid = 0;
    std::string platform;
    std::string platform_id;

    CODEC_FIELDS(uid, platform, platform_id)
};

struct AuthSyncRes {
    int error = 0;
    int uid = 0;
    std::string token;

    CODEC_FIELDS(error, uid, token)
};

using AuthKeyReq = UserRequest;

struct AuthKeyRes {
    int error = 0;
    /// What the player types on the other device.
    std::string key;
    /// For how many seconds the key is good.
    int remain_time = 0;

    CODEC_FIELDS(error, key, remain_time)
};

struct AuthCheckReq {
    int uid = 0;
    std::string key;
    std::string platform;
    std::string platform_id;

    CODEC_FIELDS(uid, key, platform, platform_id)
};

/// The account that the key belongs to.
struct AuthCheckResult {
    int uid = 0;
    std::string token;

    CODEC_FIELDS(uid, token)
};

struct AuthCheckRes {
    int error = 0;
    AuthCheckResult result;

    CODEC_FIELDS(error, result)
};
