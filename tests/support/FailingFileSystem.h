#pragma once

#include <functional>
#include <limits>

#include "base/files/FileSystem.h"

/// Passes operations on to another file system, and fails the chosen ones. A failing write leaves half its bytes.
///
///     int n = 0;
///     for (;; ++n) {
///         ...set up...; files.FailFrom(n); Save(); files.Heal(); ...expect the old state or the new...
///         if (!files.HasFailed()) break;
///     }
///     EXPECT_GT(n, 0);  // else nothing failed, and the loop proved nothing
class FailingFileSystem : public FileSystem {
public:
    explicit FailingFileSystem(FileSystem& inner) : _inner(inner) {}

    /// Lets that many operations pass, and fails the next.
    void FailOnce(int passing) { Arm(passing, 1); }
    /// Lets that many operations pass, and fails all after them, as a crash or a dead disk would.
    void FailFrom(int passing) { Arm(passing, std::numeric_limits<int>::max()); }
    void Heal() { _failuresLeft = 0; }
    /// Whether an operation has failed since the last `FailOnce` or `FailFrom`.
    bool HasFailed() const { return _hasFailed; }

    /// Sees each operation before it runs, and may throw a `FileError` of its own.
    std::function<void(std::string_view operation, const Path&)> onOperation;

    std::optional<FileInfo> Info(const Path& path) override { return Pass("examine", path).Info(path); }
    Bytes Read(const Path& file) override { return Pass("read", file).Read(file); }
    std::vector<FileInfo> List(const Path& folder) override { return Pass("list", folder).List(folder); }
    void Sync(const Path& path) override { Pass("sync", path).Sync(path); }
    // A hint cannot fail, so it is no operation to fail.
    void StartSync(const Path& file) override { _inner.StartSync(file); }
    void Rename(const Path& from, const Path& to) override { Pass("rename", from).Rename(from, to); }
    void Remove(const Path& path) override { Pass("remove", path).Remove(path); }
    void MakeFolder(const Path& folder) override { Pass("make", folder).MakeFolder(folder); }

    void Write(const Path& file, ByteView bytes) override {
        if (IsFirstFailureNext()) _inner.Write(file, bytes.first(bytes.size() / 2));
        Pass("write", file).Write(file, bytes);
    }

    void Append(const Path& file, ByteView bytes) override {
        if (IsFirstFailureNext()) _inner.Append(file, bytes.first(bytes.size() / 2));
        Pass("append", file).Append(file, bytes);
    }

private:
    void Arm(int passing, int failures) {
        _passesLeft = passing;
        _failuresLeft = failures;
        _hasFailed = false;
    }

    bool IsFirstFailureNext() const { return _failuresLeft > 0 && _passesLeft == 0 && !_hasFailed; }

    FileSystem& Pass(std::string_view operation, const Path& path) {
        if (onOperation) onOperation(operation, path);
        if (_passesLeft > 0) {
            --_passesLeft;
        } else if (_failuresLeft > 0) {
            --_failuresLeft;
            _hasFailed = true;
            throw FileError(operation, path, "Injected failure");
        }
        return _inner;
    }

    FileSystem& _inner;
    int _passesLeft = 0;
    int _failuresLeft = 0;
    bool _hasFailed = false;
};
