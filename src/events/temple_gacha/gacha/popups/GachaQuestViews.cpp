/*
 * Draws the quest tab: a row of days, the chosen day's quests in slots, and a cover with a
 * countdown over a day still to come. GachaBaseQuestPage::SetData is the centre: it settles the
 * day, reads that day's quests from the event table and hands one to each slot. A slot works out
 * its state from the saved progress and claim records, and a claim goes through ModuleGacha before
 * the slot redraws itself. The page follows EarnQuestCount to keep the dots on the day tabs
 * current, and its countdown calls SetData again when the covered day begins.
 */
#include "events/temple_gacha/gacha/popups/GachaQuestViews.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "base/OrderedMap.h"
#include "board/engine/CampEngine.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/SRLog.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Timers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "events/temple_gacha/RewardOutOfReach.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"

REGISTER_COMPONENT(GachaQuestUISlot);
REGISTER_COMPONENT(GachaNewYearQuestUISlot);
REGISTER_COMPONENT(GachaBaseQuestPage);

namespace {

// QuestState values serve as indexes into the numbered parts (background0, iconBox0, claim/state0
// and so on), so they must run from 0 to 2 in the order of those parts.
constexpr int StateCount = 3;
constexpr int TimeLeftId = 510216;
constexpr int DayWordId = 510217;
constexpr int HourWordId = 510218;
constexpr int MinuteWordId = 510219;

// A claim is recorded by day and quest type, so two quests of one type on the same day would share
// one mark. A day without a record counts as unpaid.
bool IsPaid(const MPGachaData::GachaUserData& user, int day, GachaQuestType type) {
    const auto* record = FindValue(user.QuestRewardData, day);
    return record && *record && ValueOr((*record)->EarnedRewardDict, type, false);
}

// Progress is counted by type across the whole event, not by day: a count of 12 meets both a day 1
// quest that needs 5 and a day 2 quest that needs 10.
int Progress(const MPGachaData::GachaUserData& user, GachaQuestType type) {
    return ValueOr(user.QuestData, type, 0);
}

}  // namespace

GachaQuestUISlot::GachaQuestUISlot()
    : QuestStringIdDict{{GachaQuestType::Gacha, 510653},         {GachaQuestType::EggMerge, 510654},
                        {GachaQuestType::Merge5, 510655},        {GachaQuestType::StatueRestore, 510656},
                        {GachaQuestType::QuestComplete, 510657}, {GachaQuestType::Login, 510658}},
      QuestIconIdDict{{GachaQuestType::Gacha, 1180},         {GachaQuestType::EggMerge, 1028},
                      {GachaQuestType::Merge5, 1002},        {GachaQuestType::StatueRestore, 1104},
                      {GachaQuestType::QuestComplete, 1181}, {GachaQuestType::Login, 1182}} {}

// The base constructor has filled both tables by now, so just the entries that differ are replaced
// and the other types keep the shared text and icon.
GachaNewYearQuestUISlot::GachaNewYearQuestUISlot() {
    QuestStringIdDict[GachaQuestType::Gacha] = 510690;
    QuestIconIdDict[GachaQuestType::Gacha] = 1183;
    QuestIconIdDict[GachaQuestType::QuestComplete] = 1184;
}

void GachaQuestUISlot::Bind() {
    _imageIcon = ExpectPart<Image>(*this, "icon");
    for (const GachaQuestType type : EnumValues<GachaQuestType>()) {
        // A picture for a type is optional, so the table holds the types that have one.
        if (const auto shown = Optional<SceneObject>(fmt::format("types/{}", EnumName(type)))) _iconDict[type] = shown;
    }
    for (int state = 0; state < StateCount; ++state) {
        // An entry is added even when its part is not found, which keeps each list at StateCount
        // entries and the state a valid index.
        _backgroundArr.push_back(ExpectPart(*this, fmt::format("background{}", state)));
        _iconBoxArr.push_back(ExpectPart(*this, fmt::format("iconBox{}", state)));
        _buttonClaimArr.push_back(ExpectPart(*this, fmt::format("claim/state{}", state)));
    }
    _textQuest = ExpectPart<Label>(*this, "text");
    _questGauge = ExpectPart<Slider>(*this, "gauge");
    _textQuestGauge = ExpectPart<Label>(*this, "gauge/label");
    _textAmount = ExpectPart<Label>(*this, "amount/count");
    _claimButton = ExpectPart<Button>(*this, "claim");
    _claimArrow = ExpectPart(*this, "arrow");
    if (_claimButton) _claimButton->OnClick.Add(this, &GachaQuestUISlot::OnClickClaim);
}

void GachaQuestUISlot::OnDisable() {
    // Just the bounce ends here. The guide flag stays set, so the next SetData for a day 1 quest
    // starts the arrow again.
    _sequenceArrow.Kill();
}

void GachaQuestUISlot::SetData(const std::optional<GachaQuestData>& data) {
    _questData = data;
    if (!_questData) {
        Log::Info("[Gacha Quest UI Slot] Quest Data is null");
        return;
    }
    // The state comes first because the claim button is chosen from it.
    SetState();
    SetQuestIcon();
    SetQuestText();
    SetQuestGauge();
    SetQuestReward();
    // The guide belongs to day 1. On another day the slot hides the arrow but keeps the flag and
    // the callback, so the arrow returns with day 1.
    if (_questData->Day != 1) {
        ShowPart(_claimArrow, false);
    } else if (_isEnableTutorialArrow) {
        SetClaimArrow(_onClaimed);
    }
}

GachaQuestUISlot::QuestState GachaQuestUISlot::GetCurrentState() const {
    const ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    // With no user or no quest the slot falls back to Progress, the state in which a tap claims
    // nothing.
    if (!user || !_questData || Progress(*user, _questData->QuestType) < _questData->QuestRequired) {
        return QuestState::Progress;
    }
    return IsPaid(*user, _questData->Day, _questData->QuestType) ? QuestState::Complete : QuestState::CanEarn;
}

void GachaQuestUISlot::SetState() {
    _questState = GetCurrentState();
    const int shown = static_cast<int>(_questState);
    for (int i = 0; i < StateCount; ++i) {
        ShowPart(_backgroundArr[i], i == shown);
        ShowPart(_iconBoxArr[i], i == shown);
    }
    SetRewardButton();
}

void GachaQuestUISlot::SetRewardButton() {
    const ModuleGacha* gacha = GachaViews::Module();
    // A day still to come shows only the plain button.
    const bool ahead = gacha && _questData && _questData->Day > gacha->GetCurrentDay();
    const int shown = ahead ? 0 : static_cast<int>(_questState);
    for (int i = 0; i < StateCount; ++i) ShowPart(_buttonClaimArr[i], i == shown);
    // The notice is raised when a reward is waiting and there is no button to take it with; in the
    // other states nothing is lost.
    if (!_claimButton && !ahead && _questState == QuestState::CanEarn) {
        ShowRewardOutOfReach("[Gacha Quest UI Slot] A quest's reward");
    }
}

void GachaQuestUISlot::SetQuestIcon() {
    for (const auto& [type, shown] : _iconDict) shown->SetActive(type == QuestType());
    // The sprite comes from the camp engine's asset manager, so without a constructed engine the
    // icon keeps the picture it has.
    if (const int* id = FindValue(QuestIconIdDict, QuestType()); id && _imageIcon && CampEngine::IsConstructed()) {
        _imageIcon->SetSprite(CampEngine::Mod_BindedAssetMgr().GetQuestImage(*id));
    }
}

// This form relies on the sprite alone and leaves the pictures under "types" untouched.
void GachaNewYearQuestUISlot::SetQuestIcon() {
    if (const int* id = FindValue(QuestIconIdDict, QuestType()); id && _imageIcon && CampEngine::IsConstructed()) {
        _imageIcon->SetSprite(CampEngine::Mod_BindedAssetMgr().GetQuestImage(*id));
    }
}

void GachaQuestUISlot::SetQuestText() {
    if (!_questData || !_textQuest) return;
    const int* id = FindValue(QuestStringIdDict, QuestType());
    if (!id) {
        Log::Info("[Gacha Quest UI Slot] Quest String ID is null : {}", EnumName(QuestType()));
        return;
    }
    // The localized text is the format string and receives the required amount.
    _textQuest->SetText(fmt::format(fmt::runtime(Utils::GetLocalString(*id)), _questData->QuestRequired));
}

void GachaNewYearQuestUISlot::SetQuestText() {
    if (!_questData || !_textQuest) return;
    if (const int* id = FindValue(QuestStringIdDict, QuestType())) {
        _textQuest->SetText(fmt::format(fmt::runtime(Utils::GetLocalString(*id)), _questData->QuestRequired));
    }
}

void GachaQuestUISlot::SetQuestGauge() {
    if (!_questData) return;
    const ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    const int required = _questData->QuestRequired;
    // Progress beyond the goal is capped: 12 of 10 shows as 10/10 with a full gauge, while 3 of 10
    // gives 3/10 and 0.3. A requirement of 0 leaves the gauge empty rather than dividing by zero.
    const int shown = std::min(user ? Progress(*user, _questData->QuestType) : 0, required);
    if (_textQuestGauge) _textQuestGauge->SetText(fmt::format("{}/{}", shown, required));
    if (_questGauge) {
        _questGauge->SetValue(required > 0 ? std::clamp(static_cast<float>(shown) / required, 0.0f, 1.0f) : 0.0f);
    }
}

void GachaQuestUISlot::SetQuestReward() {
    if (!_questData || !_textAmount) return;
    _textAmount->SetText(fmt::format("{}", _questData->QuestReward));
}

void GachaQuestUISlot::SetClaimArrow(Callback<> onClaimed) {
    // The callback is stored before the arrow is looked at, so claiming still carries the guide on
    // when the slot has no arrow part.
    _onClaimed = std::move(onClaimed);
    _isEnableTutorialArrow = true;
    _sequenceArrow.Kill();
    if (!_claimArrow) return;
    _claimArrow->SetActive(true);
    _sequenceArrow = GachaViews::BounceArrow(*_claimArrow);
}

// The callback is left in place on purpose: ClaimReward runs it after this call.
void GachaQuestUISlot::DisableClaimArrow() {
    _sequenceArrow.Kill();
    ShowPart(_claimArrow, false);
    _isEnableTutorialArrow = false;
}

void GachaQuestUISlot::OnClickClaim() {
    Log::Info("[Gacha Quest UI Slot] On Click Claim");
    if (_questState != QuestState::CanEarn) {
        Log::Info("[Gacha Quest UI Slot] Not Can Claim State : {}", static_cast<int>(_questState));
        return;
    }
    const ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    // _questState dates from the last redraw, so the claim record itself is checked again before
    // anything is paid.
    if (!user || !_questData || IsPaid(*user, _questData->Day, _questData->QuestType)) return;
    ClaimReward();
}

void GachaQuestUISlot::ClaimReward() {
    // The module marks, pays and recounts; the slot only redraws.
    ModuleGacha* gacha = GachaViews::Module();
    // If the module refuses the claim, the slot and the guide stay as they are.
    if (!gacha || !_questData || !gacha->ClaimQuest(_questData->Day, _questData->QuestType)) return;
    SetData(_questData);
    // This must follow SetData, which starts the arrow again on day 1 as long as the guide flag is
    // set.
    DisableClaimArrow();
    // The callback is taken out before it runs, so one claim uses it up and later claims call an
    // empty one.
    std::exchange(_onClaimed, {})();
}

void GachaBaseQuestPage::Bind() {
    _scrollRect = ExpectPart<ScrollView>(*this, "quests/scroll");
    _questDayTab = ExpectPart(*this, "days");
    _blockedDay = ExpectPart(*this, "blocked");
    _textRemainTime = ExpectPart<Label>(*this, "blocked/time");
    // Days are numbered from 1 and end at the first number without a button. The lists filled here
    // run in step, with day N at index N - 1 in each of them.
    for (int day = 1;; ++day) {
        const Handle<Button> button = Optional<Button>(fmt::format("days/day{}", day));
        if (!button) break;
        _buttonDayArr.push_back(button);
        _dayRedDotArr.push_back(ExpectPart(*this, fmt::format("days/day{}/redDot", day)));
        _dayTextArr.push_back(ExpectPart<Label>(*this, fmt::format("days/day{}/label", day)));
        _disableDayTextArr.push_back(ExpectPart<Label>(*this, fmt::format("days/day{}/labelBegun", day)));
        _daySelectArr.push_back(ExpectPart(*this, fmt::format("days/day{}/select", day)));
        button->OnClick.Add(this, [this, day] {
            SetSelectDay(day - 1);
            SetData(day, true);
        });
    }
    _gachaQuestUISlotArr = Object().GetComponentsInChildren<GachaQuestUISlot>(Search::All);
}

void GachaBaseQuestPage::OnDisable() {
    // The dots need no updates while the page is off; SetData checks them and subscribes again
    // when it comes back.
    _questCountDisposable.Clear();
}

void GachaBaseQuestPage::SetData(int day, bool isSetDay) {
    ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    if (isSetDay) {
        // A day of -1 means the player's last choice, or today if none was made yet. Any other day
        // becomes the new choice. With isSetDay false, `day` is merely logged and the page redraws
        // _currentDay.
        if (day == -1) {
            if (_userSelectDay == -1) _userSelectDay = gacha->GetCurrentDay();
            _currentDay = _userSelectDay;
        } else {
            _currentDay = _userSelectDay = day;
        }
    }
    Log::Info("Set Data : {}", day);

    ShowPart(_questDayTab, true);
    CheckBlockedDay();
    if (_scrollRect) _scrollRect->SetNormalizedPosition(0);
    SetSelectDay(_currentDay - 1);
    SetDayTabText();

    // The event data is stored before the dots are checked, since CheckDayTabRedDot reads it from
    // the member.
    _currentGachaData = gacha->GetCurrentData();
    CheckDayTabRedDot();
    const auto* quests = _currentGachaData ? FindValue(_currentGachaData->QuestData(), _currentDay) : nullptr;
    if (!quests) {
        SRLog::LogError(fmt::format(fmt::runtime(NoQuestDataLine()), _currentDay));
        return;
    }
    for (size_t i = 0; i < _gachaQuestUISlotArr.size(); ++i) {
        _gachaQuestUISlotArr[i]->SetData(i < quests->size() ? std::optional((*quests)[i]) : std::nullopt);
        // A day with fewer quests than slots leaves the rest empty rather than showing another day's.
        _gachaQuestUISlotArr[i]->Object().SetActive(i < quests->size());
    }
    Object().SetActive(true);

    // One subscription, however often the page is drawn.
    _questCountDisposable.Clear();
    gacha->EarnQuestCount.Subscribe(_questCountDisposable, [this](int) { CheckDayTabRedDot(); });
}

void GachaBaseQuestPage::CheckBlockedDay() {
    const ModuleGacha* gacha = GachaViews::Module();
    const bool ahead = gacha && _currentDay > gacha->GetCurrentDay();
    ShowPart(_blockedDay, ahead);
    // Each change of day ends the countdown of the day before, so at most one is running and none
    // runs for an open day.
    _remainTimeDisposable.Clear();
    if (ahead)
        Streams::Interval(1, FirstTick::AtOnce).Subscribe(_remainTimeDisposable, [this](int) { TickRemainTime(); });
}

void GachaBaseQuestPage::TickRemainTime() {
    const ModuleGacha* gacha = GachaViews::Module();
    const IGachaBaseData* table = gacha ? gacha->GetCurrentData() : nullptr;
    if (!table) return;
    // The span reaches one day past the opening, hence Days() - 1 in the text. For day 3 at 18
    // hours after the start it is 2 days 6 hours, shown as 1 day 6 hours, which is the time left
    // until two full days have passed.
    const TimeSpan span = table->UtcStartTime().AddDays(_currentDay) - gacha->GetCurrentNowUtc();
    // The chosen day has begun while it was shown: it opens in place of its cover.
    if (_currentDay <= gacha->GetCurrentDay()) {
        _remainTimeDisposable.Clear();
        // Passing false leaves the player's chosen day alone; this is a redraw of the same day,
        // and it takes the cover off.
        SetData(_currentDay, false);
        return;
    }
    if (!_textRemainTime) return;
    const auto amount = [](int count, int id) { return Utils::CountWithUnit(count, Utils::GetLocalString(id), true); };
    _textRemainTime->SetText(
        fmt::format("{} {}", Utils::GetLocalString(TimeLeftId),
                    Utils::JoinAmounts({amount(span.Days() - 1, DayWordId), amount(span.Hours(), HourWordId),
                                        amount(span.Minutes(), MinuteWordId)})));
}

// The index counts from 0 while days count from 1, so callers pass day - 1.
void GachaBaseQuestPage::SetSelectDay(int index) {
    for (size_t i = 0; i < _daySelectArr.size(); ++i) ShowPart(_daySelectArr[i], static_cast<int>(i) == index);
}

void GachaBaseQuestPage::SetDayTabText() {
    const ModuleGacha* gacha = GachaViews::Module();
    const int today = gacha ? gacha->GetCurrentDay() : 0;
    const std::string format = Utils::GetLocalString(DayTabStringId);
    for (size_t i = 0; i < _dayTextArr.size(); ++i) {
        const std::string text = fmt::format(fmt::runtime(format), i + 1);
        if (const Handle<Label>& label = _dayTextArr[i]) {
            label->SetText(text);
            // Each tab has two labels, of which one shows. With today = 2, indexes 0 and 1 (days 1
            // and 2) use the label for begun days and index 2 onwards uses the other. Without a
            // module today is 0 and each day counts as still to come.
            label->Object().SetActive(static_cast<int>(i) >= today);
        }
        if (const Handle<Label>& label = _disableDayTextArr[i]) {
            label->SetText(text);
            label->Object().SetActive(static_cast<int>(i) < today);
        }
    }
}

void GachaBaseQuestPage::CheckDayTabRedDot() {
    const ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    if (!user || !_currentGachaData) return;
    const int today = gacha->GetCurrentDay();
    for (const auto& [day, quests] : _currentGachaData->QuestData()) {
        // Stopping at the first future day relies on the table being in ascending order of day.
        // Progress is shared between days, so a later quest may already be met, but its dot must
        // wait for its day.
        if (day > today) break;
        const bool waiting = std::ranges::any_of(quests, [&](const GachaQuestData& quest) {
            return Progress(*user, quest.QuestType) >= quest.QuestRequired && !IsPaid(*user, day, quest.QuestType);
        });
        // The table may hold more days than there are tabs, and those extra days have no dot to
        // set.
        if (day - 1 < static_cast<int>(_dayRedDotArr.size())) ShowPart(_dayRedDotArr[day - 1], waiting);
    }
}

void GachaBaseQuestPage::SetTutorialProgress(Callback<> onClaimed) {
    // The day is set directly and SetData is called with false, so the guide's visit to day 1 does
    // not replace the player's own choice.
    _currentDay = 1;
    SetData(1, false);
    for (const Handle<GachaQuestUISlot>& slot : _gachaQuestUISlotArr) {
        // The slots must hold day 1's quests before this search, as a slot's type comes from its
        // data. The search stops at the first login quest because the callback is moved into that
        // slot and cannot be given twice.
        if (slot->QuestType() == GachaQuestType::Login) {
            slot->SetClaimArrow(std::move(onClaimed));
            break;
        }
    }
}

void GachaBaseQuestPage::HidePage() {
    Object().SetActive(false);
    ShowPart(_questDayTab, false);
    // The countdown is ended here because OnDisable drops just the subscription for the dots.
    _remainTimeDisposable.Clear();
}
