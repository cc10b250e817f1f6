#pragma once

#include <string>

#include "base/time/DateTime.h"
#include "engine/streams/Subscription.h"
#include "ui/hud/TimedOfferHudButton.h"

class Button;
class Label;
struct CampChangeEvent;

/// The starter pack's button, shown while the pack is on offer and the main camp is on the board. Online it counts
/// down to the pack's end by the device's clock, and ends the pack when the time is up.
///
/// Parts: `btnSelf`, `time` with its label `time/time`.
class UIStarterPackButton final : public TimedOfferHudButton {
public:
    static constexpr int DayId = 510217;
    static constexpr int HourId = 510222;
    static constexpr int MinuteId = 510223;
    static constexpr int SecondId = 510224;

    void Initialize() override;
    void Release() override;
    /// Days and hours from a day up, hours and minutes from an hour up, else minutes and seconds.
    static std::string FormatTimeLeft(TimeSpan left);

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    void SetObservable();
    void SetIconEnable(bool isEnable);
    void SetTimeObservable();
    void OnCampChanged(const CampChangeEvent& event);
    void SetTimeText(TimeSpan left);
    void OnClickBtnStarterPack();

    Handle<SceneObject> _timeObject;
    Handle<Label> _textTime;
    Handle<Button> _iconButton;
    DateTime _targetTime;
    SubscriptionBag _timeDisposable;
    Subscription _networkDisposable;
    bool _isMain = false;
    bool _isObserving = false;
};

/// The Black Friday sale's button, shown while the sale is on, with a countdown to its end by the UTC clock.
///
/// Parts: `btnSelf`, `time/time`.
class UIBlackFriDayButton final : public TimedOfferHudButton {
public:
    void Initialize() override;
    void Release() override;

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    void OnEnableChanged(bool isEnable);
    void SetTimeTextObservable();
    void SetTimeText(TimeSpan left);
    void OnClick();

    Handle<Button> _button;
    Handle<Label> _textTime;
    bool _isSubscribed = false;
    SubscriptionBag _timeDisposable;
};
