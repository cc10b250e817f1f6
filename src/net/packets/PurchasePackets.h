#pragma once

#include "net/packets/CommonPackets.h"
#include "save/server/ServerInfo.h"

// Claiming one day's reward of the subscription or of the limited-period pack.

using UserSubscribeReq = UserRequest;

struct UserSubscribeRes {
    int error = 0;
    SubscriptionServerInfo subscribe;

    CODEC_FIELDS(error, subscribe)
};

using UserPeriodReq = UserRequest;

struct UserPeriodRes {
    int error = 0;
    PeriodServerInfo period;

    CODEC_FIELDS(error, period)
};
