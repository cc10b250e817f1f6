/*
 * Leads the player through connecting, saving to and restoring from the cloud, as a chain of
 * popups that each open the next and then hide. A connect request ends in either an upload
 * confirmation or, when the versions conflict, a choice between the two copies; the choice leads
 * on to a confirmation, which starts the transfer. The popups share no state of their own: the
 * copies, the conflict test and the saving switch stay with the cloud manager. While a request
 * runs, a waiting popup holds a timer, and whoever receives the answer must hide that popup first,
 * or its timeout would still fire.
 */
#include "ui/cloud/PopupCloud.h"

#include "analytics/AppEventManager.h"
#include "base/Log.h"
#include "base/time/DateTime.h"
#include "core/Global.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "net/cloud/CloudDataManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupCloud_1);
REGISTER_COMPONENT(PopupCloud_2);
REGISTER_COMPONENT(PopupCloud_3);
REGISTER_COMPONENT(PopupCloud_4);
REGISTER_COMPONENT(PopupCloud_5);
REGISTER_COMPONENT(PopupCloud_6);
REGISTER_COMPONENT(PopupCloud_Loading);

namespace {

using Reason = ErrorCloudSaveFailed::Reason;

constexpr float ConnectWaitSeconds = 90;
constexpr float SaveWaitSeconds = 180;
constexpr int VersionLabel = 510346;
constexpr int SaveTimeLabel = 510347;

PopupManager& Popups() {
    return PopupManager::Instance();
}

CloudDataManager& Cloud() {
    return Global::CloudDataMgr();
}

// Hiding also stops the running timeout and drops its callback, through
// `PopupCloud_Loading::OnHide`, so an answer that came in time is not followed by a failure.
void HideLoading() {
    Popups().Hide(E_Resource::PopupCloud_Loading);
}

void ShowResult(E_POPUP_CLOUD_3_TYPE type) {
    Popups().ForceShow<PopupCloud_3>(E_Resource::PopupCloud_3)->SetType(type);
}

void ShowChoice() {
    Popups().ForceShow<PopupCloud_4>(E_Resource::PopupCloud_4)->SetData(Cloud().GetCloudPopupShowData(), false);
}

/// Shows the waiting popup; when it gives up, `onTimeOut` runs after it has gone.
void ShowLoading(bool isLoading, float seconds, std::function<void()> onTimeOut) {
    const auto loading = Popups().ForceShow<PopupCloud_Loading>(E_Resource::PopupCloud_Loading);
    // The callback belongs to the cloud manager and not to the popup that asked, since that popup
    // hides while the wait goes on.
    loading->SetData(isLoading, seconds, {&Cloud(), [onTimeOut = std::move(onTimeOut)] {
                                              HideLoading();
                                              onTimeOut();
                                          }});
}

// Turns on the panel of `type` and turns off the others, so a popup shown again with another type
// keeps nothing of its last one.
template <typename Type>
void ShowPanelOf(const std::map<Type, Handle<SceneObject>>& panels, Type type) {
    for (const auto& [panelType, panel] : panels) panel->SetActive(panelType == type);
}

}  // namespace

// Zero ticks mean that there is no save. Otherwise the device's present offset from UTC is added:
// nine hours ahead, a save at 20:00 UTC reads 05:00 of the next day.
std::string CloudSaveTimeText(std::int64_t saveUTCTicks) {
    if (saveUTCTicks == 0) return "-";
    const TimeSpan localOffset = DateTime::Now() - DateTime::UtcNow();
    return (DateTime(saveUTCTicks) + localOffset).ToString("yyyy-MM-dd HH:mm:ss");
}

// The prompt to connect.

void PopupCloud_1::Bind() {
    BindButton("buttonDisconnect", &PopupCloud_1::Hide);
    BindButton("buttonConnect", &PopupCloud_1::OnButtonConnect);
}

// Without a network the press goes no further and the prompt stays. If the wait runs out, the
// prompt is shown again for another try.
void PopupCloud_1::OnButtonConnect() {
    if (!NetworkManager::Instance().IsNetworkOn()) return;
    ShowLoading(true, ConnectWaitSeconds, [] { Popups().ForceShow(E_Resource::PopupCloud_1); });
    StartRoutine(ConnectAtEndOfFrame());
}

Routine PopupCloud_1::ConnectAtEndOfFrame() {
    co_await EndOfFrame();
    // The lambda captures nothing of this popup, which hides as soon as the request is made. It is
    // handed over for both callbacks of the load, so either one ends in the same version check.
    const Callback<> done{
        &Cloud(), [] {
            HideLoading();
            if (!Cloud().IsCloudVersionConflict(false)) {
                Popups().ForceShow<PopupCloud_2>(E_Resource::PopupCloud_2)->SetType(E_POPUP_CLOUD_2_TYPE::CLOUD_UPLOAD);
                return;
            }
            AppEventManager::Instance().SendCloudSaveConflictFound();
            ShowChoice();
        }};
    Cloud().ServerDataLoad_OnSaveButtonClicked(done, done, "PopupCloud_1");
    Hide();
}

// The confirmation.

void PopupCloud_2::Bind() {
    // Each enum value needs a scene object of exactly its name, such as "CLOUD_SAVE"; a value
    // added to the enum needs its panel too.
    for (const auto type : EnumValues<E_POPUP_CLOUD_2_TYPE>()) _panels[type] = Require(EnumName(type));
    BindButtons("buttonCancel", &PopupCloud_2::OnButtonCancel);
    BindButtons("buttonContinue", &PopupCloud_2::OnButtonContinue);
    BindButtons("close", &PopupCloud_2::OnButtonCancel);
}

// Call this right after showing the popup: the type picks the text and also what the continue
// button does.
void PopupCloud_2::SetType(E_POPUP_CLOUD_2_TYPE type) {
    _type = type;
    ShowPanelOf(_panels, type);
}

void PopupCloud_2::OnButtonCancel() {
    HideLoading();
    Hide();
}

// Saving and uploading each put up a wait and leave the result to a handler; taking over the cloud
// copy applies it at once, without a wait. The handlers use none of this popup's own panels, as it
// may have hidden by the time they run.
void PopupCloud_2::OnButtonContinue() {
    switch (_type) {
        case E_POPUP_CLOUD_2_TYPE::CLOUD_SAVE:
            HideLoading();
            ShowLoading(false, SaveWaitSeconds, [] {
                ShowResult(E_POPUP_CLOUD_3_TYPE::UPLOAD_FAIL);
                AppEventManager::Instance().SendErrorCloudSaveFailed(
                    Reason::ETC, "PopupCloud_2.OnButtonContinue() / 2 / CLOUD_SAVE");
            });
            Cloud().ServerDataLoad_ForDataSave({this, &PopupCloud_2::OnSaveResult});
            break;
        case E_POPUP_CLOUD_2_TYPE::CLOUD_UPLOAD:
            HideLoading();
            ShowLoading(false, SaveWaitSeconds, [] {
                ShowResult(E_POPUP_CLOUD_3_TYPE::UPLOAD_FAIL);
                AppEventManager::Instance().SendErrorCloudSaveFailed(
                    Reason::ETC, "PopupCloud_2.OnButtonContinue() / 1 / CLOUD_UPLOAD");
            });
            Cloud().ServerDataSave({this, &PopupCloud_2::OnUploadResult}, true);
            break;
        case E_POPUP_CLOUD_2_TYPE::CLOUD_UPDATE: Cloud().ApplyServerData(false); break;
    }
    Hide();
}

// A failed save may mean that the cloud holds a conflicting version. Then the player gets the
// choice between the copies instead of a plain failure.
void PopupCloud_2::OnSaveResult(bool success) {
    HideLoading();
    if (success) {
        ShowResult(E_POPUP_CLOUD_3_TYPE::UPLOAD_SUCCESS);
    } else if (Cloud().IsCloudVersionConflict(false)) {
        ShowChoice();
    } else {
        ShowResult(E_POPUP_CLOUD_3_TYPE::UPLOAD_FAIL);
    }
}

// Does not test for a conflict: the upload is offered either after a check that found none or
// after the player chose the local state.
void PopupCloud_2::OnUploadResult(bool success) {
    HideLoading();
    ShowResult(success ? E_POPUP_CLOUD_3_TYPE::UPLOAD_SUCCESS : E_POPUP_CLOUD_3_TYPE::UPLOAD_FAIL);
}

// The result.

void PopupCloud_3::Bind() {
    for (const auto type : EnumValues<E_POPUP_CLOUD_3_TYPE>()) _panels[type] = Require(EnumName(type));
    BindButton("buttonOk", &PopupCloud_3::Hide);
}

void PopupCloud_3::SetType(E_POPUP_CLOUD_3_TYPE type) {
    ShowPanelOf(_panels, type);
}

// The choice between the two copies.

void PopupCloud_4::Bind() {
    _cloudSaveTime = Require<Label>("textCloudSaveTime");
    _cloudClearMissionIsland = Require<Label>("textCloudClearMissionIsland");
    _cloudCreaturePower = Require<Label>("textCloudCreaturePower");
    _localClearMissionIsland = Require<Label>("textLocalClearMissionIsland");
    _localCreaturePower = Require<Label>("textLocalCreaturePower");
    _errorCover = Require("errorCover");
    BindButton("buttonUseCloud", &PopupCloud_4::OnButtonUseCloud);
    _useLocal = BindButton("buttonUseLocal", &PopupCloud_4::OnButtonUseLocal);
}

void PopupCloud_4::SetData(const CloudPopupShowData& data, bool isForceLoad) {
    _cloudSaveTime->SetText(CloudSaveTimeText(data.CloudSaveUTCTime));
    _cloudClearMissionIsland->SetText(fmt::format("{}", data.CloudClearMissionIsland));
    _cloudCreaturePower->SetText(fmt::format("{}", data.CloudCreaturePower));
    _localClearMissionIsland->SetText(fmt::format("{}", data.LocalClearMissionIsland));
    _localCreaturePower->SetText(fmt::format("{}", data.LocalCreaturePower));

    // Set both ways on each call, so a forced load leaves no lock behind for the next showing.
    _isDisableLocalData = isForceLoad;
    _errorCover->SetActive(isForceLoad);
    // A button that cannot be used neither sounds nor acts.
    _useLocal->SetInteractable(!isForceLoad);

    // A copy from customer support leaves nothing to choose, so this popup gives way to the one
    // that offers that copy.
    if (data.IsCSData) {
        Hide();
        Popups().ForceShow<PopupCloud_6>(E_Resource::PopupCloud_6)->SetData(data);
    }
}

// Applies nothing yet: the confirmation does that when the player continues, and cancelling there
// leaves the local state as it is.
void PopupCloud_4::OnButtonUseCloud() {
    Log::Info("PopupCloud_4 OnDataSaveUseCallback");
    Popups().Show<PopupCloud_2>(E_Resource::PopupCloud_2, 1)->SetType(E_POPUP_CLOUD_2_TYPE::CLOUD_UPDATE);
    Hide();
}

void PopupCloud_4::OnButtonUseLocal() {
    if (_isDisableLocalData) return;
    Popups().Show(E_Resource::PopupCloud_5, 1);
    Hide();
}

// Keeping the local state.

void PopupCloud_5::Bind() {
    BindButton("buttonUpload", &PopupCloud_5::OnButtonUpload);
    BindButton("buttonDoNotUpload", &PopupCloud_5::OnButtonDoNotUpload);
}

void PopupCloud_5::OnButtonUpload() {
    Log::Info("PopupCloud_5 OnDataSaveUseCallback");
    Popups().Show<PopupCloud_2>(E_Resource::PopupCloud_2, 0)->SetType(E_POPUP_CLOUD_2_TYPE::CLOUD_UPLOAD);
    // Lifts the block that declining sets. This happens as the confirmation opens, before the
    // player has continued there.
    Cloud().SetSaveDisableTemporary(false);
    Hide();
}

// Keeps the local state without sending it, and ends the chain here.
void PopupCloud_5::OnButtonDoNotUpload() {
    Cloud().SetSaveDisableTemporary(true);
    Hide();
}

// The copy from customer support.

void PopupCloud_6::Bind() {
    _version = Require<Label>("textVersion");
    _saveTime = Require<Label>("textSaveTime");
    BindButton("buttonUseCloud", &PopupCloud_6::OnButtonUseCloud);
    // `HandleBackKey` still finds this popup on top, so the key is swallowed and does not bring up
    // the quit question either.
    SetApplyAndroidBackButton(false);
}

void PopupCloud_6::SetData(const CloudPopupShowData& data) {
    // Version 0 is shown as "-", like a missing save time; version 12 reads as the label followed
    // by "12".
    const std::string version = data.SaveVersion == 0 ? "-" : fmt::format("{}", data.SaveVersion);
    _version->SetText(fmt::format("{} {}", Utils::GetLocalString(VersionLabel), version));
    _saveTime->SetText(
        fmt::format("{} {}", Utils::GetLocalString(SaveTimeLabel), CloudSaveTimeText(data.CloudSaveUTCTime)));
}

void PopupCloud_6::OnButtonUseCloud() {
    Log::Info("PopupCloud_4 OnDataSaveUseCallback");
    // Passes true, where the ordinary take-over in `PopupCloud_2` passes false, and asks for no
    // further confirmation.
    Cloud().ApplyServerData(true);
    NetworkManager::Instance().CheckRequest({}, {}, false);
    Hide();
}

// Waiting.

void PopupCloud_Loading::Bind() {
    _loading = Require("loading");
    _saving = Require("saving");
    // The back key cannot end the wait; an answer or the timeout does.
    SetApplyAndroidBackButton(false);
}

void PopupCloud_Loading::SetData(bool isLoading, float time, Callback<> callback) {
    _loading->SetActive(isLoading);
    _saving->SetActive(!isLoading);
    _time = time;
    _callback = std::move(callback);
    // A popup already waiting starts afresh: given 180 seconds after 60 of its 90 have passed, it
    // waits the full 180, and the old timer cannot fire the new callback.
    _timer.Stop();
    _timer = StartRoutine(TimeOut(time));
}

Routine PopupCloud_Loading::TimeOut(float seconds) {
    co_await Seconds(seconds);
    // Let go of the handle first: the callback hides this popup, and `OnHide` would otherwise stop
    // the very routine that is running.
    _timer = {};
    // Moved out before the call, because `OnHide` clears `_callback` while it runs; called in
    // place, it would lose what it captured before running the caller's timeout step.
    std::exchange(_callback, {})();
}

// However the popup goes away, the wait ends with it and its callback is never called.
void PopupCloud_Loading::OnHide() {
    AbstractPopup::OnHide();
    _timer.Stop();
    _callback = {};
}
