#pragma once

#include <optional>
#include <type_traits>

#include "base/codec/Codec.h"
#include "net/NetworkManager.h"

/// The record in an answer; nothing when a member is of the wrong kind.
template <typename Response>
std::optional<Response> TryGetPacket(const Json& answer) {
    try {
        return Codec::FromJson<Response>(answer);
    } catch (const Codec::Error&) {
        return std::nullopt;
    }
}

/// What the server's own code says against an answer, by the test of the packet's kind.
std::optional<ServerError> RefusalIn(const Json& answer, PacketKind kind);

/// A packet whose answer is read as a `Response`, and given to `apply` if the server's code is good. An `apply` that
/// can still find fault with it returns a `std::optional<ServerError>`.
template <typename Response, typename Request, typename Apply>
NetworkManager::Packet MakePacket(PacketKind kind, const Request& request, Callback<> onSuccess,
                                  Callback<ServerError> onFail, Apply apply) {
    const auto receive = [kind, apply = std::move(apply)](const Json& answer) -> std::optional<ServerError> {
        const std::optional<Response> response = TryGetPacket<Response>(answer);
        if (!response) return ServerError::MALFORMED_RESPONSE;
        if (const auto refusal = RefusalIn(answer, kind)) return refusal;
        if constexpr (std::is_void_v<decltype(apply(*response))>) {
            apply(*response);
            return std::nullopt;
        } else {
            return apply(*response);
        }
    };
    return {kind, Codec::ToJson(request), receive, std::move(onSuccess), std::move(onFail)};
}

/// A packet whose answer only says whether it worked.
template <typename Response, typename Request>
NetworkManager::Packet MakePacket(PacketKind kind, const Request& request, Callback<> onSuccess = {},
                                  Callback<ServerError> onFail = {}) {
    return MakePacket<Response>(kind, request, std::move(onSuccess), std::move(onFail), [](const Response&) {});
}
