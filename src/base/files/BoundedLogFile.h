#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/FileSystem.h"

/// An append-only file of lines. When it is full it becomes "<name>.old", replacing the one before, so the two
/// together never take more than twice the limit.
class BoundedLogFile {
public:
    static constexpr std::uint64_t DefaultLimit = 1024 * 1024;

    explicit BoundedLogFile(Path file, std::uint64_t limit = DefaultLimit) : _file(std::move(file)), _limit(limit) {}

    /// A log must never stop its caller, so a line that cannot be written is dropped, and this gives false.
    bool Append(std::string_view line);
    /// The lines that are still kept, oldest first.
    std::vector<std::string> ReadLines() const;

private:
    Path OldFile() const { return _file.string() + ".old"; }

    Path _file;
    std::uint64_t _limit;
    /// Unknown at first, and again after a failure.
    std::optional<std::uint64_t> _size;
};
