#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "save/storage/SaveStoreFile.h"

/// The places where the saved state is kept: the data folder and the preferences.
namespace SaveStorage {

Path PathOf(std::string_view fileName);
bool MayExist(std::string_view fileName);
/// The daily files, newest first. Throws `FileError`.
std::vector<DailyFile> GetLocalFiles();

/// Whether the preferences or a save file hold any container, readable or not.
bool HasCurrentCopy();
/// Whether a profile is stored in any form, the older ones included.
bool HasStoredPlayer();

/// The newest daily file's entry; nothing when it cannot be had.
std::optional<Bytes> NewestFileEntry(std::string_view key);

/// Stores the bytes as Base64 and gives back that text. Empty bytes are reported, leave the preference as it was and
/// give an empty text.
std::string SaveByteToPref(ByteView bytes, std::string_view key);
/// Writes a file of one entry. A failure is reported, and leaves the old file.
bool SaveFile(std::string_view key, std::string_view fileName, ByteView bytes);
/// Writes the preferences now. False when that failed, which is reported.
bool FlushPreferences();

/// Writes to the error log and leaves a breadcrumb.
void LogFailure(std::string_view message);

}  // namespace SaveStorage
