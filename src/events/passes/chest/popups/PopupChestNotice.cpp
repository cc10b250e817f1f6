/*
 * Runs the countdown popup shown before the chest event and the explanation popup that leads into
 * the event's own popup. Showing the countdown starts a routine that rewrites the label once a
 * second and hides the popup when the start arrives; hiding stops that routine. The explanation
 * plays its sound while open, and closing it passes the player on to the popup named by the
 * subclass.
 */
#include "events/passes/chest/popups/PopupChestNotice.h"

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupChestNotice_Christmas);
REGISTER_COMPONENT(PopupChestExplanation_Christmas);

void PopupChestNotice_Base::Bind() {
    _timePanel = Require("timePanel");
    _timeText = Require<Label>("timePanel/time");
}

void PopupChestNotice_Base::OnShow() {
    AbstractPopup::OnShow();
    // The old handle is stopped before it is replaced; otherwise an earlier routine could go on
    // writing the same label.
    _countDown.Stop();
    _timePanel->SetActive(!_isTimeDisabled);
    if (!_isTimeDisabled) _countDown = StartRoutine(CountDown());
}

void PopupChestNotice_Base::OnHide() {
    _countDown.Stop();
    // The switch-off holds for one showing only, so the next one counts down again unless
    // DisableTime is called anew.
    _isTimeDisabled = false;
    AbstractPopup::OnHide();
}

void PopupChestNotice_Base::DisableTime() {
    // Also for a showing that waits in the queue: it opens without the countdown.
    _isTimeDisabled = true;
    _timePanel->SetActive(false);
    _countDown.Stop();
}

// The totals choose the pair of units and the parts fill it: 1 day 2 hours 30 minutes has
// TotalDays of at least 1, so it gives 1 day and 2 hours, and the minutes are dropped.
std::string PopupChestNotice_Base::FormatTimeLeft(TimeSpan left) {
    const auto amount = [](int count, int key) {
        return Utils::CountWithUnit(count, Utils::GetLocalString(key), true);
    };
    if (left.TotalDays() >= 1) return Utils::JoinAmounts({amount(left.Days(), DayKey), amount(left.Hours(), HourKey)});
    if (left.TotalHours() >= 1) {
        return Utils::JoinAmounts({amount(left.Hours(), HourKey), amount(left.Minutes(), MinuteKey)});
    }
    return Utils::JoinAmounts({amount(left.Minutes(), MinuteKey), amount(left.Seconds(), SecondKey)});
}

Routine PopupChestNotice_Base::CountDown() {
    // Without an engine the routine ends before Hide, so the popup stays open until something else
    // closes it.
    if (!CampEngine::IsConstructed()) co_return;
    const DateTime start = CampEngine::ModChestEvent().GetStartTimeToUtc();
    while (true) {
        const TimeSpan left = start - DateTime::UtcNow();
        if (left <= TimeSpan()) break;
        _timeText->SetText(FormatTimeLeft(left));
        co_await Seconds(1);
        // Tested again after the wait, because the engine may have gone or the event may have
        // begun during that second.
        if (!CampEngine::IsConstructed() || CampEngine::ModChestEvent().IsActive()) break;
    }
    // A start that has already passed leaves the loop at once; the extra frame keeps Hide from
    // running inside OnShow.
    co_await NextFrame();
    Hide();
}

void PopupChestExplanation_Base::Show() {
    AbstractPopup::Show();
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_easter_tutorial_sound);
}

void PopupChestExplanation_Base::Hide() {
    AbstractPopup::Hide();
    // Stopped before the tap sound below is played, so that the stop cannot cut that one off.
    Global::SoundMgr().Sfx().Stop();
    auto& popups = PopupManager::Instance();
    // Opened from the event popup's help button, the explanation lies over a popup that still
    // shows, so only the tap sounds; otherwise the event popup is opened and reported.
    if (popups.IsShow(PopupChestEventType())) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
        return;
    }
    popups.Show(PopupChestEventType(), 0);
    if (CampEngine::IsConstructed()) CampEngine::ModChestEvent().SendEventPopupOpenAppEvent("Popup");
}
