/*
 * Keeps the state that the gacha popups share: the running event, its countdown, the tab badges
 * and the guide arrow. A popup finds its parts with BindShared and subscribes with ListenShared,
 * then at each opening calls TakeRunningEvent before the timer or the step label, since both read
 * the event data it stores. The timer redraws the time left once a second and closes the popup at
 * the end of the event. Hide undoes what an opening started and hands the music back to the lobby.
 */
#include "events/temple_gacha/gacha/popups/GachaEventPopup.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "base/EnumNames.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Timers.h"
#include "engine/widgets/Label.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "ui/lobby/LobbyCamps.h"

void GachaEventPopup::BindShared() {
    _textTimeLeft = ExpectPart<Label>(*this, "timeLeft/time");
    _textCurrentStep = ExpectPart<Label>(*this, "currentStep");
    _tabArrow = ExpectPart(*this, "tabArrow");
    _gachaRedDot = ExpectPart(*this, "tabs/tabGacha/redDot");
    _questRedDot = ExpectPart(*this, "tabs/tabQuest/redDot");
    _questRedDotCount = ExpectPart<Label>(*this, "tabs/tabQuest/redDot/count");
}

void GachaEventPopup::ListenShared() {
    // The unit words are loaded at once as well as on a change of language, because the timer
    // writes them from the cached strings.
    OnChangedLanguage();
    EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this, &GachaEventPopup::OnChangedLanguage);
    if (ModuleGacha* gacha = GachaViews::Module()) {
        gacha->EarnQuestCount.Subscribe(this, [this](int count) {
            ShowPart(_questRedDot, count >= 1);
            // At a count of 0 the badge is hidden, so its old number can stay.
            if (count >= 1 && _questRedDotCount) _questRedDotCount->SetText(fmt::format("{}", count));
        });
        gacha->GachaAvailable.Subscribe(this, [this](bool available) { ShowPart(_gachaRedDot, available); });
    }
}

void GachaEventPopup::OnChangedLanguage() {
    _dayStr = Utils::GetLocalString(DayId);
    _hourStr = Utils::GetLocalString(HourId);
    _minuteStr = Utils::GetLocalString(MinuteId);
}

ModuleGacha* GachaEventPopup::TakeRunningEvent() {
    ModuleGacha* gacha = GachaViews::Module();
    _currentGachaData = gacha ? gacha->GetCurrentData() : nullptr;
    if (!_currentGachaData || _currentGachaData->GachaType() == GachaEventType::None) {
        SRLog::LogErrorFormat("{} No Gacha Data", LogName());
        // The popup closes itself here, so a caller that gets null must stop its own opening work.
        Hide();
        return nullptr;
    }
    return gacha;
}

std::shared_ptr<MPGachaData::GachaUserData> GachaEventPopup::User() const {
    const ModuleGacha* gacha = GachaViews::Module();
    return gacha ? gacha->GetUserData() : nullptr;
}

void GachaEventPopup::ShowTutorialOnce(const std::function<void()>& show) {
    const auto user = User();
    if (!user || user->IsShownTutorial) return;
    // The mark is set before `show` runs, so an opening that happens during the explanation does
    // not start it again. Without user data nothing is marked, and the explanation waits for a
    // later opening.
    user->IsShownTutorial = true;
    show();
    AppEventManager::Instance().SendGachaEventOpen();
}

void GachaEventPopup::Hide() {
    // The timer and the arrow stop before the popup goes, so no tick reaches a closed popup. The
    // lobby may not exist, in which case the music just stops.
    _timeDisposable.Clear();
    _tabArrowSequence.Kill();
    Global::SoundMgr().StopBGM();
    if (LobbyCamps* camps = ServiceSlot<LobbyCamps>::Get()) camps->ChangeBGM();
    AbstractPopup::Hide();
}

std::optional<TimeSpan> GachaEventPopup::GetRemainTimeUtc(bool isStart) const {
    const ModuleGacha* gacha = GachaViews::Module();
    if (!_currentGachaData || !gacha) return std::nullopt;
    // Despite its name, isStart = true measures to the end. With a start at 9:00, an end at 12:00
    // and the time now 11:00, true gives one hour and false gives minus two hours, since a start
    // in the past comes out negative.
    return (isStart ? _currentGachaData->UtcEndTime() : _currentGachaData->UtcStartTime()) - gacha->GetCurrentNowUtc();
}

void GachaEventPopup::SetTimer() {
    // Opening again must replace the old timer, or each opening would add another tick a second.
    _timeDisposable.Clear();
    Streams::Interval(1, FirstTick::AtOnce).Subscribe(_timeDisposable, [this](int) { TickTimer(); });
}

void GachaEventPopup::TickTimer() {
    const std::optional<TimeSpan> remaining = GetRemainTimeUtc(true);
    if (!remaining) {
        SRLog::LogErrorFormat("{} No Gacha Start Data", LogName());
        return;
    }
    if (_textTimeLeft) {
        // From a whole day upwards just the days are shown, below that the hours and minutes: 1
        // day 5 hours reads as 1 day, 23 hours 40 minutes reads in full.
        _textTimeLeft->SetText(remaining->Days() < 1
                                   ? Utils::JoinAmounts({Utils::CountWithUnit(remaining->Hours(), _hourStr, true),
                                                         Utils::CountWithUnit(remaining->Minutes(), _minuteStr, true)})
                                   : Utils::CountWithUnit(remaining->Days(), _dayStr));
    }
    // The last second already counts as over, as the next tick would come at or after the end.
    if (*remaining <= TimeSpan::FromSeconds(1)) {
        SRLog::LogErrorFormat("{} Expired Gacha event : {}", LogName(), EnumName(_currentGachaData->GachaType()));
        _timeDisposable.Clear();
        Hide();
    }
}

void GachaEventPopup::SetStepLabel() {
    const auto user = User();
    if (!user || !_currentGachaData || !_textCurrentStep) return;
    // The localized text is itself the format string, hence the runtime format. A step past the
    // last is shown as the last: step 6 with a MaxStep of 5 reads 5.
    _textCurrentStep->SetText(fmt::format(fmt::runtime(Utils::GetLocalString(CurrentStepTextId())),
                                          std::min(user->GachaCurrentStep, _currentGachaData->MaxStep())));
}

void GachaEventPopup::ShowTabArrow() {
    // The flag is set even when the arrow part is absent, so it tells that the guide is on, not
    // that an arrow is visible.
    _isTutorialArrowEnable = true;
    if (!_tabArrow) return;
    _tabArrow->SetActive(true);
    _tabArrowSequence.Kill();
    _tabArrowSequence = GachaViews::BounceArrow(*_tabArrow);
}

void GachaEventPopup::DisableTutorialArrow() {
    // The draw tab can call this at every opening; after the first call the flag is down and
    // nothing more happens.
    if (!std::exchange(_isTutorialArrowEnable, false)) return;
    _tabArrowSequence.Kill();
    ShowPart(_tabArrow, false);
}
