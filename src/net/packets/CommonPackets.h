#pragma once

#include "base/codec/Fields.h"

// The records in this folder are the protocol: each travels as a JSON object with these member names, in this order.

/// A request that only says who asks.
struct UserRequest {
    int uid = 0;

    CODEC_FIELDS(uid)
};

/// An answer that only says how it went: below 1 is success, anything else a `ServerError`.
struct CodeResponse {
    int error = 0;

    CODEC_FIELDS(error)
};

/// An answer of which nothing is read.
struct EmptyResponse {
    CODEC_FIELDS()
};
