#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/routines/Routine.h"
#include "save/server/EventCheckStatus.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class CampObjectBase;
class Image;
class Label;

/// One tier's cell: what it gives, how many, and a check once claimed.
class Popup_5MergeEvent_RewardSlot final : public Component {
public:
    void SetInfo(int itemID, int itemCount, bool isClaimed);
    void SetRewardClaimed(bool isClaimed);

private:
    void Bind() override;

    Handle<Image> _imgIcon;
    Handle<Label> _txtCount;
    Handle<SceneObject> _goCheck;
};

/// The event tab: the ladder of tiers, the way to the next one, the claim and the help.
class Popup_5MergeEvent final : public Component {
public:
    void SetInfo();
    void Hide();

private:
    void Bind() override;
    void OnButtonStart();
    void OnButtonHelp();
    void OnButtonCloseHelp();
    void OnButtonRewardClaim();
    void OnTapClaimCover();
    void OnButtonClose();
    void OnEventStatusChanged(eEventCheckStatus status);
    void StopListening();
    Routine CountDown();

    Handle<Button> _btnStart, _btnHelp, _btnRewardClaim, _btnCloseHelp1, _btnCloseHelp2, _btnClose;
    Handle<SceneObject> _rewardClaimDisableCoverObject;
    Handle<SceneObject> _containerAlertMain;
    std::vector<Handle<Popup_5MergeEvent_RewardSlot>> _listRewardSlot;
    Handle<Image> _progressGauge;
    std::vector<Handle<SceneObject>> _progressOn;
    Handle<Label> _textLeftTime;
    Handle<Popup_5MergeEvent_RewardSlot> _nextRewardSlot;
    Handle<Label> _nextRewardProgress;
    Handle<Image> _nextRewardProgressGauge;
    Handle<SceneObject> _panelHelp;
    RoutineHandle _timer;
    bool _listensToStatus = false;
    int _eventUID = -1;
};

/// The shop tab: the free box on its cool-down and three boxes for diamonds. What was bought is shown on the board
/// when the tab is left.
class Popup_5MergeSalePack final : public Component {
public:
    static constexpr float PurchasedEffectSeconds = 8;

    void Show();
    void SetInfo();
    void Hide();

private:
    void Bind() override;
    void OnButtonBuy(int slot);
    void RefreshRedDot();
    Routine FreeSlotTimer();

    std::vector<Handle<Button>> _btnBuy;
    Handle<SceneObject> _objFreeSlotTimer;
    Handle<SceneObject> _containerAlertShop;
    Handle<Label> _txtFreeSlotTimer;
    std::vector<Handle<Label>> _txtTitle;
    std::vector<Handle<Label>> _txtCost;
    RoutineHandle _timer;
    std::vector<Vec3> _boughtItemPositions;
    std::vector<Handle<CampObjectBase>> _boughtItemTrans;
};

/// The mini event's popup: the event tab and the shop tab.
class Popup_5Merge_Main final : public AbstractPopup {
public:
    void Show() override;
    void Hide() override;
    void SetInfo();

private:
    void Bind() override;
    void OnButtonTapEventMain();
    void OnButtonTapEventShop();
    void OnButtonClose();

    Handle<Button> _mainTapButton, _shopTapButton, _closeButton;
    Handle<Popup_5MergeEvent> _eventContentView;
    Handle<Popup_5MergeSalePack> _eventShopContentView;
    Handle<SceneObject> _mainTabOff, _shopTabOff;
    bool _isEventContentView = true;
};
