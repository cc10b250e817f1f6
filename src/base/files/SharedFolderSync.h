#pragma once

#include <vector>

#include "base/files/FileSystem.h"

/// Lets the files written while it lives share the sync of their folder. `Files::Write` and `Files::Move` then leave
/// the folder's sync after their rename to it, and `Finish` syncs each such folder once. A file still holds its old
/// bytes or all the new ones at every moment; it is only sure to be the new one after a power cut once `Finish` has
/// returned. A save of several files so costs one folder sync rather than one a file. An inner one hands its folders
/// to the outer one. Only for the thread that made it.
class SharedFolderSync {
public:
    SharedFolderSync();
    /// Without `Finish`, when a failure has cut the work short, it syncs all the same and says nothing: the failure
    /// that led here is the one to report.
    ~SharedFolderSync();
    SharedFolderSync(const SharedFolderSync&) = delete;
    SharedFolderSync& operator=(const SharedFolderSync&) = delete;

    /// Syncs the folders written to so far. Throws `FileError`.
    void Finish();

    /// Syncs a folder now, or leaves it to the one that lives.
    static void SyncFolder(const Path& folder);

private:
    void Defer(const Path& folder);

    SharedFolderSync* _outer;
    std::vector<Path> _folders;
};
