#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/time/TimeSpan.h"
#include "net/NetworkManager.h"
#include "net/auth/AuthRetryHandler.h"

/// The token that the servers admit packets by, and the packets that wait while an expired one is renewed.
/// The token is a secret: it is never logged or stored.
class AccessToken : public Singleton<AccessToken> {
public:
    /// Whether this is the packet that fetches a token.
    static bool IsAccessTokenPacket(PacketKind kind) { return kind == PacketKind::Auth; }
    static bool IsNeededBy(PacketKind kind) {
        return !IsAccessTokenPacket(kind) && kind != PacketKind::GET_COUNTRY_CODE;
    }

    /// There is no token, or it has been held for longer than its lifetime. The device's date plays no part.
    bool IsExpire() const;
    /// False, with nothing changed, when the token cannot be decoded.
    bool SetData(const std::string& token);
    void Clear() { _strToken.clear(); }
    /// The value of the "Authorization" header.
    const std::string& Authorization() const { return _strToken; }

    /// Holds the packet back, and starts a new login unless one is under way.
    void SavePacketAndRequestAccesToken(NetworkManager::Packet packet);
    /// A restart cuts a renewal short. This settles its packets by the outcome of the start-up login that follows.
    void EndInterruptedRenewal();

private:
    /// A packet belongs to the account it was made for: it is never sent under another's login.
    struct HeldPacket {
        NetworkManager::Packet packet;
        /// The user id when it was held; `GameConfig::NoUserId`, or 0 after an offline start, when no login had
        /// told one yet.
        int uid = 0;
    };

    void LogIn();
    void SendHeldPackets();
    void FailHeldPackets(ServerError error);
    std::vector<HeldPacket> EndRenewal();

    std::string _strToken;
    /// On the monotonic clock, in seconds.
    double _expiresAt = 0;

    std::vector<HeldPacket> _listWaitPacketItem;
    /// Lasts while a renewal is under way, and no longer than the game that began it.
    Lifetime _renewal;
    std::unique_ptr<AuthRetryHandler> _authRetryHandler;
};
