#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "ui/hud/EventButtonContract.h"
#include "ui/hud/UIHudGroup.h"
#include "ui/hud/UITopBars.h"

class Animator;
class Button;
class Image;
class Label;
class LocalizationText;
class UIDiscoveryAlertButton;
class UIMainShopButton;
struct EventTierReward;

/// The event camp's progress towards the next tier not yet claimed; a tap opens the track.
class UITopProgressBar : public Component {
public:
    void Init();
    void SettingData();
    void SetNextNonClaimedTier();
    void Refresh(bool instant);
    void OnCurrencyChanged();
    void OnTierRewardClaimed();
    void OnBtnSelf();
    void Release() {}

    const std::string& PointText() const;
    float Fill() const;

private:
    void Bind() override;
    void OnEnable() override;

    Handle<Button> _btnSelf;
    Handle<Animator> _animator;
    Handle<Label> _textPoint;
    Handle<Image> _imgRewardIcon;
    Handle<Image> _gaugeBar;
    Handle<SceneObject> _particleEffect;
    std::shared_ptr<EventTierReward> _currentshowingtier;
    /// The tap and the listeners are the bar's once, however often the event data comes again.
    bool _isBound = false;
};

/// The time left in the event.
class UITopTimer : public Component {
public:
    void SetInfo();

private:
    void Bind() override;
    void Update() override;

    Handle<Label> _txtLeftTime;
    DateTime _eventEndTime;
};

/// The time left in the event camp's fever.
class UIFeverTime : public Component {
public:
    void Init();
    void ShowFeverTIme();
    void HideFeverTime(bool bgm);
    void SetInfo();
    bool IsShowing() const { return _showFeverTime; }

private:
    void Bind() override;
    void Update() override;

    Handle<Label> _txtLeftTime;
    DateTime _eventFeverTIme;
    bool _showFeverTime = false;
};

/// The event's one-time offer, while it can be bought.
class UIEventOnetimeOffer : public EventOfferHudButton {
public:
    void Init() override;
    void Release() override;
    void HideUntilBuyable() override;
    void Refresh();
    void RefreshEventData() override;
    void RefreshImg();
    bool IsOTOBuyable() const;
    void OnEnableSelf();
    void OnDisableSelf();
    void SetText();
    void OnClickOnetimeOffer();
    bool IsActive() const { return _isActive; }

private:
    void Bind() override;
    void Update() override;
    void OnDestroy() override { Release(); }
    /// Hidden, the root stays running so that the frame's check can bring the button back.
    void ShowParts(bool shown);

    Handle<SceneObject> _parts;
    Handle<Button> _btnOnetimeOffer;
    Handle<Label> _textTime;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _eventPrefItem;
    bool _isActive = false;
    bool _isBound = false;
};

/// Opens the event's track in the layout of the goal areas.
class UIEventProgressButton : public Component {
public:
    void Init();
    void Release() {}
    void OnBtnSelf();

private:
    void Bind() override;
    void Update() override;

    Handle<Button> _btnSelf;
    Handle<LocalizationText> _txtTimeTitle;
    Handle<Label> _txtLeftTime;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _eventPrefItem;
};

/// The event camp's top bar: the way home, the tier bar, the event's and the fever's timers.
class EventUITopBars final : public UITopBars {
public:
    void Init() override;
    void Refresh() override;
    void InitEventUI();
    void ShowFeverTime();

private:
    void Configure(const Properties& properties) override;
    void Bind() override;

    Handle<UIExitEventButton> _btnExitEvent;
    Handle<UITopProgressBar> _btnProgressBar;
    Handle<UITopTimer> _uiTopTimer;
    Handle<UIFeverTime> _uiFeverTime;
    std::vector<std::string> _disableTargetNames;
    std::vector<Handle<SceneObject>> _disableTargets_event108;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _eventPrefItem;
    Vec2 _diaPassButtonPos_event108{0};
    Vec2 _diaPassButtonPos_default{0};
    bool _initComplete = false;
};

/// The event camp's right column: the discoveries, the camp's shop, the one-time offer and the track.
class UIEventRightSideButtons final : public UIHudGroup {
public:
    void Init();
    void Release();
    void Refresh();
    /// The camp's shop.
    Handle<Widget> FirstButton() const override;

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    Handle<UIDiscoveryAlertButton> _discovery;
    Handle<UIMainShopButton> _eventShop;
    Handle<UIEventOnetimeOffer> _oneTimeOffer;
    Handle<UIEventProgressButton> _progressButton;
    bool _initComplete = false;
};
