/*
 * Declares the file system that works on the machine's own disk; it overrides each operation of
 * `FileSystem`, `ListNames` and `StartSync` included, and holds no data, so calls share nothing
 * through the object.
 */
#pragma once

#include "base/files/FileSystem.h"

/// The machine's real files.
class DiskFileSystem : public FileSystem {
public:
    std::optional<FileInfo> Info(const Path& path) override;
    Bytes Read(const Path& file) override;
    std::vector<FileInfo> List(const Path& folder) override;
    std::vector<FileInfo> ListNames(const Path& folder) override;
    void Write(const Path& file, ByteView bytes) override;
    void Append(const Path& file, ByteView bytes) override;
    void Sync(const Path& path) override;
    void StartSync(const Path& file) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;
    void MakeFolder(const Path& folder) override;
};
