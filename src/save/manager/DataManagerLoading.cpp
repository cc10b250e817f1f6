#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/Guard.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/popups/SystemNotices.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "save/DataManager.h"
#include "save/SaveFileReports.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/storage/LocalLoader.h"
#include "save/storage/SaveStorage.h"

namespace {

bool IsLoadable(const Path& path) {
    try {
        const SaveStoreFile file = SaveStoreFile::Open(path);
        return std::ranges::all_of(ContainerKind::All(), [&](const ContainerKind& kind) {
            const std::optional<Bytes> bytes = file.Get(kind.key);
            return bytes ? kind.operations.deserialize(*bytes) != nullptr : kind.IsOptional();
        });
    } catch (const std::exception& error) {
        SRLog::LogException(error);
        return false;
    }
}

/// The containers' copies in the preferences, by key.
using PreferenceCopies = std::vector<std::pair<std::string_view, std::string>>;

/// Puts the copies back in the preferences and on the disk as well as it can: this start loads what they hold.
void PutBackPreferenceCopies(const PreferenceCopies& copies) {
    for (const auto& [key, text] : copies) PlayerPrefsManager::SetString(key, text);
    SaveStorage::FlushPreferences();
}

/// Takes the containers' copies out of the preferences and off the disk; none, with the copies kept, when the
/// preferences could not be written.
std::optional<PreferenceCopies> ClearPreferenceCopies() {
    PreferenceCopies copies;
    for (const ContainerKind& kind : ContainerKind::All()) {
        if (!PlayerPrefsManager::HasKey(kind.key)) continue;
        copies.emplace_back(kind.key, PlayerPrefsManager::GetString(kind.key));
        PlayerPrefsManager::DeleteKey(kind.key);
    }
    if (SaveStorage::FlushPreferences()) return copies;
    PutBackPreferenceCopies(copies);
    return std::nullopt;
}

}  // namespace

Routine DataManager::Initialize() {
    TakeInRepairFile();
    co_await LoadLocalFile();
    if (_localLoadResult.HasLoadError()) ReportLoadError();
}

void DataManager::CheckFirstPlayUser() {
    if (!_isFirstPlayUser && !PlayerPrefsManager::HasKey(KEY_FIRSTPLAY_VERIFYER)) SetFirstPlay();
}

void DataManager::SetFirstPlay() {
    _isFirstPlayUser = !SaveStorage::HasStoredPlayer();
    PlayerPrefsManager::SetInt(KEY_FIRSTPLAY_VERIFYER, 1);
}

bool DataManager::CheckLocalData() {
    return LocalLoader(*this).CanReadFromPreferences(*ContainerKind::Find(eDataType::USER));
}

void DataManager::TakeInRepairFile() {
    if (!SaveStorage::MayExist(DailyFile::RepairName)) return;

    const Path repair = SaveStorage::PathOf(DailyFile::RepairName);
    const bool isLoadable = IsLoadable(repair);
    // The preferences would hide the repaired state, but must not give way to a file that is itself damaged. They go
    // from the disk before the file is moved: a death in between leaves the repair file where the next start takes
    // it in again, where the other order left preferences that hide the moved file for good.
    const std::optional<PreferenceCopies> copies = isLoadable ? ClearPreferenceCopies() : PreferenceCopies();
    if (!copies) {
        return SRLog::LogError("The repair file waits for the next start: the preferences could not be written");
    }
    try {
        const std::vector<DailyFile> files = SaveStorage::GetLocalFiles();
        Files::Move(repair, SaveStorage::PathOf(DailyFile::NameOf(files.empty() ? 1 : files.front().number + 1)));
    } catch (const FileError& error) {
        // The preferences may hold play that no day file has, as after a save that could not write its file.
        PutBackPreferenceCopies(*copies);
        return SRLog::LogException(error);
    }
    _isNewestFileDamaged = !isLoadable;
    _isFirstPlayUser = false;
    PlayerPrefsManager::SetInt(KEY_FIRSTPLAY_VERIFYER, 1);
    SaveStorage::FlushPreferences();
}

Routine DataManager::LoadLocalFile() {
    LocalLoader loader(*this);
    co_await loader.Run();
    // Before anything else can fail and leave a ready manager free to save.
    if (_localLoadResult.HasCriticalLoadError()) _isSaveSuspended = true;
    LoadLatestSpecification();
    if (_inappPurchaseData) _inappPurchaseData->UpdateTier();
}

void DataManager::ReportLoadError() {
    const eLocalLoadResult code = _localLoadResult.Result;
    const std::string log = _localLoadResult.LoadLog();
    FirebaseWrapper::SetCustomKey("ERROR_LoadLocalFile_LoadLog", log);
    FirebaseWrapper::LogException(AppEventException(fmt::format("ERROR_LoadLocalFile_{}", code)));
    SRLog::LogErrorFormat("로컬파일 로드: {}", log);

    if (_localLoadResult.HasCriticalLoadError()) CheckAndHandlingBackupUserDataLoadError();
    ServiceSlot<SaveFileReports>::Require().TrySendSaveFilesToServer(fmt::format("loaderror_{}", code), "");
    SetReady(ReadyFlag::Ready);
}

void DataManager::CheckAndHandlingBackupUserDataLoadError() {
    constexpr eDataType CreationOrder[] = {eDataType::USER,
                                           eDataType::MAIN_CAMP,
                                           eDataType::EVENT_CAMP,
                                           eDataType::CAMP_OBJ,
                                           eDataType::CREATURE,
                                           eDataType::FLOATING,
                                           eDataType::BEHAVIOR,
                                           eDataType::KEY_VALUE,
                                           eDataType::EXPERIENCE,
                                           eDataType::INNAPP,
                                           eDataType::REWARD,
                                           eDataType::SYSTEM,
                                           eDataType::SUB_CREATURE_CAMP};
    for (const eDataType type : CreationOrder) {
        const bool isMissing =
            type == eDataType::USER ? !CurUserData() : !ContainerKind::Find(type)->operations.get(*this);
        if (isMissing) CreateUserData(type);
    }
    // The loader waits for readiness, which must come even if the notice cannot be shown.
    Guard("The load error notice", [] {
        SystemNotices& notices = ServiceSlot<SystemNotices>::Require();
        const auto notice = notices.Open(E_SYSTEMNOTICE_TYPE::UserDataError);
        notices.SetSubType(notice, E_SYSTEMNOTICE_USERDATAERROR_TYPE::LOAD, "");
    });
}
