/*
 * Works out where the game keeps its data, settings and cache, either in the user's folders or
 * together under one given root. Shipped content is found from the executable in both cases.
 */
#include "platform/AppFolders.h"

#include <cstdlib>

#include <fmt/format.h>

namespace {

constexpr const char* FolderName = "quillmara";

/// A relative path counts as unset, as the XDG rules say.
std::optional<Path> PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is not absolute either, so it too counts as unset.
    return value && Path(value).is_absolute() ? std::optional<Path>(value) : std::nullopt;
}

Path UserFolder(const char* variable, const char* belowHome) {
    if (const std::optional<Path> base = PathFromEnvironment(variable)) return *base / FolderName;
    // With `HOME` at `/home/u` and no `XDG_CACHE_HOME`, the cache is `/home/u/.cache/quillmara`.
    if (const std::optional<Path> home = PathFromEnvironment("HOME")) return *home / belowHome / FolderName;
    throw std::runtime_error(fmt::format("Neither {} nor HOME is set; name a folder with --data-dir", variable));
}

}  // namespace

AppFolders AppFolders::ForUser() {
    return {.data = UserFolder("XDG_DATA_HOME", ".local/share"),
            .config = UserFolder("XDG_CONFIG_HOME", ".config"),
            .cache = UserFolder("XDG_CACHE_HOME", ".cache"),
            .content = ShippedContent()};
}

AppFolders AppFolders::Under(const Path& root) {
    // Made absolute at once, so that a later change of working directory does not move the
    // folders.
    const Path data = std::filesystem::absolute(root);
    return {.data = data, .config = data / "config", .cache = data / "cache", .content = ShippedContent()};
}

Path AppFolders::ShippedContent() {
    // An executable at `/opt/game/bin/run` gives `/opt/game/share/quillmara`, wherever it is
    // started from.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / FolderName;
}
