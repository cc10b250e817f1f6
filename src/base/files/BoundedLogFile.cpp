/*
 * Appends lines to a file whose size is remembered between calls, sets it aside for a fresh one
 * when the next line would not fit, and reads both back as one list.
 */
#include "base/files/BoundedLogFile.h"

#include "base/Ambient.h"
#include "base/text/Text.h"

bool BoundedLogFile::Append(std::string_view line) {
    const std::string text = std::string(line.substr(0, _limit - 1)) + '\n';
    FileSystem& files = Ambient<FileSystem>::Get();
    try {
        if (!_size) {
            files.MakeFolder(_file.parent_path());
            _size = files.Info(_file).value_or(FileInfo{}).size;
        }
        // With a limit of 10 and 7 bytes held, a text of 4 would make 11, so the file is renamed
        // first.
        if (*_size + text.size() > _limit) {
            files.Rename(_file, OldFile());
            _size = 0;
        }
        files.Append(_file, AsBytes(text));
        *_size += text.size();
        return true;
    } catch (const FileError&) {
        _size.reset();
        return false;
    }
}

std::vector<std::string> BoundedLogFile::ReadLines() const {
    const auto read = [](const Path& file) { return ToText(Files::ReadIfExists(file).value_or(Bytes{})); };
    return Text::SplitNonEmpty(read(OldFile()) + read(_file), '\n');
}
