#pragma once

#include <string>
#include <string_view>

#include "base/EnumNames.h"

// clang-format off
NAMED_ENUM(PacketKind,
    NONE = 0, Auth = 1, SUBSCRIBE = 4, PERIOD, CS_LIST, CS_REWARD, CS_DATA_ERROR, SAVEDATA_ERROR,
    SPEC_EVENT = 10, AUTH_SYNC, USER_DATA_SAVE, USER_DATA_LOAD, EVENT_COUPON, VERSION, USER_CS_VIP, CHECK, USER_SAVE,
    USER_LOAD, CS_USER_SAVE = 20, CS_USER_LOAD, VIP_REWARD, AUTH_KEY, AUTH_CHECK, MAIL_LIST, MAIL_CHECKREWARD,
    MAIL_EARN_REWARD, GET_COUNTRY_CODE);
// clang-format on

/// Where a kind of packet goes, and what makes its answer a good one.
struct PacketRoute {
    enum class Server { Game, Cloud, CountryLookup };
    /// Any readable record; one whose `error` is below 1; or one whose `status` is 200.
    enum class Test { Parse, Code, Status };

    static PacketRoute Of(PacketKind kind);

    std::string Url() const;

    PacketKind kind = PacketKind::NONE;
    std::string_view path;
    Server server = Server::Game;
    Test test = Test::Parse;
};
