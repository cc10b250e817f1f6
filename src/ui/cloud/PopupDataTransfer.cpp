/*
 * Takes the player through moving a saved game to another device. On the old device the data view
 * saves to the server, asks for a key, then counts its time down until it lapses and the main view
 * returns. On the new device the typed key is checked, the cloud copy is loaded and PopupCloud_4
 * takes over with the choice. The key and its expiry outlive a change of view, so a valid key is
 * shown again without another save. Two small popups report the failures.
 */
#include "ui/cloud/PopupDataTransfer.h"

#include <stdexcept>

#include "core/Global.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/TextInput.h"
#include "net/NetworkManager.h"
#include "net/cloud/CloudDataManager.h"
#include "net/packets/AuthPackets.h"
#include "ui/cloud/PopupCloud.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupDataTransfer);
REGISTER_COMPONENT(PopupDataTransferError);
REGISTER_COMPONENT(PopupDataTransferOffline);

namespace {

// An answer comes while the key box shows, and over it: queued behind, it would seem that nothing had happened.
void ShowOffline() {
    PopupManager::Instance().ForceShow(E_Resource::PopupDataTransferOffline);
}

bool IsNetworkOn() {
    return NetworkManager::Instance().IsNetworkOn();
}

/// The minutes and seconds parts only: an hour and five minutes reads "05:00".
std::string MinutesAndSeconds(TimeSpan remaining) {
    // The cast drops the fraction, so 125.9 seconds becomes 125 and reads "02:05".
    const auto seconds = static_cast<std::int64_t>(remaining.TotalSeconds());
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void SetActiveIfChanged(SceneObject& panel, bool active) {
    if (panel.IsActiveSelf() != active) panel.SetActive(active);
}

}  // namespace

void PopupDataTransfer::Bind() {
    _btnClose = BindButton("close", &PopupDataTransfer::OnButtonClose);
    _panel_main = Require("panel_main");
    _btn_main_dataMigration = BindButton("btn_main_dataMigration", &PopupDataTransfer::OnButtonDataMigration);
    _btn_main_getData = BindButton("btn_main_getData", &PopupDataTransfer::OnButtonGetData);
    _panel_dataMigration = Require("panel_dataMigration");
    _text_dataMigration_key = Require<Label>("text_dataMigration_key");
    _text_dataMigration_remainTime = Require<Label>("text_dataMigration_remainTime");
    _panel_getData = Require("panel_getData");
    _input_getData = Require<TextInput>("input_getData");
    _btn_getData = BindButton("btn_getData", &PopupDataTransfer::OnButtonSubmitKey);
}

// Switches the panels and does the entry work of the new view. Entering DATA_MIGRATION may start a
// save and a key request, so a call is not merely a change of display.
void PopupDataTransfer::SetView(ViewType type) {
    _currentType = type;
    SetActiveIfChanged(*_panel_main, type == ViewType::MAIN);
    SetActiveIfChanged(*_panel_dataMigration, type == ViewType::DATA_MIGRATION);
    SetActiveIfChanged(*_panel_getData, type == ViewType::GET_DATA);
    switch (type) {
        case ViewType::DATA_MIGRATION:
            // A key is reused while it has time left: leaving with four minutes to go and coming
            // straight back shows the same key, with no new request.
            if (!_key.empty() && _keyExpireTime > DateTime::UtcNow()) {
                ShowKey();
            } else {
                // The labels are blanked first because the new key arrives only through callbacks,
                // and after a failure not at all.
                _text_dataMigration_key->SetText("");
                _text_dataMigration_remainTime->SetText("");
                SaveDataBeforeLoadKey();
            }
            break;
        case ViewType::GET_DATA: _input_getData->SetText(""); break;
        case ViewType::MAIN: break;
    }
}

void PopupDataTransfer::Update() {
    // An empty _key means there is nothing to count down. The expiry is a fixed moment and not a
    // counter, so time spent in another view is still deducted.
    if (IsHide() || _currentType != ViewType::DATA_MIGRATION || _key.empty()) return;
    const TimeSpan remaining = _keyExpireTime - DateTime::UtcNow();
    if (remaining <= TimeSpan()) {
        ForgetKey();
        SetView(ViewType::MAIN);
        return;
    }
    _text_dataMigration_remainTime->SetText(MinutesAndSeconds(remaining));
}

// The old device.

void PopupDataTransfer::SaveDataBeforeLoadKey() {
    if (!IsNetworkOn()) {
        ShowOffline();
        return;
    }
    // The key is asked for only once the save has succeeded, so that the new device does not load
    // an older copy than the one played here.
    Global::CloudDataMgr().ServerDataSave({this,
                                           [this](bool success) {
                                               if (success) {
                                                   LoadKeyFromServer();
                                               } else {
                                                   ShowOffline();
                                               }
                                           }},
                                          true);
}

void PopupDataTransfer::LoadKeyFromServer() {
    if (!IsNetworkOn()) {
        ShowOffline();
        return;
    }
    NetworkManager::Instance().AuthKey({this, &PopupDataTransfer::OnAuthKeySuccess},
                                       {this, &PopupDataTransfer::OnAuthKeyFail});
}

void PopupDataTransfer::OnAuthKeySuccess(const AuthKeyRes& answer) {
    // An empty key is handled as a failure: an empty _key stands for having none, so storing it
    // would leave a blank view with no countdown.
    if (answer.key.empty()) {
        OnAuthKeyFail(ServerError::UNKNOWN);
        return;
    }
    FirebaseWrapper::Log("PopupDataTransfer / OnAuthKeySuccess()");
    _key = answer.key;
    // The answer gives a duration, turned into a moment by this device's UTC clock: 300 received
    // at 12:00:00 expires at 12:05:00.
    _keyExpireTime = DateTime::UtcNow().AddSeconds(answer.remain_time);
    ShowKey();
}

// Each error ends in the same offline notice; its value goes only to the log.
void PopupDataTransfer::OnAuthKeyFail(ServerError error) {
    FirebaseWrapper::Log(fmt::format("PopupDataTransfer / OnAuthKeyFail() / {}", error));
    ShowOffline();
}

void PopupDataTransfer::ShowKey() {
    _text_dataMigration_key->SetText(_key);
    _text_dataMigration_remainTime->SetText(MinutesAndSeconds(_keyExpireTime - DateTime::UtcNow()));
}

void PopupDataTransfer::ForgetKey() {
    _key.clear();
    _keyExpireTime = {};
    _text_dataMigration_key->SetText("");
    _text_dataMigration_remainTime->SetText("");
}

// The new device.

void PopupDataTransfer::OnButtonSubmitKey() {
    // An empty box is ignored without a notice. Other text is sent just as typed, and the server
    // decides whether it is valid.
    const std::string typed = _input_getData->Text();
    if (typed.empty()) return;
    if (!IsNetworkOn()) {
        ShowOffline();
        return;
    }
    NetworkManager::Instance().AuthCheck(typed, {this, &PopupDataTransfer::OnAuthCheckSuccess},
                                         {this, &PopupDataTransfer::OnAuthCheckFail});
}

void PopupDataTransfer::OnAuthCheckSuccess(const AuthCheckRes& answer) {
    FirebaseWrapper::Log(fmt::format("PopupDataTransfer / OnAuthCheckSuccess() / {}", answer.result.uid));
    CloudDataManager& cloud = Global::CloudDataMgr();
    // Until the player picks a side, nothing may overwrite the copy that was just brought over.
    cloud.SetTransferAwaitingChoice(true);
    // The callback is tied to the cloud manager and not to this popup, which hides right after
    // asking.
    cloud.ServerDataLoad_DataTransfer({&cloud, &PopupDataTransfer::OnServerDataLoad});
    Hide();
}

void PopupDataTransfer::OnAuthCheckFail(ServerError error) {
    FirebaseWrapper::Log(fmt::format("PopupDataTransfer / OnAuthCheckFail() / {}", error));
    // This one error means that the key was refused. The rest say nothing about the key, so they
    // get the offline notice.
    if (error == ServerError::INVALID_AUTH_CHECK_KEY) {
        PopupManager::Instance().ForceShow(E_Resource::PopupDataTransferError);
    } else {
        ShowOffline();
    }
}

void PopupDataTransfer::OnServerDataLoad(bool success, ServerError error) {
    FirebaseWrapper::Log(
        fmt::format("PopupDataTransfer / OnServerDataLoad() / {}, {}", success ? "True" : "False", error));
    if (!success) {
        ShowOffline();
        return;
    }
    PopupManager::Instance()
        .ForceShow<PopupCloud_4>(E_Resource::PopupCloud_4)
        ->SetData(Global::CloudDataMgr().GetCloudPopupShowData(), false);
}

// The two failures.

void PopupDataTransferError::Bind() {
    BindButton("close", &PopupDataTransferError::OnButtonClose);
    BindButton("btnOk", &PopupDataTransferError::OnButtonClose);
}

void PopupDataTransferError::OnButtonClose() {
    // The report goes out when the notice is closed by a button, not when it opens.
    FirebaseWrapper::LogException(AppEventException("PopupDataTransferError"));
    Hide();
}

void PopupDataTransferOffline::Bind() {
    BindButton("close", &PopupDataTransferOffline::OnButtonClose);
    BindButton("btnOk", &PopupDataTransferOffline::OnButtonClose);
}

void PopupDataTransferOffline::OnButtonClose() {
    FirebaseWrapper::LogException(AppEventException("PopupDataTransferOffline"));
    Hide();
}
