/*
 * Holds the table that ties a kind of packet to its path, its server and the test its answer has
 * to pass. `Of` copies the matching row, and `Url` joins that row's path to the address the
 * configuration gives for its server. A new kind needs a row here as well as its enum name, or it
 * falls back to the defaults.
 */
#include "net/packets/PacketKind.h"

#include <algorithm>

#include "core/config/GameConfig.h"

namespace {

using enum PacketKind;
using enum PacketRoute::Server;
using enum PacketRoute::Test;

// clang-format off
constexpr PacketRoute Routes[] = {
    {Auth,             "/auth",                    Game,          Code},
    {SUBSCRIBE,        "/user/subscribe",          Game,          Code},
    {PERIOD,           "/user/period",             Game,          Code},
    {CS_LIST,          "/user/cs/list",            Game,          Code},
    {CS_REWARD,        "/user/cs/reward",          Game,          Code},
    {CS_DATA_ERROR,    "/User/post_user_campdata", Game,          Parse},
    {SAVEDATA_ERROR,   "/campdata",                Cloud,         Code},
    {SPEC_EVENT,       "/spec/event",              Game,          Parse},
    {AUTH_SYNC,        "/auth/sync",               Game,          Parse},
    {USER_DATA_SAVE,   "/user/data/save",          Game,          Parse},
    {USER_DATA_LOAD,   "/user/data/load",          Game,          Parse},
    {EVENT_COUPON,     "/event/coupon",            Game,          Code},
    {VERSION,          "/version",                 Game,          Parse},
    {USER_CS_VIP,      "/user/cs/vip",             Game,          Parse},
    {CHECK,            "/user/check",              Game,          Parse},
    {USER_SAVE,        "/save",                    Cloud,         Code},
    {USER_LOAD,        "/load",                    Cloud,         Code},
    {VIP_REWARD,       "/user/vip_reward",         Game,          Code},
    {AUTH_KEY,         "/auth/key",                Game,          Code},
    {AUTH_CHECK,       "/auth/check",              Game,          Code},
    {MAIL_LIST,        "/mails/list",              Game,          Status},
    {MAIL_CHECKREWARD, "/mails/state",             Game,          Parse},
    {MAIL_EARN_REWARD, "/mails/state/read",        Game,          Parse},
    {GET_COUNTRY_CODE, "",                         CountryLookup, Parse},
};
// clang-format on

}  // namespace

PacketRoute PacketRoute::Of(PacketKind kind) {
    const auto found = std::ranges::find(Routes, kind, &PacketRoute::kind);
    // Kinds without a row, such as `NONE` and `CS_USER_SAVE`, get an empty path, the game server
    // and the `Parse` test. Their `Url` is then the bare address of the game server.
    return found == std::end(Routes) ? PacketRoute{.kind = kind} : *found;
}

std::string PacketRoute::Url() const {
    // The configuration holds this address whole, so the path in the table is empty and goes
    // unused.
    if (server == CountryLookup) return GameConfig::COUNTRY_LOOKUP_URL();
    // No slash is put in between: paths in the table bring their own, as in `/mails/list`, so a
    // base address should end without one.
    return (server == Cloud ? GameConfig::CLOUD_SERVER_URL() : GameConfig::GAME_SERVER_URL()).append(path);
}
