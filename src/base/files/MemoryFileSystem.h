#pragma once

#include <map>
#include <string>

#include "base/files/FileSystem.h"

/// Files that live only in memory, and refuse what a disk would refuse. Relative paths start at the root.
class MemoryFileSystem : public FileSystem {
public:
    MemoryFileSystem();

    /// Leaves the reading of everything in and below a folder to another file system, such as the disk's.
    void Mount(const Path& folder, FileSystem& source);

    std::optional<FileInfo> Info(const Path& path) override;
    Bytes Read(const Path& file) override;
    std::vector<FileInfo> List(const Path& folder) override;
    void Write(const Path& file, ByteView bytes) override;
    void Append(const Path& file, ByteView bytes) override;
    void Sync(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;
    void MakeFolder(const Path& folder) override;

private:
    struct Entry {
        bool isFolder = false;
        Bytes bytes;
        DateTime modifiedUtc;
    };

    FileSystem* MountOf(const Path& path) const;
    Entry& Existing(std::string_view operation, const Path& path);
    Entry& FileToWrite(const Path& file);
    void RequireFolderOf(std::string_view operation, const Path& path);

    /// Both are keyed by the absolute, normal path.
    std::map<std::string, Entry> _entries;
    std::map<std::string, FileSystem*> _mounts;
};
