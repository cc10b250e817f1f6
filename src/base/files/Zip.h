#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Bytes.h"

/// ZIP archives in memory.
namespace Zip {

struct Entry {
    std::string name;
    Bytes bytes;

    friend bool operator==(const Entry&, const Entry&) = default;
};

constexpr std::size_t DefaultUnpackedLimit = 256 * 1024 * 1024;

/// Keeps the order, deflates at the highest level, and gives the same bytes for the same entries.
/// Throws `std::runtime_error` when a name comes twice.
Bytes Pack(std::span<const Entry> entries);

/// Nothing when the archive is damaged or would unpack to more than the limit. The names are as the archive has
/// them: check one with `Files::IsSafeRelativePath` before using it as a path.
std::optional<std::vector<Entry>> Unpack(ByteView archive, std::size_t limit = DefaultUnpackedLimit);

}  // namespace Zip
