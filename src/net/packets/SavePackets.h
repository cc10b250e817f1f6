#pragma once

#include <string>

#include "net/packets/CommonPackets.h"

// The cloud copy and the archive for customer support. Both travel as Base64.

struct UserSaveReq {
    int uid = 0;
    std::string userdata;

    CODEC_FIELDS(uid, userdata)
};

using UserSaveRes = CodeResponse;
using UserLoadReq = UserRequest;

struct UserLoadRes {
    int error = 0;
    std::string wdate;
    /// Empty when nothing is stored.
    std::string content;

    CODEC_FIELDS(error, wdate, content)
};

struct UserFileErrorDataReq {
    int uid = 0;
    std::string event_type;
    std::string event_desc;
    std::string event_data;

    CODEC_FIELDS(uid, event_type, event_desc, event_data)
};

using UserFileErrorDataRes = CodeResponse;
using CheckReq = UserRequest;
using CheckRes = EmptyResponse;
