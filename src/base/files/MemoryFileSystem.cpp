/*
 * Keeps a tree of files and folders as one flat, sorted map from a normal path to an entry, so
 * that what lies below a folder is found by the start of its key. `KeyOf` makes the keys and
 * `IsAtOrBelow` compares them. `Info`, `Read` and `List` first ask `MountOf` and pass a mounted
 * path on, while `Write` and `Append` go through `FileToWrite` to the map.
 */
#include "base/files/MemoryFileSystem.h"

#include "base/Ambient.h"
#include "base/OrderedMap.h"
#include "base/time/Clock.h"

namespace {

// "a/../b/" becomes "/b/" and then "/b", and "b" becomes "/b" as well, so that the spellings of
// one path share a key.
std::string KeyOf(const Path& path) {
    const Path normal = ("/" / path).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// "/a/b" is below "/a", but "/ab" is not: the character after the prefix must be a slash.
bool IsAtOrBelow(const std::string& key, const std::string& folder) {
    return key.starts_with(folder) && (key.size() == folder.size() || key[folder.size()] == '/');
}

}  // namespace

MemoryFileSystem::MemoryFileSystem() {
    // `MakeFolder` climbs until it meets an existing entry, and the parent of "/" is "/" itself,
    // so the climb needs this one to end.
    _entries["/"].isFolder = true;
}

void MemoryFileSystem::Mount(const Path& folder, FileSystem& source) {
    // Only the pointer is kept, so the source must outlive its use here.
    _mounts[KeyOf(folder)] = &source;
}

std::optional<FileInfo> MemoryFileSystem::Info(const Path& path) {
    // The source gets the path as the caller gave it, not relative to the mounted folder.
    if (FileSystem* mount = MountOf(path)) return mount->Info(path);
    const Entry* entry = FindValue(_entries, KeyOf(path));
    if (!entry) return std::nullopt;
    return FileInfo{path, entry->isFolder, entry->bytes.size(), entry->modifiedUtc};
}

Bytes MemoryFileSystem::Read(const Path& file) {
    if (FileSystem* mount = MountOf(file)) return mount->Read(file);
    const Entry& entry = Existing("read", file);
    if (entry.isFolder) throw FileError("read", file, "Is a directory");
    return entry.bytes;
}

std::vector<FileInfo> MemoryFileSystem::List(const Path& folder) {
    if (FileSystem* mount = MountOf(folder)) return mount->List(folder);
    if (const auto info = Info(folder); info && !info->isFolder) throw FileError("list", folder, "Not a directory");

    const Path parent = KeyOf(folder);
    std::vector<FileInfo> entries;
    for (const auto& [key, entry] : _entries) {
        const Path path = key;
        // The root counts as its own parent, so it has to be skipped by name.
        if (path == parent || path.parent_path() != parent) continue;
        entries.push_back({folder / path.filename(), entry.isFolder, entry.bytes.size(), entry.modifiedUtc});
    }
    return entries;
}

void MemoryFileSystem::Write(const Path& file, ByteView bytes) {
    FileToWrite(file).bytes.assign(bytes.begin(), bytes.end());
}

void MemoryFileSystem::Append(const Path& file, ByteView bytes) {
    Bytes& stored = FileToWrite(file).bytes;
    stored.insert(stored.end(), bytes.begin(), bytes.end());
}

void MemoryFileSystem::Sync(const Path& path) {
    Existing("sync", path);
}

void MemoryFileSystem::Rename(const Path& from, const Path& to) {
    const bool isFolder = Existing("rename", from).isFolder;
    const std::string source = KeyOf(from);
    const std::string target = KeyOf(to);
    if (source == target) return;
    RequireFolderOf("rename to", to);
    const Entry* replaced = FindValue(_entries, target);
    const bool isInTheWay = replaced && (replaced->isFolder != isFolder || (isFolder && !List(to).empty()));
    if (isInTheWay || IsAtOrBelow(target, source)) throw FileError("rename to", to, "Something is in the way");

    std::map<std::string, Entry> moved;
    for (auto& [key, entry] : _entries) {
        // Renaming "/a" to "/c" turns "/a/b" into "/c" with "/b" after it.
        if (IsAtOrBelow(key, source)) moved[target + key.substr(source.size())] = std::move(entry);
    }
    // The emptied entries go first, then what the target held, since `merge` leaves out a key that
    // is already there.
    Remove(from);
    Remove(to);
    _entries.merge(moved);
}

void MemoryFileSystem::Remove(const Path& path) {
    std::erase_if(_entries, [folder = KeyOf(path)](const auto& entry) { return IsAtOrBelow(entry.first, folder); });
}

void MemoryFileSystem::MakeFolder(const Path& folder) {
    if (MountOf(folder)) throw FileError("make the folder", folder, "Read-only file system");
    const std::string key = KeyOf(folder);
    if (const Entry* entry = FindValue(_entries, key)) {
        if (!entry->isFolder) throw FileError("make the folder", folder, "Not a directory");
        return;
    }
    MakeFolder(Path(key).parent_path());
    _entries[key].isFolder = true;
}

FileSystem* MemoryFileSystem::MountOf(const Path& path) const {
    for (const auto& [folder, source] : _mounts) {
        if (IsAtOrBelow(KeyOf(path), folder)) return source;
    }
    return nullptr;
}

MemoryFileSystem::Entry& MemoryFileSystem::Existing(std::string_view operation, const Path& path) {
    Entry* entry = FindValue(_entries, KeyOf(path));
    if (!entry) throw FileError(operation, path, "No such file or directory");
    return *entry;
}

MemoryFileSystem::Entry& MemoryFileSystem::FileToWrite(const Path& file) {
    // Checked before the lookup below creates the file, so a missing folder leaves no stray entry
    // behind.
    RequireFolderOf("write", file);
    Entry& entry = _entries[KeyOf(file)];
    if (entry.isFolder) throw FileError("write", file, "Is a directory");
    if (const Clock* clock = Ambient<Clock>::TryGet()) entry.modifiedUtc = clock->UtcNow();
    return entry;
}

void MemoryFileSystem::RequireFolderOf(std::string_view operation, const Path& path) {
    const Entry* folder = FindValue(_entries, Path(KeyOf(path)).parent_path());
    if (!folder || !folder->isFolder) throw FileError(operation, path, "No such file or directory");
}
