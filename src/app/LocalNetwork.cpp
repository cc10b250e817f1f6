#include "app/LocalNetwork.h"

#include "base/Log.h"
#include "platform/AppFolders.h"
#include "platform/Settings.h"

std::unique_ptr<LocalNetwork> LocalNetwork::InstallIfWanted() {
    const Settings& settings = Ambient<Settings>::Get();
    if (!Ambient<HttpClient>::Get().HasNetwork() || settings.Find("server.url") || settings.Find("server.game")) {
        return nullptr;
    }
    const AppFolders& folders = Ambient<AppFolders>::Get();
    const Path databaseFile = folders.data / "backend.db";
    try {
        return std::make_unique<LocalNetwork>(databaseFile, folders.content);
    } catch (const std::exception& error) {
        Log::Error("Playing offline, since {} cannot be used: {}", databaseFile.string(), error.what());
        return nullptr;
    }
}
