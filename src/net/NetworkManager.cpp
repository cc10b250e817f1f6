/*
 * Posts packets to the server and turns each answer into a call of the packet's onSuccess or
 * onFail. SendAndWaitPacket ties the packet to the running game, then posts it or, if it needs an
 * access token that has expired, hands it to AccessToken. Post covers the screen if asked and
 * sends the request; Receive then sorts the response by connection, body and server code. If the
 * game that sent the packet has ended by then, neither callback runs.
 */
#include "net/NetworkManager.h"

#include <stdexcept>

#include "base/Ambient.h"
#include "base/CallStack.h"
#include "base/Guard.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/services/FirebaseWrapper.h"
#include "net/IRVManager.h"
#include "net/MakePacket.h"
#include "net/RequestCover.h"
#include "net/auth/AccessToken.h"
#include "net/packets/MailPackets.h"
#include "platform/http/HttpClient.h"

namespace {

/// A quick answer should not flash the waiting icon.
constexpr float CoverIconDelaySeconds = 0.5f;

ServerError KnownError(int code) {
    // The cast accepts any number, so a code the enum does not define is turned into UNKNOWN
    // before anyone can switch on it.
    const auto error = static_cast<ServerError>(code);
    return IsEnumDefined(error) ? error : ServerError::UNKNOWN;
}

std::optional<ServerError> ErrorCodeIn(const Json& answer) {
    const Json& code = answer["error"];
    // An `error` of 0 or below means no fault; from 1 up it is one.
    return code.AsDouble() >= 1 ? std::optional(KnownError(code.AsInt())) : std::nullopt;
}

HttpRequest RequestFor(const NetworkManager::Packet& packet, double timeoutSeconds) {
    HttpRequest request{.method = HttpMethod::Post,
                        .url = PacketRoute::Of(packet.kind).Url(),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = packet.data.IsNull() ? "" : packet.data.Dump(),
                        .timeout = TimeSpan::FromSeconds(timeoutSeconds)};
    if (AccessToken::IsNeededBy(packet.kind)) {
        request.headers.emplace_back("Authorization", AccessToken::Instance().Authorization());
    }
    return request;
}

std::string DescribeBody(const HttpResponse& response) {
    if (response.outcome != HttpOutcome::Finished) return "response is null";
    return response.body.empty() ? "data is null or empty" : fmt::format("data length: {}", response.body.size());
}

/// The response is given only when the fault lies in the exchange, and not in what the server said.
void ReportLoginFailure(ServerError error, const HttpResponse* response) {
    // A report that cannot be made is logged, and the failure goes on to its callers all the same.
    Guard("reporting a failed login", [&] {
        const std::string state = response ? fmt::format(" ({})", response->outcome) : "";
        FirebaseWrapper::Log(fmt::format("OnAuthFailed() / error: {}{}", error, state));
        FirebaseWrapper::SetCustomKey("OnAuthFailed() / nErrorCode_", EnumName(error));
        if (response) {
            FirebaseWrapper::SetCustomKey("OnAuthFailed() / request_.State", EnumName(response->outcome));
            FirebaseWrapper::SetCustomKey("OnAuthFailed() / response", DescribeBody(*response));
        }
        if (response && !response->error.empty()) {
            FirebaseWrapper::SetCustomKey("OnAuthFailed() / Exception Message", response->error);
            FirebaseWrapper::SetCustomKey("OnAuthFailed() / Exception StackTrace", CallStackText());
        }
        // The keys are set before this call so that they accompany the recorded exception.
        FirebaseWrapper::LogException(std::runtime_error("OnAuthFailed()"));
    });
}

void ExecuteError(const NetworkManager::Packet& packet, ServerError error, const HttpResponse* response = nullptr) {
    if (packet.kind == PacketKind::Auth) ReportLoginFailure(error, response);
    packet.onFail(error);
}

std::optional<ServerError> ApplyAnswer(const NetworkManager::Packet& packet, const HttpResponse& response) {
    const std::optional<Json> answer = Json::TryParse(response.body);
    // Valid JSON is not enough: a bare number or an array is also refused, since the members are
    // read by name.
    if (!answer || !answer->IsObject()) return ServerError::MALFORMED_RESPONSE;
    // A proxy's error page may well be JSON with no `error` in it, and must not pass for a success.
    if (!response.IsSuccess()) return ErrorCodeIn(*answer).value_or(ServerError::MALFORMED_RESPONSE);
    // This both applies the answer and judges it: a returned error means failure, and nothing
    // means success.
    return packet.onReceive(*answer);
}

void Receive(const NetworkManager::Packet& packet, const HttpResponse& response) {
    // A request that did not finish has no answer to read, so this test comes before those on the
    // body.
    if (response.outcome != HttpOutcome::Finished) return ExecuteError(packet, ServerError::BAD_CONNECTION, &response);
    if (response.body.empty()) return ExecuteError(packet, ServerError::MALFORMED_RESPONSE, &response);
    // For a packet tested by Code, the body {"error": 0} with a successful HTTP status reaches
    // onSuccess. The same body with a failed HTTP status becomes MALFORMED_RESPONSE and goes to
    // onFail.
    if (const std::optional<ServerError> error = ApplyAnswer(packet, response)) return ExecuteError(packet, *error);
    packet.onSuccess();
}

}  // namespace

std::optional<ServerError> RefusalIn(const Json& answer, PacketKind kind) {
    switch (PacketRoute::Of(kind).test) {
        // MakePacket has already read the answer as its record before asking here, so for this
        // kind nothing more is tested.
        case PacketRoute::Test::Parse: return std::nullopt;
        case PacketRoute::Test::Code: return ErrorCodeIn(answer);
        case PacketRoute::Test::Status:
            const int status = answer["status"].AsInt();
            // Unlike `error`, where anything below 1 passes, exactly one value of `status` is
            // good.
            return status == MailListRes::GoodStatus ? std::nullopt : std::optional(KnownError(status));
    }
    return ServerError::UNKNOWN;
}

bool NetworkManager::IsNetworkOn() const {
    const IRVManager* reachability = Global::Find<IRVManager>();
    // Until the reachability manager can be found, the network counts as off.
    return reachability && reachability->CurrentNetStatus() == NetStatus::NetVerified;
}

Subscription NetworkManager::RefreshConnect(Callback<> refreshAction) {
    return Global::IRVMgr().RefreshSubject().Subscribe(_disposables,
                                                       [refreshAction = std::move(refreshAction)] { refreshAction(); });
}

void NetworkManager::SendAndWaitPacket(Packet packet, bool isCover, double timeoutSeconds) {
    // The stamp comes before the token check, so a packet that waits for a new token still belongs
    // to the game that sent it.
    if (const Handle<Global> global = Global::Registered()) packet.game = global->Life();
    AccessToken& token = AccessToken::Instance();
    if (AccessToken::IsNeededBy(packet.kind) && token.IsExpire()) {
        token.SavePacketAndRequestAccesToken(std::move(packet));
    } else {
        Post(std::move(packet), isCover, timeoutSeconds);
    }
}

void NetworkManager::Post(Packet packet, bool isCover, double timeoutSeconds) {
    // The counter only goes up here, giving each post its own key, and Hide later gets the same
    // key that Show was given.
    const auto key = static_cast<E_Network>(_nNetworkLoading++);
    Handle<Component> cover;
    if (isCover && packet.game.IsAlive()) cover = ServiceSlot<RequestCover>::Require().Show(key, CoverIconDelaySeconds);

    // The request must be built before the packet is moved into the callback below, which leaves
    // `packet` emptied.
    HttpRequest request = RequestFor(packet, timeoutSeconds);
    const auto onEnded = [packet = std::move(packet), cover, key](const HttpResponse& response) {
        // The cover is taken down even when the game has ended. Its service is looked up again
        // because it may have gone while the request was under way.
        if (cover) {
            if (RequestCover* covers = ServiceSlot<RequestCover>::Get()) covers->Hide(cover, key);
        }
        if (packet.game.IsAlive()) Receive(packet, response);
    };
    Ambient<HttpClient>::Get().Send(std::move(request), {this, onEnded});
}
