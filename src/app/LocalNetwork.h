#pragma once

#include <memory>

#include "backend/Backend.h"
#include "base/Ambient.h"
#include "platform/http/InProcessHttpClient.h"

/// The backend inside the game's process, installed in place of the network while this lives. It opens no port.
class LocalNetwork : public InProcessHttpClient {
public:
    /// Null when the game is to be offline, or the settings name a server elsewhere. Also when the backend's database
    /// cannot be opened: the game then finds no server, and plays on without.
    static std::unique_ptr<LocalNetwork> InstallIfWanted();

    LocalNetwork(const Path& databaseFile, const Path& contentFolder) : _backend(databaseFile, contentFolder) {}

    Backend& Server() { return _backend; }

private:
    Reply Serve(const HttpRequest& request) override { return {_backend.Handle(request)}; }

    Backend _backend;
    Ambient<HttpClient>::Scope _scope{*this};
};
