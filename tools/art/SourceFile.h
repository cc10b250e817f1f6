#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A mistake in the art; its message reads "file:line: reason".
struct ArtError : std::runtime_error {
    ArtError(const std::filesystem::path& file, int line, std::string_view reason);
};

/// The text of a sheet or a style sheet, which can say where in it a mistake lies.
class SourceFile {
public:
    explicit SourceFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    const std::string& Text() const { return _text; }
    int LineAt(std::ptrdiff_t offset) const;

private:
    std::filesystem::path _path;
    std::string _text;
};

/// A line of a source file.
struct Place {
    const SourceFile* file;
    std::ptrdiff_t offset;

    int Line() const { return file->LineAt(offset); }
    [[noreturn]] void Fail(std::string_view reason) const { throw ArtError(file->Path(), Line(), reason); }
};
