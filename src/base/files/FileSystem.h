#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/time/DateTime.h"

using Path = std::filesystem::path;

/// A file operation that failed. Its text names the operation, the path and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view operation, const Path& path, std::string_view reason);
};

struct FileInfo {
    Path path;
    bool isFolder = false;
    std::uint64_t size = 0;
    DateTime modifiedUtc;
};

/// The primitive file operations; installed through `Ambient`. Each throws `FileError` when it fails.
/// Most code wants the `Files` functions, which are built on these.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Nothing when there is no such file or folder.
    virtual std::optional<FileInfo> Info(const Path& path) = 0;
    virtual Bytes Read(const Path& file) = 0;
    /// What is directly in a folder, sorted by name; nothing when the folder is missing.
    virtual std::vector<FileInfo> List(const Path& folder) = 0;
    /// The same with only each entry's path and whether it is a folder, which a file system may tell without
    /// examining each entry.
    virtual std::vector<FileInfo> ListNames(const Path& folder) { return List(folder); }

    /// Creates or truncates, in a folder that exists. A failure may leave half a file.
    virtual void Write(const Path& file, ByteView bytes) = 0;
    virtual void Append(const Path& file, ByteView bytes) = 0;
    /// Waits until a file's bytes, or a folder's entries, would survive a power cut.
    virtual void Sync(const Path& path) = 0;
    /// Sets a file's bytes on their way to the disk and returns at once, so that a `Sync` of it later waits less,
    /// and the disk may take several files' bytes in one go. Only a hint: it never fails, and may do nothing.
    virtual void StartSync(const Path& /*file*/) {}
    /// Moves a file or folder in one step, replacing a file that is there.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Removes a file, or a folder with all in it. A missing one is no error.
    virtual void Remove(const Path& path) = 0;
    /// Makes the folders above it too. An existing one is no error.
    virtual void MakeFolder(const Path& folder) = 0;
};

/// Everyday operations on the installed `FileSystem`. They throw `FileError`.
namespace Files {

bool Exists(const Path& path);
/// Never throws: what cannot even be examined counts as there, so that it is not taken for missing.
bool MayExist(const Path& path);
bool IsFolder(const Path& path);
std::optional<FileInfo> Info(const Path& path);
std::vector<FileInfo> List(const Path& folder);
/// See `FileSystem::ListNames`.
std::vector<FileInfo> ListNames(const Path& folder);
/// Every file in and below a folder.
std::vector<FileInfo> ListTree(const Path& folder);

Bytes Read(const Path& file);
std::string ReadText(const Path& file);
/// Nothing when the file is missing. One that is there and cannot be read still throws.
std::optional<Bytes> ReadIfExists(const Path& file);

/// Whatever goes wrong, the file holds either its old bytes or all the new ones. Makes its folder when needed. While
/// a `SharedFolderSync` lives the file keeps its old bytes until that one finishes.
void Write(const Path& file, ByteView bytes);
void WriteText(const Path& file, std::string_view text);
/// Like `Write` while the machine runs (a crash of the program leaves the old bytes or all the new ones), but syncs
/// nothing and waits for no `SharedFolderSync`: a power cut may leave the file empty or torn. For files that are
/// rewritten often and whose loss costs little.
void WriteWithoutSync(const Path& file, ByteView bytes);
/// Copies a file, or a folder with all in it, each file as safely as `Write`.
void Copy(const Path& from, const Path& to);
/// Renames durably, making the new folder when needed.
void Move(const Path& from, const Path& to);
void Remove(const Path& path);
void MakeFolder(const Path& folder);

/// Whether a name from outside stays below the folder that it is joined to.
bool IsSafeRelativePath(std::string_view name);

}  // namespace Files
