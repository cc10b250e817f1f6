// Reads arbitrary text as each answer of the game server. An answer that reads writes back to one that reads again as
// the same record, and the server's own code in it is judged for every kind of packet without fault.

#include <cstdlib>
#include <optional>

#include "base/Bytes.h"
#include "base/EnumNames.h"
#include "base/codec/Codec.h"
#include "net/MakePacket.h"
#include "net/packets/AuthPackets.h"
#include "net/packets/CommonPackets.h"
#include "net/packets/MailPackets.h"
#include "net/packets/PurchasePackets.h"
#include "net/packets/SavePackets.h"
#include "net/packets/SupportPackets.h"
#include "net/packets/VersionPackets.h"

namespace {

template <class Response>
void RoundTrip(const Json& answer) {
    const std::optional<Response> read = TryGetPacket<Response>(answer);
    if (!read) return;  // Refusing is the right answer to most inputs.
    const Json written = Codec::ToJson(*read);
    const std::optional<Response> again = TryGetPacket<Response>(written);
    if (!again || Codec::ToJson(*again).Dump() != written.Dump()) std::abort();
}

template <class... Responses>
void RoundTripAll(const Json& answer) {
    (RoundTrip<Responses>(answer), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Json> answer = Json::TryParse(AsText({data, size}));
    if (!answer) return 0;
    RoundTripAll<AuthRes, AuthSyncRes, AuthKeyRes, AuthCheckRes, CodeResponse, EmptyResponse, MailListRes,
                 MailCheckRewardRes, CountryCodeRes, UserSubscribeRes, UserPeriodRes, UserLoadRes, UserCsListRes,
                 EventCouponRes, VersionRes>(*answer);
    for (const PacketKind kind : EnumValues<PacketKind>()) RefusalIn(*answer, kind);
    return 0;
}
