#pragma once

#include <string>

#include "base/time/TimeSpan.h"
#include "engine/routines/Routine.h"
#include "ui/popups/AbstractPopup.h"

class Label;

/// The chest event's teaser: a countdown to the start that closes itself once the event runs.
class PopupChestNotice_Base : public AbstractPopup {
public:
    static constexpr int DayKey = 510217;
    static constexpr int HourKey = 510218;
    static constexpr int MinuteKey = 510219;
    static constexpr int SecondKey = 510220;

    void OnShow() override;
    void OnHide() override;
    /// Offline there is no start to count down to.
    void DisableTime();
    /// The two largest units of what is left, as "2d 5h", "3h 12m" or "4m 30s".
    static std::string FormatTimeLeft(TimeSpan left);

private:
    void Bind() override;
    Routine CountDown();

    Handle<SceneObject> _timePanel;
    Handle<Label> _timeText;
    RoutineHandle _countDown;
    bool _isTimeDisabled = false;
};

class PopupChestNotice_Christmas : public PopupChestNotice_Base {};

/// The explanation of the chest event, at its first start and from its popup's help button.
class PopupChestExplanation_Base : public AbstractPopup {
public:
    void Show() override;
    void Hide() override;

protected:
    virtual E_Resource PopupChestEventType() const = 0;
};

class PopupChestExplanation_Christmas : public PopupChestExplanation_Base {
protected:
    E_Resource PopupChestEventType() const override { return E_Resource::Popup_ChestEvent_Christmas; }
};
