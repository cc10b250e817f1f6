/*
 * Holds an exclusive `flock` on a ".lock" file in the folder for as long as its descriptor stays
 * open.
 */
#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const Path& folder) {
    const auto refusal = [&](std::string_view reason) { return FileError("use the data folder", folder, reason); };

    std::error_code error;
    // True only when the folder was made here, so the permissions of an existing one are left
    // alone.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    } else if (error) {
        throw refusal(error.message());
    }

    _descriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0) throw refusal(std::strerror(errno));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since `close` may change `errno`. The destructor does not run after a
        // throwing constructor, so the descriptor is closed here.
        const int cause = errno;
        close(_descriptor);
        throw refusal(cause == EWOULDBLOCK ? "the game is already running there" : std::strerror(cause));
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}
