#pragma once

#include <string>

#include "base/codec/Fields.h"

// What the game server says of the player's running purchases. Times are in Unix seconds.

struct SubscriptionServerInfo {
    std::string product_id;
    double start_time = 0;
    double reward_time = 0;
    double expire_time = 0;
    int reward_cnt = 0;
    int pay_cnt = 0;
    std::string purchase_token;

    CODEC_FIELDS(product_id, start_time, reward_time, expire_time, reward_cnt, pay_cnt, purchase_token)
};

/// A pack that pays out daily for a limited period.
struct PeriodServerInfo {
    double start_time = 0;
    double expire_time = 0;
    int reward_count = 0;
    double reward_time = 0;
    int reward_max_count = 0;

    CODEC_FIELDS(start_time, expire_time, reward_count, reward_time, reward_max_count)
};
