#pragma once

#include <functional>
#include <vector>

#include "base/files/FileSystem.h"

/// Lets the files written while it lives share the sync of their folder. `Files::Write` and `Files::Move` then leave
/// the folder's sync after their rename to it, and `Finish` syncs each such folder once. A file still holds its old
/// bytes or all the new ones at every moment; it is only sure to be the new one after a power cut once `Finish` has
/// returned. A save of several files so costs one folder sync rather than one a file. At most one lives at a time on
/// a thread, and it serves only the thread that made it.
class SharedFolderSync {
public:
    /// Told whether the folders were synced: null when they were, else the failure.
    using Then = std::function<void(const FileError*)>;

    SharedFolderSync();
    /// Without `Finish`, when a failure has cut the work short, it syncs all the same and says nothing: the failure
    /// that led here is the one to report.
    ~SharedFolderSync();
    SharedFolderSync(const SharedFolderSync&) = delete;
    SharedFolderSync& operator=(const SharedFolderSync&) = delete;

    /// Syncs every folder written to so far, even after one fails, then tells what waits on them. Throws the first
    /// `FileError`.
    void Finish();

    /// Syncs a folder now, or leaves it to the one that lives.
    static void SyncFolder(const Path& folder);
    /// Runs `then` once the folders written to are synced: at once when none lives, since each write then synced its
    /// own. `then` must not throw.
    static void AfterSync(Then then);

private:
    void Defer(const Path& folder);

    std::vector<Path> _folders;
    std::vector<Then> _waiting;
};
