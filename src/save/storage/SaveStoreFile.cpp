/*
 * Turns a save file's JSON text into entries and back, and finds the numbered daily files in a
 * folder. Bytes go in through Put as Base64 and come out decoded through Get, while Parse and
 * Write join the entries to text and disk. Damaged content is thrown as an error, so a caller can
 * tell it from an entry that is absent.
 */
#include "save/storage/SaveStoreFile.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "base/codec/Error.h"
#include "base/text/Base64.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace {

/// Written with every entry, and ignored when reading.
constexpr char ByteArrayTypeName[] = "bytes";

}  // namespace

SaveStoreFile SaveStoreFile::Parse(std::string_view text) {
    SaveStoreFile file;
    file._entries = Json::Parse(text);
    if (!file._entries.IsObject()) throw Codec::Error("a save file must be a JSON object");
    return file;
}

SaveStoreFile SaveStoreFile::Open(const Path& file) {
    const std::optional<Bytes> bytes = Files::ReadIfExists(file);
    return bytes ? Parse(AsText(*bytes)) : SaveStoreFile();
}

std::optional<Bytes> SaveStoreFile::Get(std::string_view key) const {
    const Json* entry = _entries.Find(key);
    if (!entry) return std::nullopt;
    std::optional<Bytes> bytes = Base64::TryDecode(entry->Get("value").AsString());
    // Text that is not Base64 and text that decodes to nothing are treated alike, as damage.
    if (!bytes || bytes->empty()) throw Codec::Error(fmt::format("the entry {} holds no bytes", key));
    return bytes;
}

void SaveStoreFile::Put(std::string_view key, ByteView bytes) {
    PutBase64(key, Base64::Encode(bytes));
}

void SaveStoreFile::PutBase64(std::string_view key, std::string text) {
    _entries[key] = Json::Object{{"__type", ByteArrayTypeName}, {"value", std::move(text)}};
}

void SaveStoreFile::Write(const Path& file) const {
    Files::WriteText(file, ToText());
}

std::string DailyFile::NameOf(std::uint64_t number) {
    return fmt::format("{}_{}", BaseName, number);
}

std::vector<DailyFile> DailyFile::List(const Path& folder) {
    const std::string prefix = fmt::format("{}_", BaseName);
    std::vector<DailyFile> files;
    for (const FileInfo& entry : Files::ListNames(folder)) {
        const std::string name = entry.path.filename().string();
        if (entry.isFolder || !name.starts_with(prefix)) continue;
        // The part after the last underscore must be a number: USERDATAFILE_12 gives 12, while
        // USERDATAFILE_REPAIR ends in no number and is passed over.
        const auto number = Text::TryParse<std::uint64_t>(Text::SplitViews(name, "_").back());
        if (number) files.push_back({*number, name});
    }
    // Sorts by number, not by name, so that 10 comes before 9.
    std::ranges::stable_sort(files, std::greater(), &DailyFile::number);
    return files;
}
