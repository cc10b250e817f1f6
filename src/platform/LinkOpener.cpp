/*
 * Checks a link or page, then hands it to the opener's own `Launch`. The desktop opener starts a
 * child process and remembers it, so failure can show at two moments: at once, when the process
 * cannot start, or in a later Poll, when it has ended badly. The listener is told by `Open` or
 * `OpenPage` in the first case and by Poll in the second.
 */
#include "platform/LinkOpener.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"
#include "base/text/Text.h"

namespace {

bool IsAllowed(std::string_view url) {
    const std::string lower = Text::ToLower(url);
    const bool hasKnownScheme = lower.starts_with("https://") || lower.starts_with("http://") ||
                                lower.starts_with("mailto:") || lower.starts_with("market://");
    // Control characters, line breaks among them, are refused anywhere in the link. The unsigned
    // type keeps UTF-8 bytes above 127 from counting as negative and so as control characters.
    return hasKnownScheme && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool LinkOpener::Open(std::string_view url, const NotOpened& notOpened) {
    // `Launch` gets its own copy of the listener, so this one can still be called when it returns
    // false.
    if (IsAllowed(url) && Launch(std::string(url), notOpened)) return true;
    // The link stays out of the log: its query may hold a key.
    if (!IsAllowed(url)) Log::Warning("A link was not opened: it is not an http, https, mailto or market address");
    if (notOpened) notOpened();
    return false;
}

bool LinkOpener::OpenPage(const std::filesystem::path& file, const NotOpened& notOpened) {
    if (file.is_absolute() && file.extension() == ".html" && Launch(FileAddress(file), notOpened)) return true;
    if (!file.is_absolute() || file.extension() != ".html") {
        Log::Warning("A page was not opened: {} is not an HTML file named from the root", file.string());
    }
    if (notOpened) notOpened();
    return false;
}

std::string LinkOpener::FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const std::filesystem::path& piece : file.relative_path()) address += "/" + Text::EscapeUrl(piece.string());
    return address;
}

void DesktopLinkOpener::Poll() {
    std::vector<NotOpened> failed;
    std::erase_if(_processes, [&](Started& started) {
        int status = 0;
        const pid_t ended = waitpid(started.process, &status, WNOHANG);
        // Zero means that the opener is still running, so it stays in the list. Any other result
        // removes it, but only a process that was really collected can count as failed.
        if (ended == 0) return false;
        if (ended == started.process && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Warning("A link was not opened: {} ended in failure ({})", _program,
                         WIFEXITED(status) ? fmt::format("status {}", WEXITSTATUS(status)) : "killed");
            if (started.notOpened) failed.push_back(std::move(started.notOpened));
        }
        return true;
    });
    // Told only after the list is tidy, since a listener may open another link.
    for (const NotOpened& notOpened : failed) notOpened();
}

bool DesktopLinkOpener::Launch(const std::string& url, NotOpened notOpened) {
    // Collects openers that ended earlier, and may call their listeners before this link is
    // started.
    Poll();

    // In a session of its own, the browser survives a Ctrl+C that is meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::string argument = url;
    char* const arguments[] = {_program.data(), argument.data(), nullptr};
    pid_t process = 0;
    // The error is the return value here, not `errno`.
    const int error = posix_spawnp(&process, _program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);

    if (error != 0) {
        Log::Warning("A link was not opened: cannot run {}: {}", _program, std::strerror(error));
        return false;
    }
    // Kept so that Poll can wait for the process; an ended child stays a zombie until then.
    _processes.push_back({process, std::move(notOpened)});
    return true;
}
