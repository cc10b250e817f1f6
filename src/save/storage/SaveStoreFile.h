#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/codec/Json.h"
#include "base/files/FileSystem.h"

/// The entries of one save file: a JSON object that holds Base64 bytes under each storage key.
class SaveStoreFile {
public:
    /// Throws `Codec::Error` when the text is no JSON object.
    static SaveStoreFile Parse(std::string_view text);
    /// A missing file has no entries. Throws `FileError` or `Codec::Error`.
    static SaveStoreFile Open(const Path& file);

    /// Nothing when there is no such entry. Throws `Codec::Error` for one that is there and holds no bytes.
    std::optional<Bytes> Get(std::string_view key) const;
    void Put(std::string_view key, ByteView bytes);
    /// Takes the text unchecked, so that a damaged copy can be passed on as it is.
    void PutBase64(std::string_view key, std::string text);

    std::string ToText() const { return _entries.Dump(); }
    /// Replaces the file whole or not at all. Throws `FileError`.
    void Write(const Path& file) const;

private:
    Json _entries = Json::Object{};
};

/// One of the numbered save files, of which each day of play starts a new one.
struct DailyFile {
    static constexpr char BaseName[] = "USERDATAFILE";
    /// Put into the data folder by customer support, to replace the player's state at the next start.
    static constexpr char RepairName[] = "USERDATAFILE_REPAIR";

    static std::string NameOf(std::uint64_t number);
    /// Newest first. Throws `FileError`.
    static std::vector<DailyFile> List(const Path& folder);

    std::uint64_t number = 0;
    std::string name;
};
