#pragma once

#include <string>
#include <vector>

#include "net/packets/CommonPackets.h"

// Customer support and coupons. A reward is a kind (`r_type`), which thing of that kind (`r_idx`) and how many.

/// A reward that customer support has granted.
struct CsInfo {
    int id = 0;
    int r_type = 0;
    int r_idx = 0;
    int r_cnt = 0;
    std::string message;

    CODEC_FIELDS(id, r_type, r_idx, r_cnt, message)
};

using UserCSListReq = UserRequest;

struct UserCsListRes {
    int error = 0;
    std::vector<CsInfo> list;

    CODEC_FIELDS(error, list)
};

struct UserCSRewardReq {
    int uid = 0;
    int id = 0;
    /// What became of the reward.
    int state = 0;

    CODEC_FIELDS(uid, id, state)
};

using UserCsRewardRes = CodeResponse;

struct VipReward {
    int id = 0;
    std::string message;
    int r_type = 0;
    int r_idx = 0;
    int r_cnt = 0;
    double wdate = 0;

    CODEC_FIELDS(id, message, r_type, r_idx, r_cnt, wdate)
};

struct VipRewardReq {
    int uid = 0;
    int id = 0;

    CODEC_FIELDS(uid, id)
};

using VipRewardRes = CodeResponse;

struct EventCouponReq {
    int uid = 0;
    std::string coupon;
    /// Asks once more for what this player's own use of the coupon brought, when that answer never reached the save.
    bool resume = false;
    /// A mark the client draws for each coupon it sends and sends again with a resume; the server pays a resume only
    /// for the request that used the coupon.
    std::string ask;
    /// Says that a save holds what the request marked `ask` brought, so that no resume of it is paid again.
    bool confirm = false;

    CODEC_FIELDS(uid, coupon, resume, ask, confirm)
};

struct EventCouponReward {
    int r_type = 0;
    int r_idx = 0;
    int r_cnt = 0;

    CODEC_FIELDS(r_type, r_idx, r_cnt)
};

struct EventCouponRes {
    int error = 0;
    std::vector<EventCouponReward> reward;

    CODEC_FIELDS(error, reward)
};

/// A VIP player's message to customer support.
struct CsVipReq {
    int uid = 0;
    std::string device_id;
    std::string platform;
    std::string os;
    std::string app;
    std::string message;

    CODEC_FIELDS(uid, device_id, platform, os, app, message)
};

using CsVipRes = EmptyResponse;
