/*
 * Shows the seasonal gacha's button with a countdown to the event's start or end, and opens the
 * event's popup while it runs. SetIcon reads the module once on Initialize and again on each
 * Refresh, keeps the event table and its type, and from them sets the caption, timer, text and
 * icon. The one-second timer and the click then work from those kept values, so a change of event
 * reaches them through SetIcon. Release ends both the timer and the Refresh listener.
 */
#include "events/temple_gacha/gacha/popups/ButtonGacha.h"

#include "analytics/sources/IGachaBaseData.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/Times.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Timers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/RewardOutOfReach.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "net/NetworkManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(ButtonGacha);

void ButtonGacha::Bind() {
    _button = Require<Button>("btnSelf");
    _button->OnClick.Add(this, &ButtonGacha::OnClickGacha);
    _textTimeLeft = ExpectPart<LocalizationText>(*this, "title");
    _textRemainTime = ExpectPart<Label>(*this, "time/time");
    _gachaEventButton[GachaEventType::Halloween] = ExpectPart(*this, "btnSelf/icons/halloween");
    _gachaEventButton[GachaEventType::NewYear] = ExpectPart(*this, "btnSelf/icons/newYear");
}

// Releasing first keeps a repeated call from adding a second Refresh listener. SetIcon runs at
// once because Refresh only tells of later changes.
void ButtonGacha::Initialize() {
    Release();
    SetIcon();
    if (ModuleGacha* gacha = GachaViews::Module()) gacha->Refresh.Add(this, &ButtonGacha::SetIcon);
}

void ButtonGacha::Release() {
    _remainTimeDisposable.Clear();
    if (ModuleGacha* gacha = GachaViews::Module()) gacha->Refresh.RemoveAll(this);
}

// A missing module counts as insufficient too.
bool ButtonGacha::IsCreaturePowerInsufficient() const {
    const ModuleGacha* gacha = GachaViews::Module();
    return !gacha || !gacha->CheckCondition();
}

void ButtonGacha::SetIcon() {
    const ModuleGacha* gacha = GachaViews::Module();
    _currentGachaData = gacha ? gacha->GetIconData() : nullptr;
    // A table can only have come from a live module, so `gacha` is not null by the time
    // CheckCondition is called.
    if (!_currentGachaData || _currentGachaData->GachaType() == GachaEventType::None || !gacha->CheckCondition()) {
        _gachaType = GachaEventType::None;
        _remainTimeDisposable.Clear();
        SetShown(false);
        return;
    }
    _gachaType = _currentGachaData->GachaType();
    const bool running = gacha->GetActiveState();
    if (_textTimeLeft) _textTimeLeft->SetStringID(running ? RemainEnd : RemainStart);
    SetTimeObservable(running);
    if (running) {
        SetRemainTimeText();
    } else {
        SetRemainStartTimeText();
    }
    SetShown(true);
    ActiveTargetButton();
}

void ButtonGacha::SetShown(bool shown) {
    // Leaving early when nothing changes keeps repeated refreshes from raising the red dot event
    // again.
    if (Object().IsActiveSelf() == shown) return;
    Object().SetActive(shown);
    // The event menu watches which of its buttons show.
    OnRedDotChanged.Emit();
}

void ButtonGacha::SetTimeObservable(bool isStart) {
    // Dropping the old timer first leaves one running. The new one captures `isStart` by value, so
    // it goes on counting to the same end until SetIcon replaces it.
    _remainTimeDisposable.Clear();
    if (!_currentGachaData) return;
    Streams::Interval(1).Subscribe(_remainTimeDisposable, [this, isStart](int) {
        if (isStart) {
            SetRemainTimeText();
        } else {
            SetRemainStartTimeText();
        }
    });
}

// `isStart` means the event has started, so true measures to its end. With a start at 10:00, an
// end at 12:00 and now 09:30, false gives 30 minutes and true gives 2 hours 30.
std::optional<TimeSpan> ButtonGacha::GetRemainTimeUtc(bool isStart) const {
    const ModuleGacha* gacha = GachaViews::Module();
    if (!_currentGachaData || !gacha) return std::nullopt;
    return (isStart ? _currentGachaData->UtcEndTime() : _currentGachaData->UtcStartTime()) - gacha->GetCurrentNowUtc();
}

void ButtonGacha::SetRemainTimeText() {
    if (const std::optional<TimeSpan> left = GetRemainTimeUtc(true); left && _textRemainTime) {
        _textRemainTime->SetText(Utils::GetStringTimeLeft(*left));
    }
}

void ButtonGacha::SetRemainStartTimeText() {
    if (const std::optional<TimeSpan> left = GetRemainTimeUtc(false)) {
        if (_textRemainTime) _textRemainTime->SetText(Utils::GetStringTimeLeft(*left));
        return;
    }
    SRLog::LogErrorFormat("{} No Gacha Start Data", LogHeader);
    // Stopping the timer keeps the error from being logged again every second.
    _remainTimeDisposable.Clear();
}

void ButtonGacha::ActiveTargetButton() {
    for (const auto& [type, icon] : _gachaEventButton) ShowPart(icon, type == _gachaType);
}

void ButtonGacha::OnClickGacha() {
    const ModuleGacha* gacha = GachaViews::Module();
    // The network is checked first, so being offline outranks the "starting soon" toast, which
    // also covers a missing module.
    if (!NetworkManager::Instance().IsNetworkOn()) {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet);
    } else if (gacha && gacha->GetActiveState()) {
        ShowEventPopup();
    } else {
        ToastMessage::Show(ToastMessageType::EventStartingSoon);
    }
}

void ButtonGacha::ShowEventPopup() {
    Handle<AbstractPopup> shown;
    switch (_gachaType) {
        case GachaEventType::NewYear: shown = PopupManager::Instance().Show(E_Resource::PopupGachaNewYear); break;
        case GachaEventType::Halloween: shown = PopupManager::Instance().Show(E_Resource::PopupHalloween); break;
        case GachaEventType::None: return;
    }
    // An empty handle means no popup opened, so the player is told instead of seeing nothing
    // happen.
    if (!shown) ShowRewardOutOfReach("[Button Gacha] The event's rewards");
}
