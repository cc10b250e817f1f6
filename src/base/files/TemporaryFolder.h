#pragma once

#include <cstdlib>
#include <filesystem>

#include "base/files/FileSystem.h"

/// A fresh folder on the real disk, removed with all in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "quillmara-XXXXXX";
        if (!mkdtemp(name.data())) throw FileError("make", name, "No temporary folder");
        _path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& Root() const { return _path; }
    Path operator/(const Path& name) const { return _path / name; }

private:
    Path _path;
};
