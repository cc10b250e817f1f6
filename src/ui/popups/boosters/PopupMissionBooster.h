#pragma once

#include <string>

#include "base/Callback.h"
#include "platform_sdk/ads/AdScenario.h"
#include "ui/popups/AbstractPopup.h"

class Label;
class LocalizationText;

/// Summons the next mission island before its timer runs out: by one free attempt, a video or pearls. It counts down
/// while it shows, and closes when the island comes by itself.
class PopupMissionBooster final : public AbstractPopup {
public:
    /// `adsCallback` summons; `pearCallback` hears whether the pearls were paid.
    void SetInfo(Callback<> adsCallback, Callback<bool> pearCallback, int pearCount);
    void Show() override;

private:
    void Bind() override;
    void Update() override;
    void UpdateTimer(int wholeSeconds);
    void RefreshPanels();
    void OnClose();
    void OnButtonAdsMissionBooster();
    void OnButtonPearsMissionBooster();
    void OnClickFreeButton();
    void OnAdComplete();
    void OnAdCancel();
    void OnAdFail(E_ADMobFailureCause cause);

    Handle<Label> _textTime;
    Handle<LocalizationText> _textDesc;
    Handle<Label> _txtPrice;
    Handle<SceneObject> _normalUI;
    Handle<SceneObject> _freeUI;
    Handle<SceneObject> _btnAdsMissionBooster;
    Handle<SceneObject> _btnPearsMissionBooster;
    Callback<> _adsCallback;
    Callback<bool> _pearsCallback;
    int _remainTime = 0;
    int _progressSec = 0;
    float _curSec = -1;
    int _pearsCount = 0;
};

/// A plain pearl confirmation, with the same pearl step as the mission booster.
class PopupIslandUnlock final : public AbstractPopup {
public:
    void SetInfo(Callback<bool> callbackOnClickOk, int price);

private:
    void Bind() override;
    void OnClickOk();
    void OnClose();

    Handle<Label> _txtPrice;
    Callback<bool> _callbackOnClickOk;
    int _price = 0;
};

/// The pearl step of both: pays only while no mission island stands on the board, and tells the caller whether it
/// was paid.
namespace IslandPearls {
void Pay(int price, const Callback<bool>& onResult);
}
