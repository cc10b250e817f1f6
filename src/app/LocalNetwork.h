#pragma once

#include <memory>

#include "backend/Backend.h"
#include "base/Ambient.h"
#include "platform/LinkOpener.h"
#include "platform/http/InProcessHttpClient.h"

/// The backend inside the game's process, installed in place of the network while this lives. It opens no port, so
/// the pages it serves reach a browser as copies written to `pagesFolder`.
class LocalNetwork : public InProcessHttpClient, public LocalPages {
public:
    /// Null when the game is to be offline, or the settings name a server elsewhere. Also when the backend's database
    /// cannot be opened: the game then finds no server, and plays on without.
    static std::unique_ptr<LocalNetwork> InstallIfWanted();

    LocalNetwork(const Path& databaseFile, const Path& contentFolder, Path pagesFolder)
        : _backend(databaseFile, contentFolder), _pagesFolder(std::move(pagesFolder)) {}

    Backend& Server() { return _backend; }

private:
    Reply Serve(const HttpRequest& request) override { return {_backend.Handle(request)}; }
    /// Only the backend's own addresses, which exist nowhere else; one that a setting points elsewhere is left alone.
    Copy CopyOf(std::string_view url) override;
    /// `body`, the page answered to `asked`, with each page it links from the server's root written beside it in
    /// `folder` and linked there.
    std::string WithLinkedCopies(std::string body, const HttpRequest& asked, const Path& folder);

    Backend _backend;
    Path _pagesFolder;
    Ambient<HttpClient>::Scope _scope{*this};
    Ambient<LocalPages>::Scope _pagesScope{*this};
};
