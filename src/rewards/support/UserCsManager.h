#pragma once

#include <vector>

#include "core/Singleton.h"
#include "net/packets/SupportPackets.h"

/// Hands out the rewards that customer support has granted.
class UserCsManager : public Singleton<UserCsManager> {
public:
    // TODO(rewards)

    /// Asks the server, at the start of a session, for what waits to be handed out.
    void Initialize() {}

    /// What waits to be handed out; the server's answers replace them.
    std::vector<CsInfo> listCsInfo;
    std::vector<VipReward> vipInfo;
};
