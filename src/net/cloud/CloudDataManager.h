#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "core/ModuleBase.h"
#include "engine/routines/Routine.h"
#include "net/cloud/CloudPopupShowData.h"
#include "net/packets/ServerError.h"

struct MPCloudDataContainer;

class CloudDataManagerMono : public ModuleMonoBase {};

/// Keeps the cloud copy of the saved state, and decides when it may be overwritten.
///
/// The applied version and save time name the copy that this device last uploaded or took over. While the server's
/// copy is another one, automatic uploads stop and the player is asked which side to keep.
class CloudDataManager : public GlobalModuleBase<CloudDataManagerMono> {
public:
    /// Why a load runs.
    NAMED_ENUM(ServerDataLoadType, NONE, INITIALIZE, DATA_TRANSFER, DATA_SAVE, DATA_AUTOSAVE, ON_SAVE_BUTTON_CLICKED);

    static constexpr double CLOUD_TIMER_SEC = 600.0;

    void OnAppFocus(bool focused) override;

    /// Reads the applied copy's marks, loads the cloud copy when online and starts the auto-save timer.
    void Initialize();

    void ServerDataLoad(ServerDataLoadType type, Callback<bool, ServerError> callback, bool isCover);
    /// The load behind the cloud button. A refused or failed load reports its code through `LastLoadError`.
    void ServerDataLoad_OnSaveButtonClicked(Callback<> onSuccess, Callback<> onFail, const std::string& callfrom);
    void ServerDataLoad_DataTransfer(Callback<bool, ServerError> callback);
    /// Loads, and uploads when the copy found is this device's own.
    void ServerDataLoad_ForDataSave(Callback<bool> callback);

    /// Uploads the local state now, whatever the cloud holds.
    void ServerDataSave(Callback<bool> callback, bool isCover);
    /// After goods were granted: uploads at once, unless the cloud copy is another device's whose fate the player has
    /// not decided yet; then the state is only saved here.
    void ServerDataSaveAfterPurchase();

    /// Replaces the local state with the held copy and starts the game over.
    void ApplyServerData(bool forceUpload);

    /// Reads the Base64 text of a cloud copy; null when it cannot.
    std::shared_ptr<MPCloudDataContainer> ParsingServerSaveData(const std::string& text);
    void OnServerDataLoadSuccess(std::shared_ptr<MPCloudDataContainer> copy);
    void OnServerDataLoadFailed(ServerError error);

    /// The cloud copy and this device's have both moved on since they last met.
    bool IsCloudVersionConflict(bool withLog) const;
    bool AbleAutoUploadCloudData() const;
    /// The held copy is this device's own, and the local state has moved on from it.
    bool IsLocalDataChanged() const;
    CloudPopupShowData GetCloudPopupShowData() const;

    bool IsCloudLoaded() const { return _isCloudLoaded; }
    bool IsCloudSaved() const { return _isCloudSaved; }
    bool IsSaveDisabledTemporary() const { return _isSaveDisabledTemporary; }
    void SetSaveDisableTemporary(bool enable);

    /// A transfer key was accepted and the player has not yet chosen a side.
    bool IsTransferAwaitingChoice() const { return _isTransferAwaitingChoice; }
    void SetTransferAwaitingChoice(bool value) { _isTransferAwaitingChoice = value; }

    /// The version of the copy that this device last uploaded or took over.
    int AppliedCloudVersion() const { return _appliedCloudVersion; }
    std::int64_t AppliedCloudSaveUTCTime() const { return _appliedCloudSaveUTCTime; }
    /// The version of the copy that was last fetched or built; 0 when there is none.
    int GetCloudDataVersion() const;
    ServerDataLoadType CurrentLoadType() const { return _serverDataLoadType; }
    /// Why the last load failed or was refused; `UNKNOWN` before any.
    ServerError LastLoadError() const { return _lastLoadError; }

    /// Whether the conflict popup is up.
    bool IsCloudConflict = false;

private:
    void StartAutoSaveTimer();
    void StopAutoSaveTimer();
    Routine AutoSaveAfterWait();

    void CancelLoad(ServerDataLoadType type, Callback<bool, ServerError> callback);
    /// Ends the running load and tells its caller.
    void EndLoad(bool success, ServerError error);
    /// Uploads the auto-save unless the board is not up or is busy; says whether the board was there.
    bool TryAutoUpload();
    void SetApplied(int version, std::int64_t saveUTCTime);

    int _appliedCloudVersion = 0;
    std::int64_t _appliedCloudSaveUTCTime = 0;
    std::shared_ptr<MPCloudDataContainer> _checkCloudSaveData;
    bool _isSaveDisabledTemporary = false;
    bool _isCloudLoaded = false;
    bool _isCloudSaved = false;
    bool _isTransferAwaitingChoice = false;
    Callback<> _onCloudSignInSuccess;
    Callback<> _onCloudSignInFail;
    ServerDataLoadType _serverDataLoadType = ServerDataLoadType::NONE;
    Callback<bool, ServerError> _serverDataLoadCallback;
    /// The upload callback of a `DATA_SAVE` load, until the load has ended.
    Callback<bool> _serverDataSaveCallback;
    ServerError _lastLoadError = ServerError::UNKNOWN;
    RoutineHandle _timer;
};
