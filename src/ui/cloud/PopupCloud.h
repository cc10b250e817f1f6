#pragma once

#include <map>

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "engine/routines/Routine.h"
#include "net/cloud/CloudPopupShowData.h"
#include "ui/popups/AbstractPopup.h"

class Label;

NAMED_ENUM(E_POPUP_CLOUD_2_TYPE, CLOUD_SAVE, CLOUD_UPLOAD, CLOUD_UPDATE);
NAMED_ENUM(E_POPUP_CLOUD_3_TYPE, UPLOAD_SUCCESS, UPLOAD_FAIL, UPDATE_SUCCESS, UPDATE_FAIL);

/// Asks the player to connect the cloud save.
class PopupCloud_1 : public AbstractPopup {
private:
    void Bind() override;
    void OnButtonConnect();
    Routine ConnectAtEndOfFrame();
};

/// Asks once more before the cloud copy is written or taken over.
class PopupCloud_2 : public AbstractPopup {
public:
    void SetType(E_POPUP_CLOUD_2_TYPE type);

private:
    void Bind() override;
    void OnButtonCancel();
    void OnButtonContinue();
    void OnSaveResult(bool success);
    void OnUploadResult(bool success);

    std::map<E_POPUP_CLOUD_2_TYPE, Handle<SceneObject>> _panels;
    E_POPUP_CLOUD_2_TYPE _type = E_POPUP_CLOUD_2_TYPE::CLOUD_SAVE;
};

/// Tells how an upload or a take-over went.
class PopupCloud_3 : public AbstractPopup {
public:
    void SetType(E_POPUP_CLOUD_3_TYPE type);

private:
    void Bind() override;

    std::map<E_POPUP_CLOUD_3_TYPE, Handle<SceneObject>> _panels;
};

/// Lets the player choose between the cloud copy and the local state.
class PopupCloud_4 : public AbstractPopup {
public:
    /// With `isForceLoad` only the cloud copy can be chosen. A copy from customer support shows `PopupCloud_6`.
    void SetData(const CloudPopupShowData& data, bool isForceLoad);

private:
    void Bind() override;
    void OnButtonUseCloud();
    void OnButtonUseLocal();

    Handle<Label> _cloudSaveTime;
    Handle<Label> _cloudClearMissionIsland;
    Handle<Label> _cloudCreaturePower;
    Handle<Label> _localClearMissionIsland;
    Handle<Label> _localCreaturePower;
    Handle<SceneObject> _errorCover;
    Handle<Button> _useLocal;
    bool _isDisableLocalData = false;
};

/// Asks whether the local state, kept over the cloud copy, goes up to the cloud.
class PopupCloud_5 : public AbstractPopup {
private:
    void Bind() override;
    void OnButtonUpload();
    void OnButtonDoNotUpload();
};

/// Offers the copy that customer support prepared; it cannot be refused.
class PopupCloud_6 : public AbstractPopup {
public:
    void SetData(const CloudPopupShowData& data);

private:
    void Bind() override;
    void OnButtonUseCloud();

    Handle<Label> _version;
    Handle<Label> _saveTime;
};

/// Waits for the cloud, and gives up after a while.
class PopupCloud_Loading : public AbstractPopup {
public:
    /// Shows the loading panel or the saving panel, and calls `callback` if the popup still shows after `time`.
    void SetData(bool isLoading, float time, Callback<> callback);

private:
    void Bind() override;
    void OnHide() override;
    Routine TimeOut(float seconds);

    Handle<SceneObject> _loading;
    Handle<SceneObject> _saving;
    Callback<> _callback;
    float _time = 0;
    RoutineHandle _timer;
};

/// The cloud copy's save time in local time, "yyyy-MM-dd HH:mm:ss"; "-" without one.
std::string CloudSaveTimeText(std::int64_t saveUTCTicks);
