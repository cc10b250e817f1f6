/*
 * Carries out the file operations with POSIX calls and `std::filesystem`, and turns their failures
 * into `FileError`. Reading, writing, appending and syncing each open a short-lived `OpenFile`,
 * which closes its descriptor at the end of the statement; no state passes from one call to the
 * next. Renaming, removing, making folders and listing collect a `std::error_code` and hand it to
 * `Check`. `StartSync` stands apart, since it ignores its failures.
 */
#include "base/files/DiskFileSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// An open file whose failures all become a `FileError` for one operation.
class OpenFile {
public:
    // `Checked` names the operation and the path when `open` fails, so both are set before it
    // runs. `_operation` is only a view, so its text must outlive this object; the callers here
    // pass literals.
    OpenFile(std::string_view operation, const Path& path, int flags) : _operation(operation), _path(path) {
        _descriptor = Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, DEFFILEMODE); });
    }
    ~OpenFile() { close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    Bytes ReadAll() {
        Bytes bytes;
        std::array<std::uint8_t, 64 * 1024> block;
        while (const ssize_t count = Checked([&] { return read(_descriptor, block.data(), block.size()); })) {
            bytes.insert(bytes.end(), block.data(), block.data() + count);
        }
        return bytes;
    }

    // `write` may take fewer bytes than it is offered: if 100 are offered and 60 go, the next
    // round offers the last 40.
    void WriteAll(ByteView bytes) {
        while (!bytes.empty()) {
            bytes = bytes.subspan(Checked([&] { return write(_descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        Checked([&] { return fsync(_descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

private:
    // Runs a call that gives a negative number on failure, and repeats it when a signal
    // interrupted it. `errno` is read straight after the call, before anything else can change it.
    template <typename Call>
    std::invoke_result_t<Call> Checked(Call call) const {
        while (true) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) throw FileError(_operation, _path, std::strerror(errno));
        }
    }

    std::string_view _operation;
    Path _path;
    int _descriptor = -1;
};

void Check(std::string_view operation, const Path& path, std::error_code error) {
    if (error) throw FileError(operation, path, error.message());
}

}  // namespace

std::optional<FileInfo> DiskFileSystem::Info(const Path& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        // A missing path, or one that runs through a plain file, is an answer and not a failure.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw FileError("examine", path, std::strerror(errno));
    }
    const bool isFolder = S_ISDIR(status.st_mode);
    return FileInfo{path, isFolder, isFolder ? 0 : static_cast<std::uint64_t>(status.st_size),
                    DateTime::FromUnixSeconds(static_cast<double>(status.st_mtime))};
}

Bytes DiskFileSystem::Read(const Path& file) {
    return OpenFile("read", file, O_RDONLY).ReadAll();
}

std::vector<FileInfo> DiskFileSystem::List(const Path& folder) {
    if (!Info(folder)) return {};
    std::vector<FileInfo> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator next(folder, error), end; next != end; next.increment(error)) {
        // An entry that vanished since the folder was read, or a link that leads nowhere, gives no
        // info and is left out.
        if (std::optional<FileInfo> info = Info(next->path())) entries.push_back(std::move(*info));
    }
    // On an error the iterator becomes the end, which stops the loop quietly; without this check a
    // partial listing would pass for a whole one.
    Check("list", folder, error);
    std::ranges::sort(entries, {}, &FileInfo::path);
    return entries;
}

std::vector<FileInfo> DiskFileSystem::ListNames(const Path& folder) {
    if (!Info(folder)) return {};
    std::vector<FileInfo> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator next(folder, error), end; next != end; next.increment(error)) {
        // The kind comes with the folder's entry; only a link is followed to what it names, as by `Info`.
        std::error_code kindError;
        const bool isFolder = next->is_directory(kindError);
        if (kindError && kindError != std::errc::no_such_file_or_directory && kindError != std::errc::not_a_directory) {
            Check("examine", next->path(), kindError);
        }
        // The size and the time keep their defaults, since nothing here has looked them up.
        if (!kindError) entries.push_back({next->path(), isFolder});
    }
    Check("list", folder, error);
    std::ranges::sort(entries, {}, &FileInfo::path);
    return entries;
}

void DiskFileSystem::Write(const Path& file, ByteView bytes) {
    OpenFile("write", file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

void DiskFileSystem::Append(const Path& file, ByteView bytes) {
    OpenFile("append to", file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void DiskFileSystem::Sync(const Path& path) {
    OpenFile("sync", path, O_RDONLY).Sync();
}

void DiskFileSystem::StartSync(const Path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    // The writing starts and nothing waits for it; a failure here shows again in the sync that must follow.
    sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    close(descriptor);
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    Check("rename", from, error);
}

void DiskFileSystem::Remove(const Path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    Check("remove", path, error);
}

void DiskFileSystem::MakeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Check("make the folder", folder, error);
}
