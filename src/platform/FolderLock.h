#pragma once

#include "base/files/FileSystem.h"

/// Keeps a folder on the disk to one running game. The system drops the lock when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder, for this user alone, if it is missing. Throws `FileError` when it is unusable or taken.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};
