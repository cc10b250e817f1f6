/*
 * Gives saving and loading their shared access to the preferences and to the files in the app's
 * data folder. The questions about stored copies lean towards yes, because LocalLoader makes a new
 * player when the answer is no. Failures are logged or swallowed here and reach the caller as an
 * empty result or false, except in GetLocalFiles, whose FileError the caller has to handle.
 */
#include "save/storage/SaveStorage.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/text/Base64.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "platform/AppFolders.h"
#include "platform/PreferenceStore.h"
#include "save/containers/StorageKeys.h"
#include "save/storage/ContainerKind.h"

Path SaveStorage::PathOf(std::string_view fileName) {
    return Ambient<AppFolders>::Get().data / fileName;
}

bool SaveStorage::MayExist(std::string_view fileName) {
    return Files::MayExist(PathOf(fileName));
}

std::vector<DailyFile> SaveStorage::GetLocalFiles() {
    return DailyFile::List(Ambient<AppFolders>::Get().data);
}

// One key of any container is enough, and nothing is opened, so a damaged copy counts as well.
bool SaveStorage::HasCurrentCopy() {
    if (std::ranges::any_of(ContainerKind::All(), PlayerPrefsManager::HasKey, &ContainerKind::key)) return true;
    if (MayExist(DailyFile::BaseName) || MayExist(DailyFile::RepairName)) return true;
    try {
        return !GetLocalFiles().empty();
    } catch (const FileError&) {
        // A folder that cannot be listed may still hold files.
        return true;
    }
}

// Adds the profile files of the two older forms to the current copies.
bool SaveStorage::HasStoredPlayer() {
    return HasCurrentCopy() || MayExist(StorageKeys::USER_DATA_FILENAME) ||
           MayExist(GameConst::FILENAME_BASIC_USER_DATA);
}

// Looks only in the first file of the list. No file, a file that does not open and a missing entry
// all give nothing, so the caller cannot tell them apart.
std::optional<Bytes> SaveStorage::NewestFileEntry(std::string_view key) {
    try {
        const std::vector<DailyFile> files = GetLocalFiles();
        return files.empty() ? std::nullopt : SaveStoreFile::Open(PathOf(files.front().name)).Get(key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Returns the text it stored. Empty input is reported and leaves the former preference in place;
// since three bytes become four characters and even one byte gives some text, an empty return
// means that nothing was stored.
std::string SaveStorage::SaveByteToPref(ByteView bytes, std::string_view key) {
    if (!bytes.empty()) {
        std::string text = Base64::Encode(bytes);
        PlayerPrefsManager::SetString(key, text);
        return text;
    }

    FirebaseWrapper::Log(fmt::format("Save PlayerPrefs Exception : {}", key));
    FirebaseWrapper::SetCustomKey(fmt::format("SavePlayerPrefsException_{}", key), "There are no bytes to save");
    FirebaseWrapper::LogException(AppEventException("SavePlayerPrefsException"));
    return {};
}

bool SaveStorage::SaveFile(std::string_view key, std::string_view fileName, ByteView bytes) {
    try {
        // Starts from an empty store, so the file is written with this one entry alone.
        SaveStoreFile file;
        file.Put(key, bytes);
        file.Write(PathOf(fileName));
        return true;
    } catch (const FileError& error) {
        LogFailure(fmt::format("SaveFile Error key: {}, contents: {} bytes", key, bytes.size()));
        SRLog::LogException(error);
        return false;
    }
}

bool SaveStorage::FlushPreferences() {
    return Ambient<PreferenceStore>::Get().Flush();
}

void SaveStorage::LogFailure(std::string_view message) {
    SRLog::LogError(message);
    FirebaseWrapper::Log(message);
}
