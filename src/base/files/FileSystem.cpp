/*
 * Builds the everyday file functions on the `FileSystem` that `Ambient` gives, looked up through
 * `Current`. A durable write goes to a copy beside the file, and `SharedFolderSync::Replace` then
 * syncs the copy, renames it and syncs the folder. While a `SharedFolderSync` lives on the thread,
 * `SharedSync` points to it and these steps are queued instead, until `Finish` does them in the
 * same order for the whole batch. `WriteWithoutSync` goes round all this and renames at once.
 */
#include "base/files/FileSystem.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/files/SharedFolderSync.h"
#include "base/text/Text.h"

namespace {

// Set by the constructor and cleared by the destructor, so the static functions find the batch of
// their own thread, or null.
thread_local SharedFolderSync* SharedSync = nullptr;

FileSystem& Current() {
    return Ambient<FileSystem>::Get();
}

// A bare name such as "a.txt" has an empty parent, which could be neither made nor synced; "."
// names the same folder.
Path FolderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

void RemoveQuietly(const Path& path) {
    try {
        Current().Remove(path);
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): nothing to do, as below
        // The error that led here is the one to report, and the next write replaces the leftover.
    }
}

}  // namespace

FileError::FileError(std::string_view operation, const Path& path, std::string_view reason)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", operation, path.string(), reason)) {}

bool Files::Exists(const Path& path) {
    return Info(path).has_value();
}

bool Files::MayExist(const Path& path) {
    try {
        return Exists(path);
    } catch (const FileError&) {
        return true;
    }
}

bool Files::IsFolder(const Path& path) {
    const std::optional<FileInfo> info = Info(path);
    return info && info->isFolder;
}

std::optional<FileInfo> Files::Info(const Path& path) {
    return Current().Info(path);
}

std::vector<FileInfo> Files::List(const Path& folder) {
    return Current().List(folder);
}

std::vector<FileInfo> Files::ListNames(const Path& folder) {
    return Current().ListNames(folder);
}

std::vector<FileInfo> Files::ListTree(const Path& folder) {
    std::vector<FileInfo> files;
    for (const FileInfo& entry : List(folder)) {
        // Folders themselves are not listed, so an empty one leaves no trace in the result.
        if (entry.isFolder) {
            std::ranges::move(ListTree(entry.path), std::back_inserter(files));
        } else {
            files.push_back(entry);
        }
    }
    return files;
}

Bytes Files::Read(const Path& file) {
    return Current().Read(file);
}

std::string Files::ReadText(const Path& file) {
    return ToText(Read(file));
}

std::optional<Bytes> Files::ReadIfExists(const Path& file) {
    return Exists(file) ? std::optional(Read(file)) : std::nullopt;
}

void Files::Write(const Path& file, ByteView bytes) {
    FileSystem& files = Current();
    const Path temporary = file.string() + ".tmp";
    files.MakeFolder(FolderOf(file));
    try {
        files.Write(temporary, bytes);
        SharedFolderSync::Replace(temporary, file);
    } catch (const FileError&) {
        // The batch must forget the copy before it is removed, or `Finish` would fail to sync a
        // missing file and give up the whole batch.
        SharedFolderSync::Abandon(temporary);
        RemoveQuietly(temporary);
        throw;
    }
}

void Files::WriteText(const Path& file, std::string_view text) {
    Write(file, AsBytes(text));
}

void Files::WriteWithoutSync(const Path& file, ByteView bytes) {
    FileSystem& files = Current();
    // Not the copy that `Write` keeps beside the file, which a save may be holding.
    const Path temporary = file.string() + ".new";
    files.MakeFolder(FolderOf(file));
    try {
        files.Write(temporary, bytes);
        files.Rename(temporary, file);
    } catch (const FileError&) {
        RemoveQuietly(temporary);
        throw;
    }
}

void Files::Copy(const Path& from, const Path& to) {
    if (!IsFolder(from)) return Write(to, Read(from));
    // Listed before the target is made, so that a new folder directly inside `from` is not copied
    // into itself.
    const std::vector<FileInfo> entries = List(from);
    MakeFolder(to);
    for (const FileInfo& entry : entries) Copy(entry.path, to / entry.path.filename());
}

void Files::Move(const Path& from, const Path& to) {
    MakeFolder(FolderOf(to));
    // Renamed at once even while a batch lives; only the folder's sync can wait.
    Current().Rename(from, to);
    SharedFolderSync::SyncFolder(FolderOf(to));
}

void Files::Remove(const Path& path) {
    Current().Remove(path);
}

void Files::MakeFolder(const Path& folder) {
    Current().MakeFolder(folder);
}

SharedFolderSync::SharedFolderSync() {
    // When this throws, the destructor does not run, so the first one stays registered.
    if (SharedSync) throw std::logic_error("Folder syncs cannot be shared twice over on one thread.");
    SharedSync = this;
}

SharedFolderSync::~SharedFolderSync() {
    try {
        Finish();
    } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): a destructor must not throw, and see below
        // Reported by the failure that skipped `Finish`, or by `Finish` itself.
    }
    SharedSync = nullptr;
}

void SharedFolderSync::Finish() {
    std::optional<FileError> failure;
    const auto note = [&failure](const FileError& error) {
        if (!failure) failure = error;
    };
    // Taken out first, so that the destructor's second call finds nothing left to do.
    const std::vector<Held> held = std::exchange(_held, {});
    for (const Held& entry : held) {
        try {
            Current().Sync(entry.copy);
        } catch (const FileError& error) {
            note(error);
            break;
        }
    }
    // Only once every new copy would outlast a power cut does any replace its file, so that a failure leaves the
    // whole batch as it was.
    for (const Held& entry : held) {
        // Once a rename has failed, the copies after it are removed, while files already replaced
        // keep their new bytes.
        if (!failure) {
            try {
                Current().Rename(entry.copy, entry.file);
                Defer(FolderOf(entry.file));
                continue;
            } catch (const FileError& error) {
                note(error);
            }
        }
        RemoveQuietly(entry.copy);
    }
    for (const Path& folder : std::exchange(_folders, {})) {
        try {
            Current().Sync(folder);
        } catch (const FileError& error) {
            note(error);
        }
    }
    // Told before the throw below, which would otherwise skip them. The pointer leads to a local,
    // so it is good only during the call.
    for (const Then& then : std::exchange(_waiting, {})) then(failure ? &*failure : nullptr);
    if (failure) throw *failure;
}

void SharedFolderSync::Replace(const Path& copy, const Path& file) {
    if (SharedSync) {
        if (std::ranges::find(SharedSync->_held, copy, &Held::copy) == SharedSync->_held.end())
            SharedSync->_held.push_back({copy, file});
        // Its bytes go to the disk while the batch goes on: with the next copies' beside them, the syncs in
        // `Finish` then find most of them written and may share one commit of the journal.
        Current().StartSync(copy);
        return;
    }
    // The order matters: a rename that reached the disk before the bytes could leave the name on
    // an empty or torn file after a power cut. The folder's sync makes the rename itself last.
    Current().Sync(copy);
    Current().Rename(copy, file);
    Current().Sync(FolderOf(file));
}

void SharedFolderSync::Abandon(const Path& copy) {
    if (SharedSync) std::erase_if(SharedSync->_held, [&copy](const Held& other) { return other.copy == copy; });
}

void SharedFolderSync::SyncFolder(const Path& folder) {
    if (SharedSync) return SharedSync->Defer(folder);
    Current().Sync(folder);
}

void SharedFolderSync::AfterSync(Then then) {
    if (!SharedSync) return then(nullptr);
    SharedSync->_waiting.push_back(std::move(then));
}

void SharedFolderSync::Defer(const Path& folder) {
    if (std::ranges::find(_folders, folder) == _folders.end()) _folders.push_back(folder);
}

bool Files::IsSafeRelativePath(std::string_view name) {
    // Looks at each piece alone, so "a/../b" is refused although it would stay below. A backslash
    // is refused too, as Windows takes it for a separator.
    const auto isPlainName = [](std::string_view piece) {
        return !piece.empty() && piece != "." && piece != ".." && piece.find('\0') == std::string_view::npos &&
               !Text::Contains(piece, "\\");
    };
    return std::ranges::all_of(Text::SplitViews(name, "/"), isPlainName);
}
