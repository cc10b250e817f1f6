#pragma once

#include "base/files/FileSystem.h"

/// Where the game keeps things; installed through `Ambient`.
struct AppFolders {
    /// Saves, preferences and whatever else cannot be fetched again.
    Path data;
    Path config;
    /// Downloads, which may vanish at any time.
    Path cache;
    /// What is shipped with the program; read-only.
    Path content;

    /// The user's XDG folders. Throws `std::runtime_error` when the environment names no home.
    static AppFolders ForUser();
    /// Everything writable in one folder, which is itself `data`.
    static AppFolders Under(const Path& root);
    /// "share/quillmara" beside the folder that the running program is in.
    static Path ShippedContent();

    Path Logs() const { return data / "logs"; }
};
