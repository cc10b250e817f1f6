#pragma once

#include <map>
#include <string>

#include "base/time/TimeSpan.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/streams/Subscription.h"
#include "ui/hud/EventButtonContract.h"
#include "ui/hud/EventSideButton.h"

class Button;
class Image;
class Label;
class LocalizationText;
class ModuleAttendance;
class ModuleChestEvent;
struct CampChangeEvent;

/// The reward box beside the chest event's button: the next reward's picture, popping up while one can be claimed.
class UIChestEventRewardBox final : public Component {
public:
    void SetRewardBox(bool check);
    void CheckGetReward();

private:
    void Bind() override;

    Handle<SceneObject> _contents;
    Handle<Button> _buttonOpen;
    Handle<Image> _imageIcon;
};

/// The chest event's button in the event menu: shown while the event's period is open to the player, with the time to
/// its end and the number of rewards waiting. It goes once the period is over, bought or not.
class UIChestEventButton final : public Component,
                                 public IEventRedDot,
                                 public IEventCreaturePower,
                                 public IEventSideButton {
public:
    static constexpr int DayId = 510811, HourId = 510222, MinuteId = 510223, SecondId = 510224;

    void Initialize() override { Init(); }
    void Init();
    void Release() override;
    void CheckEnableIcon();
    void CheckGetRewardCount();
    void IconActive(bool isActive);
    void SetTimeText(TimeSpan left);

    bool HasRedDot() const override { return _cachedHasRedDot; }
    int RedDotCount() const override { return _cachedRedDotCount; }
    bool IsCreaturePowerInsufficient() const override;

private:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    Routine EventEndCountDown();
    Routine PurchasePhase();
    Routine StoredEndCountDown();
    void StopEventEndRoutines();
    bool IsOverOrBought();

    std::map<int, Handle<SceneObject>> _chestUiDict;
    Handle<UIChestEventRewardBox> _rewardBox;
    Handle<Label> _timeText;
    Handle<SceneObject> _redDot;
    Handle<Label> _redDotText;
    bool _cachedHasRedDot = false;
    int _cachedRedDotCount = 0;
    Handle<Button> _button;
    bool _bound = false;
    bool _listening = false;
    ModuleChestEvent* _chestEventController = nullptr;
    RoutineHandle _eventEndCountDown;
    RoutineHandle _storedEndCountDown;
    RoutineHandle _purchasePhase;
    /// The event-end countdown, or the wait for the package after it, was cut short by a hiding, and goes on when
    /// the button shows again.
    bool _countDownHeld = false;
    bool _purchaseHeld = false;
};

/// Daily attendance's button in the event menu: in the main camp while attendance is open; the popup opens by itself
/// when the next reward becomes claimable.
class UIAttendanceButton final : public Component,
                                 public IEventRedDot,
                                 public IEventCreaturePower,
                                 public IEventSideButton {
public:
    void Initialize() override;
    void Release() override;
    bool HasRedDot() const override { return _cachedHasRedDot; }
    int RedDotCount() const override { return _cachedHasRedDot ? 1 : 0; }
    bool IsCreaturePowerInsufficient() const override;

    void SetIconEnable(bool isEnabled);

private:
    void Bind() override;
    void OnDestroy() override;
    void ArmRewardWatch();
    void RefreshRedDot();
    void OnCampChanged(const CampChangeEvent& event);

    std::map<int, Handle<SceneObject>> _attendanceIcon;
    Handle<Button> _button;
    ModuleAttendance* _moduleAttendance = nullptr;
    SubscriptionBag _lifetime;
    SubscriptionBag _nextRewardSubscription;
    bool _cachedHasRedDot = false;
    bool _setUp = false;
};

/// The way into the event camp: the time to the event's end, or to its start; it opens the event's progress popup, or
/// its notice before the event can be played.
class UIJoinEventButton final : public Component, public IEventSideButton, public IJoinEventButton {
public:
    void Initialize() override { Init(); }
    void Init();
    void Release() override {}
    void CheckInit() override;

private:
    void Bind() override;
    void Update() override;
    void OnClick();
    void SetTitle(int stringId);
    void SetTime(const std::string& text);

    Handle<Button> _btnSelf;
    Handle<Label> _txtTimeTitle;
    Handle<Label> _txtLeftTime;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _eventPrefItem;
    bool _initComplete = false;
    bool _bound = false;
};

/// The fever boost's offer: shown for three minutes while the offer stands and few other buttons crowd its column.
/// Nothing wires it into a column yet; once one does, it behaves so.
class UIFeverButton final : public Component {
public:
    void Init();
    void Release();

private:
    void Bind() override;
    void Check();
    bool IsShown();
    Routine CountDown();
    void OnClick();

    Handle<Label> _timer;
    Handle<Button> _button;
    RoutineHandle _countDown;
    bool _listening = false;
};

/// The weather event's button: shown while the weather's icon is; it opens the weather, or what it needs.
class UIWeatherButton final : public Component {
public:
    void Init();
    void Release();

private:
    void Bind() override;
    void OnClick();

    Handle<Button> _button;
    bool _bound = false;
    SubscriptionBag _subscription;
};
