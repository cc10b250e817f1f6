#pragma once

#include <map>
#include <optional>

#include "base/time/TimeSpan.h"
#include "engine/scene/Component.h"
#include "engine/streams/Subscription.h"
#include "save/features/MPGachaData.h"
#include "ui/hud/EventButtonContract.h"
#include "ui/hud/EventSideButton.h"

class Button;
class IGachaBaseData;
class Label;
class LocalizationText;

/// The gacha event's button in the event menu: from the icon's day it shows the event's own picture and counts down
/// to the start, then to the end; a tap opens the event's popup while it runs.
class ButtonGacha final : public Component, public IEventRedDot, public IEventCreaturePower, public IEventSideButton {
public:
    static constexpr std::string_view LogHeader = "[Button Gacha]";
    /// Titles over the countdown: before the start, and while the event runs.
    static constexpr int RemainStart = 510221;
    static constexpr int RemainEnd = 510216;

    void Initialize() override;
    void Release() override;
    /// The button itself never carries a badge: the popup's tabs do.
    bool HasRedDot() const override { return false; }
    int RedDotCount() const override { return 0; }
    bool IsCreaturePowerInsufficient() const override;

    GachaEventType ShownType() const { return _gachaType; }

private:
    void Bind() override;

    void SetIcon();
    void SetTimeObservable(bool isStart);
    void SetRemainTimeText();
    void SetRemainStartTimeText();
    std::optional<TimeSpan> GetRemainTimeUtc(bool isStart) const;
    void ActiveTargetButton();
    void ShowEventPopup();
    void OnClickGacha();
    void SetShown(bool shown);

    SubscriptionBag _remainTimeDisposable;
    GachaEventType _gachaType = GachaEventType::None;
    std::map<GachaEventType, Handle<SceneObject>> _gachaEventButton;
    Handle<Button> _button;
    Handle<LocalizationText> _textTimeLeft;
    Handle<Label> _textRemainTime;
    const IGachaBaseData* _currentGachaData = nullptr;
};
