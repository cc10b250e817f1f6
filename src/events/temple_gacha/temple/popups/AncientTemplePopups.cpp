/*
 * Runs the temple's popups for the coming start, the nearing end and the close, the last with a
 * help button that opens the community page. Both countdowns tick once a second, measure against
 * the module's server clock and hide their popup when time is up. Their timer lives in
 * `_countdown`, which is cleared before each start and on hiding. The first popup needs
 * `SetStartTime` before it can show a time; the end warning reads its end from the running
 * version.
 */
#include "events/temple_gacha/temple/popups/AncientTemplePopups.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "core/services/OutsidePages.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Timers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "events/temple_gacha/temple/popups/PopupAncientTempleNotice.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupAncientTempleNotice);
REGISTER_COMPONENT(PopupAncientTempleEndWarning);
REGISTER_COMPONENT(PopupAncientTempleClose);

namespace {

/// The temple's running version, or null when the board or the version is not there.
const IAncientTempleBaseData* RunningTemple() {
    if (!CampEngine::IsConstructed()) return nullptr;
    // The pointer is borrowed from the module, so use it at once and do not keep it across ticks.
    return CampEngine::Mod_AncientTemple().EventData.get();
}

}  // namespace

void PopupAncientTempleNotice::Bind() {
    _timeLeft = ExpectPart<Label>(*this, "timer/time");
}

// The unit names are fetched once and kept for the tick that runs each second.
void PopupAncientTempleNotice::CorvantaAwake() {
    _day = Utils::GetLocalString(DayId);
    _hour = Utils::GetLocalString(HourId);
    _minute = Utils::GetLocalString(MinuteId);
}

// Draws at once rather than at the next tick. A start that is already due also hides the popup
// here.
void PopupAncientTempleNotice::SetStartTime(DateTime utcStartTime) {
    _utcStartTime = utcStartTime;
    Tick();
}

void PopupAncientTempleNotice::Show() {
    AbstractPopup::Show();
    AppEventManager::Instance().SendAncientTempleShowNotice();
    StartCountdown();
}

void PopupAncientTempleNotice::OnHide() {
    _countdown.Clear();
    AbstractPopup::OnHide();
}

void PopupAncientTempleNotice::StartCountdown() {
    // One countdown at a time, however often the popup is shown.
    _countdown.Clear();
    Streams::Interval(1, FirstTick::AtOnce).Subscribe(_countdown, [this] { Tick(); });
}

// No value means that no start time was set. A start in the past gives a negative span, which
// `Tick` treats as over.
std::optional<TimeSpan> PopupAncientTempleNotice::GetRemainTimeUtc() const {
    if (!_utcStartTime) return std::nullopt;
    return *_utcStartTime - ModuleAncientTemple::GetCurrentNowUtc();
}

void PopupAncientTempleNotice::Tick() {
    const std::optional<TimeSpan> remaining = GetRemainTimeUtc();
    if (!remaining) return;
    if (_timeLeft) _timeLeft->SetText(FormatTimeLeft(*remaining, _day, _hour, _minute));
    // The limit is one second, not zero: with 1.5 seconds left the popup waits for another tick,
    // and with 1 second or less it closes now.
    if (*remaining <= TimeSpan::FromSeconds(1)) {
        _countdown.Clear();
        Hide();
    }
}

// From one day up only whole days are shown, so 1 day and 23 hours reads as 1 day; 23 hours and 59
// minutes shows both amounts.
std::string PopupAncientTempleNotice::FormatTimeLeft(TimeSpan remaining, const std::string& day,
                                                     const std::string& hour, const std::string& minute) {
    if (remaining < TimeSpan::FromDays(1)) {
        return Utils::JoinAmounts({Utils::CountWithUnit(remaining.Hours(), hour, true),
                                   Utils::CountWithUnit(remaining.Minutes(), minute, true)});
    }
    return Utils::CountWithUnit(remaining.Days(), day);
}

void PopupAncientTempleEndWarning::Bind() {
    _hours = Optional<Label>("hours");
    _minutes = Optional<Label>("minutes");
    _seconds = Optional<Label>("seconds");
    // A layout may have either button, both or neither; each one is bound only when it is found.
    if (Optional<Button>("buttonClose")) BindButton("buttonClose", &PopupAncientTempleEndWarning::Hide);
    if (Optional<Button>("buttonOk")) BindButton("buttonOk", &PopupAncientTempleEndWarning::OnClickOk);
}

void PopupAncientTempleEndWarning::Show() {
    AbstractPopup::Show();
    StartTimer();
}

void PopupAncientTempleEndWarning::OnHide() {
    _countdown.Clear();
    AbstractPopup::OnHide();
}

void PopupAncientTempleEndWarning::StartTimer() {
    const IAncientTempleBaseData* temple = RunningTemple();
    if (!temple) return;
    const DateTime end = temple->UtcEndTime();
    _countdown.Clear();
    // The callback holds its own copy of the end time, so a tick does not touch the version, which
    // may be unbound while the popup is open.
    Streams::Interval(1, FirstTick::AtOnce).Subscribe(_countdown, [this, end] {
        const TimeSpan remaining = end - ModuleAncientTemple::GetCurrentNowUtc();
        // Returns before the labels are written, so a zero or negative time is not drawn.
        if (remaining <= TimeSpan()) {
            _countdown.Clear();
            Hide();
            return;
        }
        UpdateTimerText(remaining);
    });
}

// Hours are the total, as there is no label for days: 1 day, 6 hours and 5 minutes gives 30 and 5.
void PopupAncientTempleEndWarning::UpdateTimerText(TimeSpan remaining) {
    if (_hours) _hours->SetText(fmt::format("{}", static_cast<int>(remaining.TotalHours())));
    if (_minutes) _minutes->SetText(fmt::format("{}", remaining.Minutes()));
    if (_seconds) _seconds->SetText(fmt::format("{}", remaining.Seconds()));
}

void PopupAncientTempleEndWarning::OnClickOk() {
    Hide();
    PopupManager::Instance().Show(E_Resource::PopupAncientTemple);
}

void PopupAncientTempleClose::Bind() {
    ExpectButton(*this, "buttonHelp", &PopupAncientTempleClose::OnClickHelp);
}

void PopupAncientTempleClose::OnClickHelp() {
    Hide();
    OutsidePages::OpenCommunity();
}
