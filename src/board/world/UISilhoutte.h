#pragma once

#include "base/Callback.h"
#include "base/EnumNames.h"
#include "engine/scene/Component.h"

class Button;
class CampObjectBase;
class LocalizationText;
class ObjectSkin;

NAMED_ENUM(eShilhoutteUIStatus, NONE, NoTarget, TargetExists, ReadyToOpen);
NAMED_ENUM(eCCSilhoutteUIStatus, NONE, READY_TO_OPEN);

/// The marker over a silhouette of the board or the creature camp. It works out from its host's record and cell
/// whether the wanted object stands on the board, has been given, or is nowhere yet; a press gives it or opens.
class UISilhoutte : public Component {
public:
    /// Pair it with `Clear`, on the host's spawn and despawn.
    void SetObjectInfo(CampObjectBase& hostobj, Callback<> giveCallBack, Callback<> openCallBack);
    void Clear();
    void SetTargetSkin(ObjectSkin& skin);
    void UpdateStatus();
    void SetUIText(int stringID);
    eShilhoutteUIStatus CurrentStatus() const { return _currentStatus; }

private:
    void Bind() override;
    void OnRecycle() override;
    void OnClickUpgrade();

    Handle<Button> _btnUpgrade;
    Handle<SceneObject> _goGive;
    Handle<SceneObject> _goOpen;
    eShilhoutteUIStatus _currentStatus = eShilhoutteUIStatus::NONE;
    Callback<> _giveCallback;
    Callback<> _openCallback;
    Handle<CampObjectBase> _hostobj;
    Handle<ObjectSkin> _silHouette;
    Handle<LocalizationText> _giveTxt;
    int _shownStringID = 0;
};

/// The same over the reward silhouettes of the event camp, which count only objects on open land.
class UIEventRewardSilhoutte : public Component {
public:
    void SetObjectInfo(CampObjectBase& hostobj, Callback<> giveCallBack, Callback<> openCallBack);
    void Clear();
    void SetTargetSkin(ObjectSkin& skin);
    void UpdateStatus();
    eShilhoutteUIStatus CurrentStatus() const { return _currentStatus; }

private:
    void Bind() override;
    void OnRecycle() override;
    void OnClickUpgrade();

    Handle<Button> _btnUpgrade;
    Handle<SceneObject> _goGive;
    Handle<SceneObject> _goOpen;
    eShilhoutteUIStatus _currentStatus = eShilhoutteUIStatus::NONE;
    Callback<> _giveCallback;
    Callback<> _openCallback;
    Handle<CampObjectBase> _hostobj;
    Handle<ObjectSkin> _silHouette;
};

/// Over a creature-camp statue whose creature has been found: asks, then opens its area.
class UICreatureSilhouette : public Component {
public:
    void SetAction(Callback<> callback) { _openCallback = std::move(callback); }
    /// Shows the widget exactly when it is ready to open.
    void SetStatus(eCCSilhoutteUIStatus status);
    eCCSilhoutteUIStatus CurrentStatus() const { return _currentStatus; }

private:
    void Bind() override;
    void OnRecycle() override;
    void OnClickUnLock();
    void OnConfirmed();

    Handle<Button> _btnUnLock;
    eCCSilhoutteUIStatus _currentStatus = eCCSilhoutteUIStatus::NONE;
    Callback<> _openCallback;
};
