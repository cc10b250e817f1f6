#include "net/auth/AccessToken.h"

#include <algorithm>

#include "base/Ambient.h"
#include "base/Guard.h"
#include "base/Log.h"
#include "base/text/Base64.h"
#include "base/text/Text.h"
#include "base/time/Clock.h"
#include "core/config/GameConfig.h"

namespace {

double RunSeconds() {
    return Ambient<Clock>::Get().Monotonic().TotalSeconds();
}

void Fail(const NetworkManager::Packet& packet, ServerError error) {
    if (packet.game.IsAlive()) Guard("a held packet's failure", [&] { packet.onFail(error); });
}

/// It goes into a header as it is, so it must hold no line break or the like.
bool IsPrintable(std::string_view token) {
    return std::ranges::all_of(token, [](char letter) { return letter > ' ' && letter <= '~'; });
}

/// A token has three parts, and the middle one says when it was issued and when it expires.
std::optional<double> LifetimeSecondsOf(const std::string& token) {
    const std::vector<std::string> parts = Text::Split(token, '.');
    if (parts.size() < 2 || !IsPrintable(token)) return std::nullopt;
    const std::optional<Bytes> text = Base64::TryDecodeUrlSafe(parts[1]);
    const std::optional<Json> claims = text ? Json::TryParse(AsText(*text)) : std::nullopt;
    if (!claims || !claims->IsObject()) return std::nullopt;
    return claims->Get("exp").AsDouble() - claims->Get("iat").AsDouble();
}

}  // namespace

bool AccessToken::IsExpire() const {
    return _strToken.empty() || RunSeconds() > _expiresAt;
}

bool AccessToken::SetData(const std::string& token) {
    const std::optional<double> lifetime = LifetimeSecondsOf(token);
    if (!lifetime) return false;
    _strToken = "Bearer " + token;
    _expiresAt = RunSeconds() + *lifetime;
    return true;
}

void AccessToken::SavePacketAndRequestAccesToken(NetworkManager::Packet packet) {
    const Lifetime game = packet.game;
    _listWaitPacketItem.push_back({std::move(packet), GameConfig::QX_UID.Get()});
    if (_renewal.IsAlive() || !game.IsAlive()) return;

    _renewal = game;
    _authRetryHandler = std::make_unique<AuthRetryHandler>(
        Callback<>(this, &AccessToken::LogIn), Callback<ServerError>(this, &AccessToken::FailHeldPackets), true);
    LogIn();
}

void AccessToken::EndInterruptedRenewal() {
    if (!_renewal.IsAlive()) SendHeldPackets();
}

void AccessToken::LogIn() {
    const auto onSuccess = [this] {
        _authRetryHandler->OnSuccess();
        SendHeldPackets();
    };
    NetworkManager::Instance().Auth({this, onSuccess}, {_authRetryHandler.get(), &AuthRetryHandler::HandleError});
}

void AccessToken::SendHeldPackets() {
    if (IsExpire()) return FailHeldPackets(ServerError::UNKNOWN);
    const int uid = GameConfig::QX_UID;
    for (HeldPacket& held : EndRenewal()) {
        // The login that ended the renewal may be another account's: one taken over with a transfer key meanwhile,
        // or the next game's after a restart. What the last account asked for is not given to this one.
        if (GameConfig::NamesAnAccount(held.uid) && held.uid != uid) {
            Log::Warning("A request held for a new login is dropped: it was made for another account");
            Fail(held.packet, ServerError::EXPIRED_TOKEN);
            continue;
        }
        // It may have been written before any login had told the user id.
        if (held.packet.data.Contains("uid")) held.packet.data["uid"] = uid;
        NetworkManager::Instance().Post(std::move(held.packet));
    }
}

void AccessToken::FailHeldPackets(ServerError error) {
    for (const HeldPacket& held : EndRenewal()) Fail(held.packet, error);
}

std::vector<AccessToken::HeldPacket> AccessToken::EndRenewal() {
    _renewal = {};
    return std::exchange(_listWaitPacketItem, {});
}
