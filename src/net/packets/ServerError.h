#pragma once

#include "base/EnumNames.h"

// clang-format off
/// Why a request failed. The last four are the client's own findings; the others come from the server.
NAMED_ENUM(ServerError,
    BAD_REQUEST = 400,
    NO_ACCESSTOKEN_PROVIDED = 401,
    SERVER_ERROR = 500,
    INVALID_PARAMETER = 1001,
    EXPIRED_TOKEN = 1002,
    INVALID_DEVICE = 1003,
    ALL_SUBSCRIPTION_REWARDS_ALREADY_CLAIMED = 1008,
    HAS_NO_USER_DATA = 1015,
    EVENT_COUPON_NOT_COUPON = 1016,
    EVENT_COUPON_DUPLICATE_COUPON = 1017,
    VIP_REWARDS_ALREADY_CLAIMED = 1018,
    INVALID_AUTH_CHECK_KEY = 1019,
    /// The client could not save what must be on the disk before it asks, so it did not ask.
    NOT_SAVED = 9997,
    MALFORMED_RESPONSE = 9998,
    BAD_CONNECTION = 9999,
    UNKNOWN = 10000);
// clang-format on
