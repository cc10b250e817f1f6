/*
 * Counts down to an event's start while the popup is shown. OnShow starts a one-second timer, and
 * its ticks write the time left to the label. A tick that finds a second or less left stops the
 * timer and hides the popup.
 */
#include "events/temple_gacha/gacha/popups/PopupGachaBaseNotice.h"

#include "board/engine/CampEngine.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Timers.h"
#include "engine/widgets/Label.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"

REGISTER_COMPONENT(PopupGachaBaseNotice);
REGISTER_COMPONENT(PopupGachaNewYearNotice);

void PopupGachaBaseNotice::Bind() {
    _textTimeLeft = ExpectPart<Label>(*this, "timeLeft/time");
}

void PopupGachaBaseNotice::CorvantaAwake() {
    _dayStr = Utils::GetLocalString(DayId);
    _hourStr = Utils::GetLocalString(HourId);
    _minuteStr = Utils::GetLocalString(MinuteId);
}

void PopupGachaBaseNotice::OnShow() {
    AbstractPopup::OnShow();
    // One countdown at a time: a second showing replaces the first.
    _timerDisposable.Clear();
    Streams::Interval(1, FirstTick::AtOnce).Subscribe(_timerDisposable, [this] { Tick(); });
}

void PopupGachaBaseNotice::OnHide() {
    _timerDisposable.Clear();
    AbstractPopup::OnHide();
}

std::optional<TimeSpan> PopupGachaBaseNotice::GetRemainTimeUtc() const {
    if (!_utcStartTime || !CampEngine::IsConstructed()) return std::nullopt;
    return *_utcStartTime - CampEngine::Mod_Gacha().GetCurrentNowUtc();
}

// Without a start time or an engine nothing is written, but the timer runs on, so a later tick
// picks up a start set meanwhile.
void PopupGachaBaseNotice::Tick() {
    const std::optional<TimeSpan> remaining = GetRemainTimeUtc();
    if (!remaining) return;
    if (remaining->TotalSeconds() <= 1) {
        _timerDisposable.Clear();
        Hide();
    }
    if (!_textTimeLeft) return;
    if (remaining->TotalDays() < 1) {
        _textTimeLeft->SetText(Utils::JoinAmounts({Utils::CountWithUnit(remaining->Hours(), _hourStr, true),
                                                   Utils::CountWithUnit(remaining->Minutes(), _minuteStr, true)}));
    } else {
        // Whole days only: the cast drops the rest, so 1 day 23 hours reads as 1 day, and below 24
        // hours the label changes to hours and minutes.
        _textTimeLeft->SetText(Utils::CountWithUnit(static_cast<int>(remaining->TotalDays()), _dayStr));
    }
}
