#pragma once

#include <vector>

#include "core/Singleton.h"
#include "net/packets/SupportPackets.h"

/// Hands out the rewards that customer support has granted.
class UserCsManager : public Singleton<UserCsManager> {
public:
    // TODO(rewards)

    /// What waits to be handed out; the server's answers replace them.
    std::vector<CsInfo> listCsInfo;
    std::vector<VipReward> vipInfo;
};
