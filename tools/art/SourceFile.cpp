/*
 * Loads a file's text whole and turns byte offsets into line numbers for error messages.
 */
#include "art/SourceFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

ArtError::ArtError(const std::filesystem::path& file, int line, std::string_view reason)
    : runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

SourceFile::SourceFile(std::filesystem::path path) : _path(std::move(path)) {
    // Binary mode keeps offsets equal to those on disk.
    std::ifstream stream(_path, std::ios::binary);
    if (!stream) throw ArtError(_path, 1, "cannot be read");
    _text.assign(std::istreambuf_iterator<char>(stream), {});
}

int SourceFile::LineAt(std::ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
    return 1 + static_cast<int>(std::count(_text.begin(), end, '\n'));
}
