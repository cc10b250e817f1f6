#include "net/auth/AccessToken.h"

#include <algorithm>

#include "base/Ambient.h"
#include "base/Guard.h"
#include "base/text/Base64.h"
#include "base/text/Text.h"
#include "base/time/Clock.h"
#include "core/config/GameConfig.h"

namespace {

double RunSeconds() {
    return Ambient<Clock>::Get().Monotonic().TotalSeconds();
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
    _listWaitPacketItem.push_back(std::move(packet));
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
    for (NetworkManager::Packet& packet : EndRenewal()) {
        // It may have been written before any login had told the user id.
        if (packet.data.Contains("uid")) packet.data["uid"] = GameConfig::QX_UID.Get();
        NetworkManager::Instance().Post(std::move(packet));
    }
}

void AccessToken::FailHeldPackets(ServerError error) {
    for (const NetworkManager::Packet& packet : EndRenewal()) {
        if (packet.game.IsAlive()) Guard("a held packet's failure", [&] { packet.onFail(error); });
    }
}

std::vector<NetworkManager::Packet> AccessToken::EndRenewal() {
    _renewal = {};
    return std::exchange(_listWaitPacketItem, {});
}
