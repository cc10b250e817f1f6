#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "base/files/SharedFolderSync.h"
#include "base/text/Base64.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/services/FirebaseWrapper.h"
#include "save/DataManager.h"
#include "save/logs/LocalSaveLog.h"
#include "save/storage/ContainerKind.h"
#include "save/storage/SaveStorage.h"

namespace {

/// How many of the daily files that were there before a save outlast it.
constexpr std::size_t KeptFiles = 4;

constexpr eDataType SaveOrder[] = {eDataType::USER,
                                   eDataType::SYSTEM,
                                   eDataType::MAIN_CAMP,
                                   eDataType::CAMP_OBJ,
                                   eDataType::CREATURE,
                                   eDataType::FLOATING,
                                   eDataType::EVENT_CAMP,
                                   eDataType::BEHAVIOR,
                                   eDataType::KEY_VALUE,
                                   eDataType::EXPERIENCE,
                                   eDataType::INNAPP,
                                   eDataType::REWARD,
                                   eDataType::SUB_CREATURE_CAMP};

bool IsReadable(const ContainerKind& kind, ByteView bytes) {
    try {
        return kind.operations.deserialize(bytes) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<Bytes> LastGoodBytes(const ContainerKind& kind) {
    std::optional<Bytes> bytes = Base64::TryDecode(PlayerPrefsManager::GetString(kind.key));
    return bytes && IsReadable(kind, *bytes) ? bytes : SaveStorage::NewestFileEntry(kind.key);
}

void ReportUnsaved(const FileError& error) {
    FirebaseWrapper::LogException(error);
    SRLog::LogErrorFormat("The game is not saved. {}", error.what());
}

}  // namespace

std::optional<Bytes> DataManager::Serialize(const ContainerKind& kind) {
    try {
        const ContainerKind::Pointer container = kind.operations.get(*this);
        if (!container) throw std::logic_error(fmt::format("The container {} is not loaded", kind.key));
        return kind.operations.serialize(*container, &_saveCaches[kind.type].records);
    } catch (const std::exception& error) {
        SRLog::LogException(error);
        return std::nullopt;
    }
}

bool DataManager::SaveAll(eSaveOrigin requestFrom) {
    if (_isSaveSuspended || !IsReady()) return false;

    // The preferences load first, and the day's file holds every container too. Both new copies are synced together
    // when the save is over, then put in place, and their folder synced once.
    SharedFolderSync folderSync;
    FirebaseWrapper::Log(fmt::format("SaveAllUserDataOnce Start / Origin: {}", requestFrom));
    // Written with the preferences of this save, which go to the disk before the day's file.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::LAST_LOCAL_SAVE_OPTION, static_cast<int>(requestFrom));
    SaveSpecification();
    bool isHeld = SaveUserDataOnceInternal(eDataType::ALL, requestFrom);
    FirebaseWrapper::Log(fmt::format("SaveAllUserDataOnce Finish / Origin: {}", requestFrom));
    try {
        folderSync.Finish();
    } catch (const FileError& error) {
        ReportUnsaved(error);
        isHeld = false;
    }
    return isHeld;
}

void DataManager::SaveUserDataInternal(eDataType type) {
    const ContainerKind* kind = ContainerKind::Find(type);
    if (!kind) return SRLog::LogErrorFormat("[ SaveUserData ]Not Impl eDataType : {}", type);
    if (_isSaveSuspended) return;
    if (const auto bytes = Serialize(*kind)) SaveStorage::SaveFile(kind->key, kind->key, *bytes);
}

bool DataManager::SaveUserDataOnceInternal(eDataType mask, eSaveOrigin requestFrom) {
    SaveStoreFile file;
    bool isWhole = true;
    for (const eDataType type : SaveOrder) {
        const ContainerKind& kind = *ContainerKind::Find(type);
        const bool isInMask = (static_cast<int>(mask) & static_cast<int>(type)) != 0;
        std::optional<std::string> text = isInMask ? SaveToPref(kind) : std::nullopt;
        // A container that could not be written keeps its last good copy, so the save lacks what changed in it.
        if (isInMask && !text) isWhole = false;
        if (text) {
            file.PutBase64(kind.key, std::move(*text));
        } else if (const std::optional<Bytes> bytes = LastGoodBytes(kind)) {
            // A file that lacks a container cannot be loaded.
            file.Put(kind.key, *bytes);
        }
    }

    try {
        WriteDailyFile(file, requestFrom);
    } catch (const FileError& error) {
        // A full disk or a folder that refuses writes: the last good file stays, and the player's log says why.
        ReportUnsaved(error);
        return false;
    }
    return isWhole;
}

std::optional<std::string> DataManager::SaveToPref(const ContainerKind& kind) {
    std::optional<Bytes> bytes = Serialize(kind);
    SaveCache& cache = _saveCaches[kind.type];
    if (bytes && !bytes->empty() && *bytes == cache.stored) {
        PlayerPrefsManager::SetString(kind.key, cache.text);
        return cache.text;
    }
    std::string text = SaveStorage::SaveByteToPref(bytes ? ByteView(*bytes) : ByteView(), kind.key);
    // No bytes save no text.
    if (!bytes || text.empty()) return std::nullopt;
    cache.stored = std::move(*bytes);
    cache.text = text;
    return text;
}

void DataManager::WriteDailyFile(const SaveStoreFile& file, eSaveOrigin requestFrom) {
    const std::vector<DailyFile> earlier = SaveStorage::GetLocalFiles();
    std::uint64_t number = earlier.empty() ? 0 : earlier.front().number;
    const DateTime now = DateTime::UtcNow();

    LocalSaveLogList log = LocalSaveLogList::LoadLog();
    LocalSaveLog* last = log.GetLast();
    // When today's file has gone, the newest one is another day's backup.
    const bool isLoggedFileGone = last && !earlier.empty() && std::cmp_less(number, last->index);
    if (last && last->Date() == now.Date() && !isLoggedFileGone && !_isNewestFileDamaged) {
        last->dateTicks = now.Ticks();
        last->log = EnumName(requestFrom);
    } else {
        ++number;
        log.Append({static_cast<std::int64_t>(number), now.Ticks(), EnumName(requestFrom)});
    }

    log.SaveLog();
    // The files are put in place in the order in which they are written. A load takes the preferences when it can,
    // so they come first: a death between the two leaves new preferences beside the older day's file, which loads
    // the same save, and never older preferences beside a newer file, whose side camps the load would mix in.
    const Path path = SaveStorage::PathOf(DailyFile::NameOf(number));
    if (!SaveStorage::FlushPreferences()) throw FileError("write", path, "the preferences could not be written first");
    file.Write(path);
    // Until the new file is sure to outlast a power cut, the oldest backup may be the newest that does.
    SharedFolderSync::AfterSync([this, earlier](const FileError* failure) {
        if (failure) return;
        _isNewestFileDamaged = false;
        try {
            for (std::size_t count = earlier.size(); count > KeptFiles; --count) {
                Files::Remove(SaveStorage::PathOf(earlier[count - 1].name));
            }
        } catch (const FileError& error) {
            ReportUnsaved(error);
        }
    });
}
