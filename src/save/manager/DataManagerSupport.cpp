/*
 * Gathers the saved state that can still be read into one zip archive, given out as bytes or as
 * Base64 text. A list of save names drives it: each name is looked up both as a file and as a
 * preference, and the specification JSON, the save history, the load log and the device info
 * follow. A save file that cannot be read is logged and left out, while a failure to pack gives no
 * archive at all.
 */
#include "base/files/Zip.h"
#include "base/text/Base64.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "save/DataManager.h"
#include "save/SaveFileReports.h"
#include "save/containers/StorageKeys.h"
#include "save/logs/LocalSaveLog.h"
#include "save/storage/SaveStorage.h"

namespace {

/// Every name under which a version of the game has kept saved state.
std::vector<std::string> SaveNames() {
    using namespace GameConst;
    using namespace StorageKeys;
    // clang-format off
    std::vector<std::string> names{
        DailyFile::BaseName,
        USER_DATA_FILENAME, USER_CAMP_DATA_FILENAME, USER_BEHAVIOUR_FILENAME, USER_EVENT_DATA_FILENAME,
        KEY_VALUE_FILENAME, CAMP_OBJ_FILENAME, CREATURE_FILENAME, FLOATING_FILENAME, USER_EXPERIENCE_DATA_FILENAME,
        INAPPPURCHASE_DATA_FILENAME, REWARD_DATA_FILENAME, SYSTEMCONTENTS_DATA_FILENAME,
        USER_SUB_CREATURE_CAMP_FILENAME,
        FILENAME_BASIC_USER_DATA, FILENAME_CAMP_USER_DATA, FILENAME_CAMP_OBJECT_DATA, FILENAME_CAMP_CREATURE_DATA,
        FILENAME_DISCOVER_DATA, FILENAME_USER_BEHAVIOUR_DATA, FILENAME_KEYVALUE_PAIR_DATA, FILENAME_USER_EXPERIENCE,
        FILENAME_USER_FLOATING_OBJ, FILENAME_INAPP_PURCHASE_RESULT_DATA, FILENAME_USER_EVENT_DATA,
        FILENAME_USER_REWARDED, FILENAME_USER_SYSTEMCONTENTS, FILENAME_USER_SUB_CREATURE_CAMP,
        FILENAME_SAVE_ERROR_DATA};
    // clang-format on
    try {
        // Files found on disk come after the fixed names; if listing them fails, the names
        // gathered so far are still returned.
        for (const DailyFile& file : SaveStorage::GetLocalFiles()) names.push_back(file.name);
    } catch (const FileError& error) {
        SRLog::LogError(error.what());
    }
    return names;
}

/// The archive is most needed when files cannot be read, so such a file is only left out.
std::optional<Bytes> TryRead(const std::string& name) {
    // An absent file and an unreadable one both give nullopt, but only the unreadable one is
    // logged.
    try {
        return Files::ReadIfExists(SaveStorage::PathOf(name));
    } catch (const FileError& error) {
        SRLog::LogError(error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<Bytes> DataManager::TryGetZipActualSaveFilesByteArray() const {
    std::vector<Zip::Entry> entries;
    for (const std::string& name : SaveNames()) {
        if (auto bytes = TryRead(name)) entries.push_back({name, std::move(*bytes)});
        // The prefix keeps the two sources apart: a name found in both places gives one entry
        // under the plain name and another that starts with PREF_.
        if (auto bytes = LoadBytesForCS(name)) entries.push_back({"PREF_" + name, std::move(*bytes)});
    }
    for (const auto& [name, json] : GetAllSpecificationJson()) entries.push_back({name, json});

    const LocalSaveLogList history = LocalSaveLogList::LoadLog();
    if (history.Count() > 0) entries.push_back({"SaveHistory", ToBytes(history.ToString())});
    entries.push_back({"LoadLog", ToBytes(_localLoadResult.LoadLog())});
    entries.push_back({"DeviceInfo", ToBytes(ServiceSlot<SaveFileReports>::Require().GetDeviceInfoString())});

    // Covers the packing alone, so an exception thrown while the entries are gathered still
    // reaches the caller.
    try {
        return Zip::Pack(entries);
    } catch (const std::exception& error) {
        SRLog::LogException(error);
        return std::nullopt;
    }
}

std::optional<std::string> DataManager::TryGetZipActualSaveFilesBase64String() const {
    const std::optional<Bytes> archive = TryGetZipActualSaveFilesByteArray();
    return archive ? std::optional(Base64::Encode(*archive)) : std::nullopt;
}

// The preference holds Base64 text, which is put under its own key in a `SaveStoreFile`; that
// file's text form becomes the entry's bytes. An absent key gives nullopt, so the archive gets no
// PREF_ entry for it.
std::optional<Bytes> DataManager::LoadBytesForCS(std::string_view key) const {
    if (!PlayerPrefsManager::HasKey(key)) return std::nullopt;
    SaveStoreFile file;
    file.PutBase64(key, PlayerPrefsManager::GetString(key));
    return ToBytes(file.ToText());
}
