/*
 * Moves the saved state between this device and the server, one load at a time. `ServerDataLoad`
 * notes a type and a callback and sends the request; the answer handlers read the noted type to
 * decide whether an upload follows, and `EndLoad` frees the slot. The applied version and save
 * time, mirrored in the preferences, are compared with the held copy to tell whether it is this
 * device's own. `ServerDataSave` makes its fresh capture the held copy at once, and its success
 * callback marks that capture as applied.
 */
#include "net/cloud/CloudDataManager.h"

#include <exception>
#include <optional>

#include "analytics/AppEventManager.h"
#include "base/Ambient.h"
#include "base/CallStack.h"
#include "base/Log.h"
#include "base/text/Parse.h"
#include "core/GameRestart.h"
#include "core/Global.h"
#include "core/LobbySession.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/board/CreatureRoster.h"
#include "core/config/GameConfig.h"
#include "core/popups/Popups.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "data/specs/camps/CampRoster.h"
#include "net/NetworkManager.h"
#include "platform/PreferenceStore.h"
#include "save/DataManager.h"
#include "save/containers/MPCloudDataContainer.h"

namespace {

using LoadType = CloudDataManager::ServerDataLoadType;
using Reason = ErrorCloudSaveFailed::Reason;

void Breadcrumb(std::string_view text) {
    FirebaseWrapper::Log(text);
}

/// Whether the main camp plays its mission-clear effect, known only while the board, its camera and the main camp are
/// up, so that an upload captures a whole state.
std::optional<bool> MainCampClearsMissionIfBoardIsUp() {
    const CampRoster* camps = ServiceSlot<CampRoster>::Get();
    if (!camps) return std::nullopt;
    return camps->IsMainCampClearMissionEffect();
}

// Level 5 gives 4 islands; a copy without user data gives 0, the same as level 1.
int MissionIslandsOf(const MPCloudDataContainer& copy) {
    return copy.UserData && copy.UserData->Data ? copy.UserData->Data->Missionlevel - 1 : 0;
}

int CreaturePowerOf(const MPCloudDataContainer& copy) {
    return copy.CreatureData ? copy.CreatureData->CalcCreatureTotalPower() : 0;
}

}  // namespace

// Start and the timer.

void CloudDataManager::Initialize() {
    _isCloudLoaded = false;
    _isCloudSaved = false;
    _onCloudSignInSuccess = {};
    _onCloudSignInFail = {};
    _serverDataLoadCallback = {};
    _serverDataSaveCallback = {};
    // With the type back at `NONE`, the load below can start even if an earlier one had not ended;
    // otherwise it would be refused. The earlier callbacks are dropped without being called.
    _serverDataLoadType = LoadType::NONE;

    _appliedCloudVersion = PlayerPrefsManager::GetInt(PlayerPrefsManager::CLOUD_DATA_VERSION, 0);
    // The 64-bit time is stored as text; text that cannot be read counts as 0.
    _appliedCloudSaveUTCTime =
        Text::TryParse<std::int64_t>(PlayerPrefsManager::GetString(PlayerPrefsManager::CLOUD_DATA_SAVE_UTC_TIME, "0"))
            .value_or(0);

    // Offline, `_isCloudLoaded` stays false, so `IsCloudVersionConflict` reports no conflict until
    // some load succeeds.
    if (NetworkManager::Instance().IsNetworkOn()) ServerDataLoad(LoadType::INITIALIZE, {}, true);
    StartAutoSaveTimer();
}

void CloudDataManager::OnAppFocus(bool focused) {
    if (focused) {
        // Each return to focus begins a full period again; the time waited before is not credited.
        StartAutoSaveTimer();
    } else {
        StopAutoSaveTimer();
    }
}

void CloudDataManager::SetSaveDisableTemporary(bool enable) {
    // True turns uploads off, not on. Loads still run, but `ServerDataSave` refuses while the flag
    // is set.
    _isSaveDisabledTemporary = enable;
    if (enable) {
        StopAutoSaveTimer();
    } else if (!_timer.IsRunning()) {
        // A timer that is already running keeps the rest of its wait.
        StartAutoSaveTimer();
    }
}

void CloudDataManager::StartAutoSaveTimer() {
    if (_isSaveDisabledTemporary) return;
    // Stopping first leaves one wait at most, so two auto-saves cannot overlap.
    StopAutoSaveTimer();
    _timer = Mono().StartRoutine(AutoSaveAfterWait());
}

void CloudDataManager::StopAutoSaveTimer() {
    _timer.Stop();
}

Routine CloudDataManager::AutoSaveAfterWait() {
    co_await Seconds(CLOUD_TIMER_SEC);
    if (_isSaveDisabledTemporary) co_return;
    ServerDataLoad(LoadType::DATA_AUTOSAVE, {}, false);
}

// Loading.

void CloudDataManager::ServerDataLoad(ServerDataLoadType type, Callback<bool, ServerError> callback, bool isCover) {
    Breadcrumb(fmt::format("Cloud / ServerDataLoad / type: {}, uid: {}", type, GameConfig::QX_UID.Get()));
    // A second load is refused, not queued: there is room for one type and one callback, and the
    // answer handlers could not tell two loads apart.
    if (_serverDataLoadType != LoadType::NONE) {
        const std::string refusal =
            fmt::format("ServerDataLoad has already been called / old: ({})", _serverDataLoadType);
        Breadcrumb(refusal);
        SRLog::LogError(refusal);
        CancelLoad(type, std::move(callback));
        return;
    }
    // Both are stored before the request goes out, because the answer handlers find out from them
    // what the load was for.
    _serverDataLoadType = type;
    _serverDataLoadCallback = std::move(callback);
    NetworkManager::Instance().UserLoad(isCover);
}

void CloudDataManager::CancelLoad(ServerDataLoadType type, Callback<bool, ServerError> callback) {
    Breadcrumb(fmt::format("Cloud / OnServerDataLoadCanceled / loadType: {}", type));
    // Set before the callbacks run, so that they can read the code through `LastLoadError`. The
    // running load's type and callback are left alone.
    _lastLoadError = ServerError::UNKNOWN;
    if (type == LoadType::ON_SAVE_BUTTON_CLICKED) {
        const Callback<> onFail = std::exchange(_onCloudSignInFail, {});
        _onCloudSignInSuccess = {};
        onFail();
    }
    callback(false, ServerError::UNKNOWN);
}

void CloudDataManager::ServerDataLoad_OnSaveButtonClicked(Callback<> onSuccess, Callback<> onFail,
                                                          const std::string& callfrom) {
    Breadcrumb("Cloud / ServerDataLoad_OnSaveButtonClicked / callfrom: (" + callfrom + ")");
    if (_serverDataLoadType != LoadType::NONE) {
        // The running load keeps its own sign-in callbacks; the refusal goes to this one's alone.
        Callback<> runningSuccess = std::exchange(_onCloudSignInSuccess, std::move(onSuccess));
        Callback<> runningFail = std::exchange(_onCloudSignInFail, std::move(onFail));
        // This ends in `CancelLoad`, which uses up the pair swapped in above, so the running
        // load's pair can be put back afterwards.
        ServerDataLoad(LoadType::ON_SAVE_BUTTON_CLICKED, {}, true);
        _onCloudSignInSuccess = std::move(runningSuccess);
        _onCloudSignInFail = std::move(runningFail);
        return;
    }
    _onCloudSignInSuccess = std::move(onSuccess);
    _onCloudSignInFail = std::move(onFail);
    ServerDataLoad(LoadType::ON_SAVE_BUTTON_CLICKED, {}, true);
}

void CloudDataManager::ServerDataLoad_DataTransfer(Callback<bool, ServerError> callback) {
    ServerDataLoad(LoadType::DATA_TRANSFER, std::move(callback), true);
}

void CloudDataManager::ServerDataLoad_ForDataSave(Callback<bool> callback) {
    if (_serverDataLoadType != LoadType::NONE) {
        // Refused: the caller hears of it now instead of waiting out its own time-out.
        ServerDataLoad(LoadType::DATA_SAVE, {}, true);
        callback(false);
        return;
    }
    // Set only once the slot is known to be free; a refused request would otherwise replace the
    // callback of a running `DATA_SAVE` load.
    _serverDataSaveCallback = std::move(callback);
    ServerDataLoad(LoadType::DATA_SAVE, {}, true);
}

std::shared_ptr<MPCloudDataContainer> CloudDataManager::ParsingServerSaveData(const std::string& text) {
    Breadcrumb(fmt::format("Cloud / ParsingServerSaveData / size: {}", text.size()));
    try {
        return MPCloudDataContainer::FromBase64(text);
    } catch (const std::exception& error) {
        ServiceSlot<Popups>::Require().Hide(E_Resource::PopupCloud_4);
        SRLog::LogError(error.what());
        FirebaseWrapper::LogException(AppEventException("LOAD_USERDATA_FROM_GAMESERVER_PARSE_FAILED",
                                                        fmt::format("{}\n{}", error.what(), CallStackText())));
        return nullptr;
    }
}

// The copy and its `DataInfo` must not be null: both are read at once, without a test.
void CloudDataManager::OnServerDataLoadSuccess(std::shared_ptr<MPCloudDataContainer> copy) {
    Breadcrumb(fmt::format("Cloud / OnServerDataLoadSuccess ({}) / Version: {}, SaveUTCTime: {}", _serverDataLoadType,
                           copy->DataInfo->Version, copy->DataInfo->SaveUTCTime));
    // Replaced before the switch, because `AbleAutoUploadCloudData` compares the held copy with
    // the applied marks.
    _checkCloudSaveData = std::move(copy);
    _isCloudLoaded = true;

    switch (_serverDataLoadType) {
        case LoadType::DATA_SAVE:
            if (AbleAutoUploadCloudData()) {
                // The callback is handed on to the upload, so the caller hears how the upload
                // ended and not merely that the load worked.
                ServerDataSave(std::exchange(_serverDataSaveCallback, {}), true);
                NetworkManager::Instance().VersionRequest();
            } else {
                AppEventManager::Instance().SendErrorCloudSaveFailed(
                    Reason::ETC,
                    "CloudDataManager.OnServerDataLoadSuccess() / type: DATA_SAVE, AbleAutoUploadCloudData: false");
                std::exchange(_serverDataSaveCallback, {})(false);
            }
            break;
        case LoadType::DATA_AUTOSAVE:
            // `TryAutoUpload` is also true when a mission-clear effect held the upload back, so
            // the version request still goes out then.
            if (AbleAutoUploadCloudData() && TryAutoUpload()) NetworkManager::Instance().VersionRequest();
            // Whatever came of it, the next auto-save is due in a full period.
            StartAutoSaveTimer();
            break;
        case LoadType::ON_SAVE_BUTTON_CLICKED: {
            const Callback<> onSuccess = std::exchange(_onCloudSignInSuccess, {});
            _onCloudSignInFail = {};
            // The load type is still set here, so a load started inside this callback is refused.
            onSuccess();
            break;
        }
        // These types only refresh the held copy; anything further is up to the callback that
        // `EndLoad` calls.
        case LoadType::NONE:
        case LoadType::INITIALIZE:
        case LoadType::DATA_TRANSFER: break;
    }
    // The error code means nothing on success; the callback has to go by its first argument.
    EndLoad(true, ServerError::UNKNOWN);
}

void CloudDataManager::OnServerDataLoadFailed(ServerError error) {
    const std::string failure =
        fmt::format("Cloud / OnServerDataLoadFailed / serverDataLoadType: {}, error: {}", _serverDataLoadType, error);
    Breadcrumb(failure);
    // Only this error says that the cloud is empty. After any other, the server may hold another
    // device's copy, so no upload follows. The copy held from before is kept in either case.
    const bool noCopyYet = error == ServerError::HAS_NO_USER_DATA;
    // A player who never saved to the cloud has no copy there: that is how every first start goes, not a fault.
    if (noCopyYet) {
        Log::Info("{}", failure);
    } else {
        SRLog::LogError(failure);
    }
    _lastLoadError = error;

    switch (_serverDataLoadType) {
        case LoadType::DATA_SAVE:
            // With no copy on the server there is nothing to overwrite: upload, as the auto-save does.
            if (noCopyYet && AbleAutoUploadCloudData()) {
                ServerDataSave(std::exchange(_serverDataSaveCallback, {}), true);
            } else {
                std::exchange(_serverDataSaveCallback, {})(false);
            }
            break;
        case LoadType::ON_SAVE_BUTTON_CLICKED: {
            const Callback<> onFail = std::exchange(_onCloudSignInFail, {});
            _onCloudSignInSuccess = {};
            onFail();
            break;
        }
        case LoadType::DATA_AUTOSAVE:
            if (noCopyYet && AbleAutoUploadCloudData()) TryAutoUpload();
            StartAutoSaveTimer();
            break;
        case LoadType::NONE:
        case LoadType::INITIALIZE:
        case LoadType::DATA_TRANSFER: break;
    }
    EndLoad(false, error);
}

void CloudDataManager::EndLoad(bool success, ServerError error) {
    // The slot is freed and the callback taken out before the call, so the callback may start
    // another load without being refused or having its own callback wiped.
    _serverDataLoadType = LoadType::NONE;
    std::exchange(_serverDataLoadCallback, {})(success, error);
    ServiceSlot<Popups>::Require().Hide(E_Resource::PopupCloud_Loading);
}

bool CloudDataManager::TryAutoUpload() {
    // Three outcomes: no board gives false; a board playing the effect gives true without an
    // upload; an idle board uploads and gives true.
    const std::optional<bool> isClearMissionEffect = MainCampClearsMissionIfBoardIsUp();
    if (!isClearMissionEffect) return false;
    if (!*isClearMissionEffect) ServerDataSave({}, false);
    return true;
}

// The tests.

bool CloudDataManager::AbleAutoUploadCloudData() const {
    if (Global::DataMgr().IsSaveSuspended()) return false;
    // With no copy loaded or built yet there is nothing to compare, and the upload is allowed.
    if (!_checkCloudSaveData) return true;
    const MPCloudDataInfo& held = *_checkCloudSaveData->DataInfo;
    // Both marks must agree. With version 5 at time 1000 applied, a held version 5 at 1200 is a
    // different copy and blocks the upload.
    return held.Version == _appliedCloudVersion && held.SaveUTCTime == _appliedCloudSaveUTCTime;
}

bool CloudDataManager::IsCloudVersionConflict(bool withLog) const {
    if (withLog) Log::Info("AbleAutoUploadCloudData : {}", _isCloudLoaded ? "True" : "False");
    // `Initialize` resets this flag but not the held copy, so a copy from before a restart does
    // not count until a load has succeeded.
    if (!_isCloudLoaded) return false;
    if (!_checkCloudSaveData) {
        if (withLog) Log::Info("checkCloudSaveData == null");
        return false;
    }
    const MPCloudDataInfo& held = *_checkCloudSaveData->DataInfo;
    // An older version is a conflict whatever its time; an equal or newer one is a conflict only
    // when the times differ. With 5 at 1000 applied, 4 at 1000 and 6 at 1200 both conflict, while
    // 6 at 1000 does not. The local state itself is not examined.
    if (held.Version < _appliedCloudVersion) {
        if (withLog) Log::Info("AbleAutoUploadCloudData : appliedCloudVersion > checkCloudSaveData.Version");
        return true;
    }
    if (held.SaveUTCTime != _appliedCloudSaveUTCTime) {
        if (withLog) Log::Info("AbleAutoUploadCloudData : appliedCloudSaveUTCTime != checkCloudSaveData.SaveUTCTime");
        return true;
    }
    return false;
}

bool CloudDataManager::IsLocalDataChanged() const {
    if (!_checkCloudSaveData) return false;
    const MPCloudDataContainer& held = *_checkCloudSaveData;
    // Against another device's copy the comparison would say nothing about local changes, so the
    // answer is false.
    if (held.DataInfo->Version != _appliedCloudVersion || held.DataInfo->SaveUTCTime != _appliedCloudSaveUTCTime) {
        return false;
    }
    const DataManager& local = Global::DataMgr();
    const auto localUser = local.CurUserData();
    const bool profileMatches =
        localUser && held.UserData && held.UserData->Data && held.UserData->Data->IsMatch(*localUser);
    const auto countsMatch = [&] {
        // Data missing on either side counts as a difference, which makes the final result true.
        if (!held.CreatureData || !held.CampData || !local.CreatureData() || !local.CampData()) return false;
        return held.CreatureData->CalcCreatureTotalPower() == local.CreatureData()->CalcCreatureTotalPower() &&
               held.CampData->GetUnlockCellCount() == local.CampData()->GetUnlockCellCount() &&
               held.CampData->GetUnlockAreaCount() == local.CampData()->GetUnlockAreaCount();
    };
    // The totals are worked out only when the profiles match; a differing profile already settles
    // the answer.
    return !(profileMatches && countsMatch());
}

CloudPopupShowData CloudDataManager::GetCloudPopupShowData() const {
    // A side that is not available keeps the struct's initial values.
    CloudPopupShowData data;
    if (_checkCloudSaveData) {
        const MPCloudDataContainer& held = *_checkCloudSaveData;
        data.CloudSaveUTCTime = held.DataInfo->SaveUTCTime;
        data.CloudClearMissionIsland = MissionIslandsOf(held);
        data.CloudCreaturePower = CreaturePowerOf(held);
        data.SaveVersion = held.DataInfo->Version;
        data.IsCSData = held.DataInfo->IsCSData;
    }
    if (const auto localUser = Global::DataMgr().CurUserData())
        data.LocalClearMissionIsland = localUser->Missionlevel - 1;
    // The local power comes from the live roster, whereas `IsLocalDataChanged` reads the creature
    // data of `DataManager`.
    if (const CreatureRoster* creatures = ServiceSlot<CreatureRoster>::Get())
        data.LocalCreaturePower = creatures->Totalpower();
    return data;
}

int CloudDataManager::GetCloudDataVersion() const {
    return _checkCloudSaveData ? _checkCloudSaveData->DataInfo->Version : 0;
}

// Uploading.

void CloudDataManager::ServerDataSave(Callback<bool> callback, bool isCover) {
    Breadcrumb("ServerDataSave Start");
    // Both refusals answer the callback before anything is captured, so the held copy and the
    // applied marks stay as they were.
    if (_isSaveDisabledTemporary) {
        callback(false);
        AppEventManager::Instance().SendErrorCloudSaveFailed(
            Reason::Offline, "CloudDataManager.ServerDataSave() / IsSaveDisabledTemporary == true");
        return;
    }
    DataManager& data = Global::DataMgr();
    if (data.IsSaveSuspended()) {
        callback(false);
        return;
    }

    const std::shared_ptr<MPCloudDataContainer> copy = MPCloudDataContainer::Capture(data);
    const MPCloudDataInfo& info = *copy->DataInfo;
    Breadcrumb(fmt::format("Cloud / MakeGameServerSaveData / version: {}, data: {}", info.Version, info.SaveUTCTime));
    // Each upload answers for its own copy: overlapping ones must not report or apply each other's.
    const std::shared_ptr<MPCloudDataContainer> previous = std::exchange(_checkCloudSaveData, copy);
    Breadcrumb(fmt::format("Cloud / SaveUserDataToGameServer / uid: {}", GameConfig::QX_UID.Get()));

    // The lambdas share ownership of the copy, so it lives until the answer even if a later load
    // or upload has replaced the held one.
    const Callback<> onSuccess{this, [this, copy, callback] {
                                   _isCloudSaved = true;
                                   // This device's state is the cloud copy now, so a transfer has had its answer.
                                   _isTransferAwaitingChoice = false;
                                   SetApplied(copy->DataInfo->Version, copy->DataInfo->SaveUTCTime);
                                   callback(true);
                               }};
    // If upload A fails after upload B has begun, the held copy is B's, the test below does not
    // match and B's copy stays.
    const Callback<ServerError> onFail{this, [this, copy, previous, callback](ServerError) {
                                           _isCloudSaved = false;
                                           // The copy never arrived: the cloud still holds what we knew before.
                                           if (_checkCloudSaveData == copy) _checkCloudSaveData = previous;
                                           callback(false);
                                       }};
    NetworkManager::Instance().UserSave(copy->ToBase64(), onSuccess, onFail, isCover);

    Breadcrumb("ServerDataSave Finish");
    // The local save does not wait for the server, so the state is kept on the device even if the
    // upload fails later.
    data.SaveAll(eSaveOrigin::CLOUD_DATA_SAVE);
}

void CloudDataManager::ServerDataSaveAfterPurchase() {
    // `ServerDataSave` makes neither of these tests itself, so without them the upload would
    // overwrite a copy that the player has yet to decide on.
    if (IsCloudVersionConflict(false) || _isTransferAwaitingChoice) {
        Global::DataMgr().SaveAll(eSaveOrigin::CLOUD_DATA_SAVE);
        return;
    }
    ServerDataSave({}, false);
}

void CloudDataManager::SetApplied(int version, std::int64_t saveUTCTime) {
    // The fields and the preferences change together, so that `Initialize` reads the same marks
    // back at the next start.
    _appliedCloudVersion = version;
    _appliedCloudSaveUTCTime = saveUTCTime;
    PlayerPrefsManager::SetInt(PlayerPrefsManager::CLOUD_DATA_VERSION, version);
    PlayerPrefsManager::SetString(PlayerPrefsManager::CLOUD_DATA_SAVE_UTC_TIME, std::to_string(saveUTCTime));
}

// Taking a copy over.

void CloudDataManager::ApplyServerData(bool forceUpload) {
    // A pointer of its own keeps the copy alive to the end, although the forced upload below puts
    // another one in `_checkCloudSaveData`.
    const std::shared_ptr<MPCloudDataContainer> held = _checkCloudSaveData;
    if (!held) return;
    // The lobby scene is ended before the state beneath it is wiped.
    if (LobbySession* const lobby = ServiceSlot<LobbySession>::Get()) lobby->EndScene();

    Ambient<PreferenceStore>::Get().DeleteAll();
    DataManager& data = Global::DataMgr();
    data.ResetAll(true);
    data.SetIsFirstPlayUser(false);

    // The marks are written after the wipe and the reset, so that neither can undo them.
    SetApplied(held->DataInfo->Version, held->DataInfo->SaveUTCTime);
    data.ApplyServerData(*held);

    if (forceUpload) {
        // With the flag still set, `ServerDataSave` would refuse the upload.
        _isSaveDisabledTemporary = false;
        ServerDataSave({}, false);
        // After a capture this is the new copy and not `held`. Its marks are applied without
        // waiting for the server's answer, as the restart below does not wait for it either.
        const MPCloudDataInfo& uploaded = *_checkCloudSaveData->DataInfo;
        SetApplied(uploaded.Version, uploaded.SaveUTCTime);
    }

    if (CreatureRoster* creatures = ServiceSlot<CreatureRoster>::Get()) creatures->ReleaseAllCreatures(true);
    AppEventManager::Instance().SendCloudSaveGameLoaded();
    // Taking the copy over is the player's choice, so purchases are no longer held back from
    // uploading on account of the transfer.
    _isTransferAwaitingChoice = false;
    // The restart comes last, once the new state and its marks are in place.
    if (GameRestart* const restart = ServiceSlot<GameRestart>::Get()) restart->Reconnect();
}
