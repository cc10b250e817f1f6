#pragma once

#include <string>

#include "core/Singleton.h"

/// The only client of the game server and the cloud server.
class NetworkManager : public Singleton<NetworkManager> {
public:
    // TODO(net)
    /// Sends a Base64 archive of the save files to customer support.
    void UserCampDataError(const std::string& /*type*/, const std::string& /*reason*/, const std::string& /*data*/) {}
};
