#pragma once

#include <string>

#include "base/EnumNames.h"
#include "base/time/DateTime.h"
#include "net/packets/ServerError.h"
#include "ui/popups/AbstractPopup.h"

class Label;
class TextInput;
struct AuthKeyRes;
struct AuthCheckRes;

/// Moves a game to another device: the old one shows a short-lived key, the new one types it.
class PopupDataTransfer : public AbstractPopup {
public:
    NAMED_ENUM(ViewType, MAIN, DATA_MIGRATION, GET_DATA);

    void SetView() { SetView(ViewType::MAIN); }
    void SetView(ViewType type);

private:
    void Bind() override;
    void Update() override;

    void OnButtonClose() { Hide(); }
    void OnButtonDataMigration() { SetView(ViewType::DATA_MIGRATION); }
    void OnButtonGetData() { SetView(ViewType::GET_DATA); }
    void OnButtonSubmitKey();

    void SaveDataBeforeLoadKey();
    void LoadKeyFromServer();
    void OnAuthKeySuccess(const AuthKeyRes& answer);
    void OnAuthKeyFail(ServerError error);
    void OnAuthCheckSuccess(const AuthCheckRes& answer);
    void OnAuthCheckFail(ServerError error);
    /// The answer comes after the popup has hidden itself, so this asks nothing of it.
    static void OnServerDataLoad(bool success, ServerError error);
    void ShowKey();
    void ForgetKey();

    Handle<Button> _btnClose;
    Handle<SceneObject> _panel_main;
    Handle<Button> _btn_main_dataMigration;
    Handle<Button> _btn_main_getData;
    Handle<SceneObject> _panel_dataMigration;
    Handle<Label> _text_dataMigration_key;
    Handle<Label> _text_dataMigration_remainTime;
    Handle<SceneObject> _panel_getData;
    Handle<TextInput> _input_getData;
    Handle<Button> _btn_getData;
    ViewType _currentType = ViewType::MAIN;
    std::string _key;
    DateTime _keyExpireTime;
};

/// Tells that the typed key was not accepted.
class PopupDataTransferError : public AbstractPopup {
private:
    void Bind() override;
    void OnButtonClose();
};

/// Tells that the transfer could not reach the server.
class PopupDataTransferOffline : public AbstractPopup {
private:
    void Bind() override;
    void OnButtonClose();
};
