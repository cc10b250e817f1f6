#pragma once

#include <functional>
#include <vector>

#include "base/files/FileSystem.h"

/// Lets the files written while it lives share their syncs. `Files::Write` then leaves its new copy beside the file,
/// and `Files::Move` leaves its folder unsynced; `Finish` syncs every new copy, renames each over its file only once
/// all are synced, and then syncs each folder once. Until then a file still holds its old bytes, to readers too; at
/// every moment each holds its old bytes or all the new ones, and after `Finish` has returned the new ones outlast a
/// power cut. A copy that cannot be synced leaves every file of the batch as it was. So a save of several files lets
/// the disk commit their bytes together and costs one sync of their folder. At most one lives at a time on a thread,
/// and it serves only the thread that made it.
class SharedFolderSync {
public:
    /// Told whether the files were put in place and their folders synced: null when they were, else the failure.
    using Then = std::function<void(const FileError*)>;

    SharedFolderSync();
    /// Without `Finish`, when a failure has cut the work short, it finishes all the same and says nothing: the
    /// failure that led here is the one to report.
    ~SharedFolderSync();
    SharedFolderSync(const SharedFolderSync&) = delete;
    SharedFolderSync& operator=(const SharedFolderSync&) = delete;

    /// Syncs the new copies and renames them over their files, or, when one cannot be synced, removes them all; then
    /// syncs every folder changed, even after one fails, and tells what waits. Throws the first `FileError`.
    void Finish();

    /// Syncs a written copy and renames it over its file now, or leaves both to the one that lives.
    static void Replace(const Path& copy, const Path& file);
    /// A copy whose writing failed: the one that lives no longer puts it in place. A file written twice in one batch
    /// has one copy, so a second write that fails also drops the first: the file keeps the bytes it had before.
    static void Abandon(const Path& copy);
    /// Syncs a folder now, or leaves it to the one that lives.
    static void SyncFolder(const Path& folder);
    /// Runs `then` once the files written are in place and their folders synced: at once when none lives, since
    /// each write then did so itself. `then` must not throw.
    static void AfterSync(Then then);

private:
    struct Held {
        Path copy;
        Path file;
    };

    void Defer(const Path& folder);

    std::vector<Held> _held;
    std::vector<Path> _folders;
    std::vector<Then> _waiting;
};
