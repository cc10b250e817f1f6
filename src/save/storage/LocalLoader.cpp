/*
 * Finds the player's state on the device and hands it to DataManager. Run tries the sources in
 * turn. The preferences, the daily files and the single file go through TrySource, which reads all
 * the containers into one attempt and accepts it only as a whole. An attempt that fails still
 * leaves in the manager what it could read, and the first that lacks only side camps is kept as a
 * fallback. After that come the two older forms, loaded container by container and closed by
 * ReportOlderForm. The steps share `_result`, which collects the codes and the log text.
 */
#include "save/storage/LocalLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/TypeName.h"
#include "base/codec/Error.h"
#include "base/text/Base64.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "save/containers/StorageKeys.h"
#include "save/legacy/OldFile.h"
#include "save/objects/MPFloatingObj.h"
#include "save/player/MPUserData.h"
#include "save/storage/SaveStorage.h"

namespace {

using SaveStorage::LogFailure;

/// The failure codes of the daily files, newest first. Older ones have none.
constexpr eLocalLoadResult DailyFileFailures[] = {eLocalLoadResult::FAILED_NORMAL_0, eLocalLoadResult::FAILED_NORMAL_1,
                                                  eLocalLoadResult::FAILED_NORMAL_2, eLocalLoadResult::FAILED_NORMAL_3,
                                                  eLocalLoadResult::FAILED_NORMAL_4};

// Only the error log gets the colour markup; Firebase gets the bare message.
void LogSourceFailure(std::string_view message) {
    SRLog::LogErrorFormat("<color=yellow>{}</color>", message);
    FirebaseWrapper::Log(message);
}

/// The pass's two bubbles once had other ids.
void Patch210412FloatingObj(MPFloatingObj& floating) {
    // Take runs this whenever it sets floating objects, since an old copy may still hold these
    // ids. Records with any other id are left alone.
    constexpr eFloatingObjType FormerNormalBubble{1900301};
    constexpr eFloatingObjType FormerPremiumBubble{1900401};
    for (const auto& record : floating.Datas) {
        if (record->Type == FormerNormalBubble) record->Type = eFloatingObjType::BUBBLE_DIAPASS_NORMAL;
        if (record->Type == FormerPremiumBubble) record->Type = eFloatingObjType::BUBBLE_DIAPASS_PREMIUM;
    }
}

}  // namespace

// `_result` refers to the manager's own load result, so what is written here shows there at once,
// and the loader must not outlive the manager.
LocalLoader::LocalLoader(DataManager& data) : _data(data), _result(data._localLoadResult) {}

Routine LocalLoader::Run() {
    // Assigns through the reference and so clears the manager's result.
    _result = {};
    // The first-play mark alone is not enough: if a stored copy may exist, it is loaded and not
    // replaced by a new player.
    if (_data.IsFirstPlayUser() && !SaveStorage::HasStoredPlayer()) co_return MakeNewPlayer();
    _data.SetIsFirstPlayUser(false);

    // The chain stops at the first success. LoadWithoutDamagedCamps has to come last, because it
    // lives on an attempt that one of the other three left behind.
    if (LoadPreferences() || LoadDailyFiles() || LoadSingleFile() || LoadWithoutDamagedCamps()) co_return;

    // The profile's own file stands in for the mark, which is lost with the preferences.
    _isUseNewRepo = PlayerPrefsManager::GetInt(PlayerPrefsManager::NEW_REPO) == 1 ||
                    SaveStorage::MayExist(StorageKeys::USER_DATA_FILENAME);
    if (_isUseNewRepo) {
        LoadContainerFiles();
    } else if (HasOldFiles()) {
        co_await LoadOldFiles();
    } else if (SaveStorage::HasCurrentCopy()) {
        // Copies in the current form may exist but none could be loaded, so this reports a failure
        // and makes no new player over them. The code passed here is not used when the first
        // argument is false.
        ReportOlderForm(false, eLocalLoadResult::FAILED_ALL);
    } else {
        // Reached only when no profile file, no old file and no current copy was found.
        _data.SetFirstPlay();
        MakeNewPlayer();
    }
}

// A trial read: the container is dropped and the manager's state stays as it is, though the
// attempt is still noted in the load result. A missing key gives false, for the side camps too.
bool LocalLoader::CanReadFromPreferences(const ContainerKind& kind) {
    return ReadPreference(kind).container != nullptr;
}

void LocalLoader::MakeNewPlayer() {
    for (const ContainerKind& kind : ContainerKind::All()) {
        _result.Append(kind.key).AppendLine("_Create New (New User)");
        _data.CreateUserData(kind.type);
    }
    // Set only after all the containers have been created.
    _data.SetReady(DataManager::ReadyFlag::Ready);
    FirebaseWrapper::Log("로컬파일 로드 (신규유저)");
    _result.AppendLine("신규유저 로컬파일 로드").SetLoadSuccess(eLocalLoadResult::SUCCESS_NEWUSER);
}

// Reads the preferences, but looks for a side camp without a key in the newest daily file. A side
// camp that is present but damaged is not looked up there; it makes the attempt fail.
bool LocalLoader::LoadPreferences() {
    const auto read = [this](const ContainerKind& kind) {
        Reading reading = ReadPreference(kind);
        if (!reading.isAbsent || !kind.IsOptional()) return reading;
        // The newest file is of the same save, and a new camp would replace its copy.
        const std::optional<Bytes> bytes = SaveStorage::NewestFileEntry(kind.key);
        // With no entry in the file either, the absent reading goes back, which still counts as
        // sound for a side camp.
        return bytes ? LoadData(kind, *bytes) : reading;
    };
    if (TrySource(read, eLocalLoadResult::SUCCESS_PREF)) {
        FirebaseWrapper::Log("로컬파일 로드 플레이어 프리팹");
        return true;
    }

    // ReadPreference raises this mark for a missing key. Only without it is the failure recorded
    // as a code.
    if (_result.PlayerPrefsHasNoKey) {
        LogFailure("로컬파일 로드 플레이어 프리팹 로드 실패 (키 없음)");
    } else {
        LogFailure("로컬파일 로드 플레이어 프리팹 로드 실패 (오류)");
        _result.SetLoadResult(eLocalLoadResult::FAILED_PREF);
    }
    return false;
}

// Tries the files from the newest on. If the first is damaged and the second is whole,
// `_isNewestFileDamaged` is set, FAILED_NORMAL_0 is offered to SetFailure, and the second file
// then ends the search with SUCCESS.
bool LocalLoader::LoadDailyFiles() {
    std::vector<DailyFile> files;
    try {
        files = SaveStorage::GetLocalFiles();
    } catch (const FileError& error) {
        // They may all be sound, so nothing older may be saved in their place.
        LogFailure(error.what());
        // The list stays empty, so the loop below does not run and Run goes on to the single file.
        _result.AppendLine(error.what()).SetLoadResult(eLocalLoadResult::FAILED_ALL);
    }

    for (std::size_t position = 0; position < files.size(); ++position) {
        if (LoadSaveFile(files[position].name, eLocalLoadResult::SUCCESS)) return true;
        // Set on any failure, yet right for the newest file: the loop gets past position 0 only
        // when that file has failed.
        _data._isNewestFileDamaged = true;
        // With seven files, positions 5 and 6 are still tried but leave the code as it is.
        if (position < std::size(DailyFileFailures)) SetFailure(DailyFileFailures[position]);
    }
    return false;
}

bool LocalLoader::LoadSingleFile() {
    // A missing file is no failure, so it leaves no code.
    if (!SaveStorage::MayExist(DailyFile::BaseName)) return false;
    if (LoadSaveFile(DailyFile::BaseName, eLocalLoadResult::SUCCESS_OLD_DATA_TYPE_0)) return true;
    SetFailure(eLocalLoadResult::FAILED_PREV);
    return false;
}

// A file that does not open leaves nothing behind but log text. One that opens with some damaged
// entries can still give containers to the manager and become the fallback attempt.
bool LocalLoader::LoadSaveFile(const std::string& name, eLocalLoadResult successCode) {
    SaveStoreFile file;
    try {
        file = SaveStoreFile::Open(SaveStorage::PathOf(name));
    } catch (const std::exception& error) {
        _result.AppendLine(name + "_LoadFailed: " + error.what());
        LogSourceFailure("로컬파일 로드 실패 (Invalid Json) (" + name + ")");
        return false;
    }

    if (TrySource([&](const ContainerKind& kind) { return ReadEntry(kind, file, name); }, successCode)) {
        FirebaseWrapper::Log("로컬파일 로드 성공 (" + name + ")");
        return true;
    }
    LogSourceFailure("로컬파일 로드 실패 (" + name + ")");
    _result.AppendLine(name + "_LoadFailed");
    return false;
}

// Uses the attempt that TrySource kept. A camp it lacks is first sought in the manager; if there
// is none, Accept creates a new one.
bool LocalLoader::LoadWithoutDamagedCamps() {
    if (!_nearlyWhole) return false;
    for (Reading& reading : *_nearlyWhole) {
        // Another source may have had the camp, though it failed for something else.
        if (!reading.container) reading.container = reading.kind->operations.get(_data);
    }
    // Sets all containers again, because attempts that failed later may have replaced them in the
    // manager with those of older saves.
    Accept(*_nearlyWhole);
    // It counts as a failure of the preferences at least, so that support gets the damaged copies.
    _result.AppendLine("Loaded without a damaged camp").SetLoadSuccess(eLocalLoadResult::FAILED_PREF);
    return true;
}

// Sets each container as soon as it is read, so after a failure the manager still holds those that
// loaded. The event camp is required here, unlike in TrySource.
void LocalLoader::LoadContainerFiles() {
    bool isWhole = true;
    for (const ContainerKind& kind : ContainerKind::All()) {
        // Skipped so that its absence does not spoil the result; ReportOlderForm creates it.
        if (kind.type == eDataType::SUB_CREATURE_CAMP) continue;
        const Reading reading = DeSerializeMessagePack(kind);
        Take(reading);
        if (reading.container) continue;
        isWhole = false;
        SRLog::LogErrorFormat("{}{}", kind.fileFailureText, eFileLoadCode::NONE);
        FirebaseWrapper::Log(fmt::format("{} FAIL => {}", kind.loaderName, eFileLoadCode::NONE));
    }
    ReportOlderForm(isWhole, eLocalLoadResult::SUCCESS_OLD_DATA_TYPE_1);
}

// Without a current copy, any one of the old files is enough. With one, the basic user data has to
// be among them.
bool LocalLoader::HasOldFiles() const {
    // Missing old files convert as blank ones, which must not take the place of a damaged newer state.
    if (SaveStorage::HasCurrentCopy()) return SaveStorage::MayExist(GameConst::FILENAME_BASIC_USER_DATA);
    return std::ranges::any_of(OldFile::All(), Utils::ExistsFile, &OldFile::name);
}

Routine LocalLoader::LoadOldFiles() {
    for (const OldFile& file : OldFile::All()) {
        // Dereferenced without a check, so each type in OldFile::All() needs a row in the table of
        // kinds.
        const ContainerKind& kind = *ContainerKind::Find(file.type);
        // Captures the loop's variables by reference, so it must be called before this iteration
        // ends.
        const auto onLoaded = [&](ContainerKind::Pointer container, eFileLoadCode code, const std::string& text) {
            if (code != eFileLoadCode::SUCCESS && code != eFileLoadCode::SUCCESS_NEWUSER) {
                SetFail_OldData(kind.readyFlag, code, text);
            }
            // A file that gave no container is replaced by its converted default, even when its
            // failure has just been noted.
            Take({&kind, container ? std::move(container) : file.ConvertDefault()});
        };
        co_await Utils::LoadDataFromCache<ContainerBase>(std::string(file.name), {this, onLoaded}, file.convert);
    }

    // Defaults fill the gaps, so success is read from the recorded codes and not from whether the
    // containers are there.
    const bool isLoaded = !_result.HasCriticalLoadError();
    ReportOlderForm(isLoaded, eLocalLoadResult::SUCCESS_OLD_DATA_TYPE_2);
    if (!isLoaded) co_return;

    // The mark ends the reading of the old files, so their state must reach the disk with it.
    if (!_result.HasLoadError()) {
        // Comes after ReportOlderForm, which has created the creature camp, so that this one is
        // there to be saved too.
        for (const ContainerKind& kind : ContainerKind::All()) _data.SaveToPref(kind);
    }
    PlayerPrefsManager::SetInt(PlayerPrefsManager::NEW_REPO, 1);
}

// Closes the loading of both older forms. On failure the Ready flag is not set here, and the
// containers that were read stay in the manager.
void LocalLoader::ReportOlderForm(bool isLoaded, eLocalLoadResult successCode) {
    if (!isLoaded) {
        _result.SetLoadResult(eLocalLoadResult::FAILED_ALL);
        return LogSourceFailure(fmt::format("로컬파일 로드 실패 (NEW_REPO: {})", Text::ToString(_isUseNewRepo)));
    }
    // The older forms have no creature camp.
    if (!_data.SubCreatureCampData()) CreateMissing(*ContainerKind::Find(eDataType::SUB_CREATURE_CAMP));
    _result.SetLoadSuccess(successCode);
    _data.SetReady(DataManager::ReadyFlag::Ready);
    FirebaseWrapper::Log(fmt::format("로컬파일 로드 성공 (NEW_REPO: {})", Text::ToString(_isUseNewRepo)));
}

// Keeps a critical code that is already set, so that a later source's code cannot hide it.
void LocalLoader::SetFailure(eLocalLoadResult code) {
    if (!_result.HasCriticalLoadError()) _result.SetLoadResult(code);
}

// Tells three cases apart: no key gives an absent reading, a text that cannot be decoded gives a
// damaged one, and otherwise LoadData decides. Only an absent reading lets a side camp pass as
// sound.
LocalLoader::Reading LocalLoader::ReadPreference(const ContainerKind& kind) {
    _result.Append(fmt::format("PlayerPrefs_{}_", kind.key));
    if (!PlayerPrefsManager::HasKey(kind.key)) {
        _result.AppendLine("HasNoKey").SetPlayerPrefsHasNoKey();
        return {.kind = &kind, .isAbsent = true};
    }
    const std::optional<Bytes> bytes = LoadBytesFromPref(kind.key);
    return bytes ? LoadData(kind, *bytes) : Reading{&kind};
}

// Turns an exception into an empty result, which the caller treats as damage and not as absence.
std::optional<Bytes> LocalLoader::LoadBytesFromPref(std::string_view key) {
    try {
        return Base64::Decode(PlayerPrefsManager::GetString(key));
    } catch (const std::exception& error) {
        FirebaseWrapper::Log(fmt::format("Load PlayerPrefs Exception : {}", key));
        FirebaseWrapper::SetCustomKey(fmt::format("LoadPlayerPrefsException_{}", key), error.what());
        FirebaseWrapper::LogException(AppEventException("LoadPlayerPrefsException"));
        _result.Append("LoadBytesFromPref_ERROR: ").AppendLine(error.what());
        return std::nullopt;
    }
}

// An entry that is not in the file is absent; one that cannot be read is damaged. Both have a null
// container and differ only in `isAbsent`.
LocalLoader::Reading LocalLoader::ReadEntry(const ContainerKind& kind, const SaveStoreFile& file,
                                            std::string_view fileName) {
    _result.Append(fmt::format("{}_{}_", fileName, kind.key));
    try {
        const std::optional<Bytes> bytes = file.Get(kind.key);
        return bytes ? LoadData(kind, *bytes) : Reading{.kind = &kind, .isAbsent = true};
    } catch (const Codec::Error& error) {
        _result.Append("esFile.Load Error: ").AppendLine(error.what());
        return {&kind};
    }
}

LocalLoader::Reading LocalLoader::DeSerializeMessagePack(const ContainerKind& kind) {
    // The sample serves only the log, which names its class by way of the base reference.
    const ContainerKind::Pointer sample = kind.operations.make();
    const ContainerBase& container = *sample;
    _result.Append(fmt::format("{}_{}_", kind.key, TypeName(typeid(container))));

    const std::optional<Bytes> bytes = LoadFile(kind.key);
    if (!bytes) return {&kind};
    Reading reading = LoadData(kind, *bytes);
    if (!reading.container) LogFailure(fmt::format("DeSerializeMessagePack Error: {}", kind.key));
    return reading;
}

std::optional<Bytes> LocalLoader::LoadFile(std::string_view key) {
    if (!SaveStorage::MayExist(key)) {
        _result.AppendLine("Has No File");
        LogFailure(fmt::format("Has No File: {}", key));
        return std::nullopt;
    }

    // Declared outside the try block so that the handler can tell the failures apart: still empty
    // means that opening threw, filled means that reading the entry threw.
    std::optional<SaveStoreFile> file;
    try {
        file = SaveStoreFile::Open(SaveStorage::PathOf(key));
        return file->Get(key);
    } catch (const std::exception& error) {
        _result.Append(file ? "Load Error: " : "Invalid Json: ").Append(error.what());
        LogFailure(fmt::format("LoadFile Error{} key: {}", file ? "" : " (Invalid Json)", key));
        return std::nullopt;
    }
}

// The step that the readings from all sources but the old files end in. A stored nil gives a null
// container with `isAbsent` still false, so it counts as damage even for a side camp.
LocalLoader::Reading LocalLoader::LoadData(const ContainerKind& kind, ByteView bytes) {
    try {
        Reading reading{&kind, kind.operations.deserialize(bytes)};
        _result.AppendLine(reading.container ? "Success" : "Deserialize Failed (null)");
        return reading;
    } catch (const std::exception& error) {
        _result.Append("Failed: ").AppendLine(error.what());
        return {&kind};
    }
}

void LocalLoader::SetFail_OldData(DataManager::ReadyFlag flag, eFileLoadCode code, const std::string& text) {
    LogSourceFailure(fmt::format("오래된 로컬파일 로드 실패 ({} / {}): {}", flag, code, text));
    _result.AppendLine(fmt::format("OLD_{}_LoadFailed", flag)).SetLoadResult(eLocalLoadResult::FAILED_ALL);
}

// Goes on reading after a failure, so that each problem is noted and as much as possible reaches
// the manager. Suppose only the event camp is at fault: if it is absent, the attempt is accepted
// and a new camp is made; if it is damaged, the attempt fails but may be kept in `_nearlyWhole`.
// With a damaged profile it fails and is not kept.
bool LocalLoader::TrySource(const std::function<Reading(const ContainerKind&)>& read, eLocalLoadResult successCode) {
    Attempt attempt;
    for (const ContainerKind& kind : ContainerKind::All()) {
        // The reference holds only until the next emplace_back, which may move the elements.
        const Reading& reading = attempt.emplace_back(read(kind));
        if (reading.IsSound()) continue;
        // The floating objects are not reported from the preferences, nor the rewards to the error log.
        if (kind.type == eDataType::FLOATING && successCode == eLocalLoadResult::SUCCESS_PREF) continue;
        const std::string message = fmt::format("{}_New FAIL => {}", kind.loaderName, eFileLoadCode::NONE);
        if (kind.type != eDataType::REWARD) SRLog::LogError(message);
        FirebaseWrapper::Log(message);
    }

    if (std::ranges::all_of(attempt, &Reading::IsSound)) {
        Accept(attempt);
        _result.SetLoadSuccess(successCode);
        return true;
    }

    // Has to run before the attempt is moved away below.
    for (const Reading& reading : attempt) Take(reading);
    const auto isBearable = [](const Reading& reading) { return reading.container || reading.kind->IsOptional(); };
    // Only the first such attempt is kept, and since the sources run from new to old, it is the
    // newest.
    if (!_nearlyWhole && std::ranges::all_of(attempt, isBearable)) _nearlyWhole = std::move(attempt);
    return false;
}

// A null reading leaves the manager's container as it was, so a failed source cannot erase what
// another has given.
void LocalLoader::Take(const Reading& reading) {
    if (!reading.container) return;
    reading.kind->operations.set(_data, reading.container);
    if (reading.kind->type == eDataType::FLOATING) Patch210412FloatingObj(*_data.FloatingData());
}

// Expects an attempt in which only side camps may be missing.
void LocalLoader::Accept(const Attempt& attempt) {
    for (const Reading& reading : attempt) {
        Take(reading);
        if (!reading.container) CreateMissing(*reading.kind);
    }
    // The profile is not optional, so an accepted attempt has brought its container.
    SUserData& profile = *_data.CurUserData();
    // Only a maximum of zero is raised; any other value stays as it was saved.
    if (profile.CCBubbleMax == 0) profile.IncCreatureCampBubbleMax(SUserData::StartingBubbleMax);
    _data.SetReady(DataManager::ReadyFlag::Ready);
}

void LocalLoader::CreateMissing(const ContainerKind& kind) {
    // A damaged copy stays until support has its archive.
    if (PlayerPrefsManager::HasKey(kind.key)) {
        _data.CreateInMemory(kind);
    } else {
        _data.CreateUserData(kind.type);
    }
}
