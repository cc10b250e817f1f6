/*
 * Shows the season of the diamond pass as a scrolling list, with a free and a premium reward in
 * each milestone's cell and a quest panel laid over the cell of the present milestone. The popup
 * takes the season and the player's record from the pass module in `InitSeason`, and the cells
 * read both through the popup. Claims go back to the module, whose news of claims, cleared
 * milestones and quest progress leads to `Refresh` while the popup is shown. The present milestone
 * has to be found again before the list is redrawn, because the cell count and the cells'
 * highlight depend on it. When none is left, an ending cell closes the list.
 */
#include "events/passes/diamond/PopupDiamondPassProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/passes/PassQuestPanels.h"
#include "events/passes/diamond/DiamondPassArt.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/passes/diamond/PopupDiamondPassPurchase.h"
#include "events/passes/diamond/PopupDiamondPassRewardClaimed.h"
#include "save/features/PassUserData.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(DiamondPassRewardSlot);
REGISTER_COMPONENT(DiamondPassRewardGauge);
REGISTER_COMPONENT(DiamondPass_Slot_2);
REGISTER_COMPONENT(DiamondPass_Ending);
REGISTER_COMPONENT(DiamondPassQuestPanel);
REGISTER_COMPONENT(PopupDiamondPassProgress);

namespace {

// `PileOf` answers an index below this number, and the template's piles are numbered from 0,
// unlike the seasons, which `RequireList` numbers from 1.
constexpr int DiamondPiles = 3;
constexpr int TimerBackgrounds = GameConst::DIAMONDPASS_MAXLIST;
// `PopupDiamondPassProgress::Bind` copies this many leading entries out of the timer backgrounds;
// with fewer backgrounds the copy would run past the end of the list.
static_assert(DiamondPassArt::VariantsBeforeReschedule <= TimerBackgrounds);
constexpr int PremiumWaitingText = 510339;
/// Said once the purchase effect has played; the help beside the rows says what the pass gives.
constexpr int PremiumBoughtText = 512038;
// The time of one step. The purchase effect has two steps, one after the other, so its closing
// words come about 1.6 seconds after it starts.
constexpr float EffectSeconds = 0.8f;
constexpr float Season11FrameSeconds = 0.4f;

// Null until the engine is constructed, so each caller checks the result before using it.
ModuleDiamondPassManager* Pass() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_DiamondPassMgr() : nullptr;
}

/// The parts named by `format` with 1 to `count`; a missing one is an error when the template loads.
template <typename Find>
std::vector<Handle<SceneObject>> RequireList(Find find, std::string_view format, int count) {
    // Entry k - 1 of the list holds the part numbered k: "seasons/season{}" puts `season1` at
    // index 0. The pattern is known only at run time, hence `fmt::runtime`.
    std::vector<Handle<SceneObject>> list;
    for (int k = 1; k <= count; ++k) list.push_back(find(fmt::format(fmt::runtime(format), k)));
    return list;
}

// Picks the picture by the size of the reward: 20 diamonds give pile 0, 21 to 30 give pile 1, and
// 31 or more give pile 2. A new step here needs a matching pile in the template and a higher
// `DiamondPiles`.
int PileOf(int diamonds) {
    if (diamonds < 21) return 0;
    if (diamonds < 31) return 1;
    return 2;
}

}  // namespace

// One reward.

void DiamondPassRewardSlot::Bind() {
    _normalBackGround = Require("normalBackGround");
    _premiumBackGround = Require("premiumBackGround");
    _premiumDiamondCount = Require<Label>("premiumBackGround/diamondCount");
    _diamondPiles.clear();
    for (int k = 0; k < DiamondPiles; ++k) _diamondPiles.push_back(Require(fmt::format("premiumBackGround/pile{}", k)));
    _rewardIcon = Require<Image>("rewardIcon");
    _rewardCount = Require<Label>("rewardCount");
    _rewardTitle = Require<Label>("rewardTitle");
    _alreadyClaimed = Require("alreadyClaimed");
    _alreadyDiaClaimed = Require("premiumBackGround/alreadyDiaClaimed");
    _readyToClaim = Require("readyToClaim");
    _claim = Require<Button>("claim");
    _premiumPassNotActivated = Require<Button>("premiumPassNotActivated");
    _grey = Require<FadeGroup>();
    _claim->OnClick.Add(this, &DiamondPassRewardSlot::OnClaim);
    _premiumPassNotActivated->OnClick.Add(this, &DiamondPassRewardSlot::OnPremiumPassNotActivated);
    // The gift button may be absent from a template; the slot then works through its other two
    // buttons alone.
    if (const auto gift = Optional<Button>("gift")) gift->OnClick.Add(this, &DiamondPassRewardSlot::OnTapGift);
}

// Draws one reward from the milestone and the record as they are now. Nothing here follows the
// record by itself, so the slot has to be set again after a claim, a purchase or a cleared
// milestone. Without a milestone or a record the old picture stays.
void DiamondPassRewardSlot::SetSlot(bool isPremium, const std::shared_ptr<DiamondPassMilestoneSpec>& milestone,
                                    const std::shared_ptr<DiamondPassUserData>& record) {
    _bPremium = isPremium;
    _milestone = milestone;
    if (!milestone || !record) return;
    _normalBackGround->SetActive(!isPremium);
    _premiumBackGround->SetActive(isPremium);
    if (isPremium) {
        _premiumDiamondCount->SetText(fmt::format("x{}", milestone->premiumDiamondCount));
        const int pile = PileOf(milestone->premiumDiamondCount);
        for (int k = 0; k < DiamondPiles; ++k) _diamondPiles[k]->SetActive(k == pile);
    }
    const int rewardID = isPremium ? milestone->premiumRewardID : milestone->rewardID;
    const int rewardCount = isPremium ? milestone->premiumRewardCount : milestone->rewardCount;
    IconManager::Instance().SetIconIntoImage(*_rewardIcon, rewardID);
    _rewardCount->SetText(fmt::format("x{}", rewardCount));
    _rewardTitle->SetText(Utils::GetTargetTitle(rewardID, true));

    // `mileStoneIndex` is the milestone being worked on, so only those below it are cleared: at
    // index 5, milestone 4 is cleared and 5 is not.
    const bool cleared = milestone->sid < record->mileStoneIndex;
    const bool premiumOwned = record->hasPremiumPass;
    // A premium claim counts only together with the pass. Without it the reward reads as
    // unclaimed, whatever the record's list holds.
    const bool claimed = isPremium ? record->IsPremiumRewardAlreadyClaimed(milestone->sid) && premiumOwned
                                   : record->IsBasicRewardAlreadyClaimed(milestone->sid);
    // Ownership of the pass is left out on purpose of this test: a cleared premium reward shows
    // its claim button without the pass too, and `OnClaim` then turns the tap into an offer.
    const bool ready = cleared && !claimed;
    _readyToClaim->SetActive(ready);
    _claim->Object().SetActive(ready);
    _alreadyClaimed->SetActive(claimed);
    _alreadyDiaClaimed->SetActive(isPremium && claimed);
    _premiumPassNotActivated->Object().SetActive(isPremium && cleared && !premiumOwned);
    const bool current = milestone->sid == record->mileStoneIndex;
    // The present milestone is never grey. At index 5 the free rewards are grey from 6 on. The
    // premium ones are grey from 6 on with the pass, and without it at 4 and below as well.
    const bool grey = isPremium ? !(cleared && premiumOwned) && !current : !cleared && !current;
    _grey->SetGrey(grey);
}

// The module decides whether the claim holds, and the reward popup opens only on its yes. A
// refused free claim does nothing.
void DiamondPassRewardSlot::OnClaim() {
    ModuleDiamondPassManager* pass = Pass();
    if (!pass || !_milestone) return;
    const bool claimed =
        _bPremium ? pass->ClaimPremiumReward(_milestone->sid) : pass->ClaimBasicReward(_milestone->sid);
    if (claimed) {
        if (const auto popup = PopupManager::Instance().ForceShow<PopupDiamondPassRewardClaimed>(
                E_Resource::DiamondPass_PopupReward)) {
            popup->SetDiamondPassMileStone(*_milestone, _bPremium);
        }
    } else if (_bPremium && !pass->HasPremiumPass()) {
        // A premium reward without the pass is an offer of the pass.
        OnPremiumPassNotActivated();
    }
}

void DiamondPassRewardSlot::OnPremiumPassNotActivated() {
    ModuleDiamondPassManager* pass = Pass();
    if (!pass || !pass->SpecData()) return;
    if (const auto popup =
            PopupManager::Instance().ForceShow<PopupDiamondPassPurchase>(E_Resource::DiamondPass_PopupNotice)) {
        popup->SetData(pass->SpecData(), false);
    }
}

// A cleared reward acts like the button it shows, and one already collected does nothing. A reward
// not yet cleared explains what opens it instead.
void DiamondPassRewardSlot::OnTapGift() {
    ModuleDiamondPassManager* pass = Pass();
    const auto record = pass ? pass->GetDiamondPassUserData() : nullptr;
    if (!record || !_milestone) return;
    const bool needsPremium = _bPremium && !pass->HasPremiumPass();
    if (_milestone->sid < record->mileStoneIndex) {
        if (_claim->Object().IsActive()) {
            // Goes by the button as drawn by `SetSlot`, so a collected reward, whose button is
            // hidden, is not claimed again from here.
            OnClaim();
        } else if (needsPremium) {
            OnPremiumPassNotActivated();
        }
        return;
    }
    // The record holds progress for the present milestone only. At index 5 with a progress of 7, a
    // tap on milestone 5 reports 7 and a tap on milestone 8 reports 0.
    const int progress = _milestone->sid == record->mileStoneIndex ? record->mileStoneProgress : 0;
    // The pointer is good for this call only: the shared pointer it comes from is a temporary that
    // ends with the statement.
    PassQuestPanels::SayWhatUnlocks(pass->TryGetQuestSpec(_milestone->qid).get(), progress, needsPremium);
}

// The gauge.

void DiamondPassRewardGauge::Bind() {
    _mileStoneIndex = Require<Label>("index");
    _filled = Require("filled");
}

void DiamondPassRewardGauge::SetIndex(const DiamondPassMilestoneSpec& milestone) {
    _mileStoneIndex->SetText(std::to_string(milestone.sid));
}

// Follows the same rule as the slots: filled once the record has moved past the milestone, and
// still empty on the present one.
void DiamondPassRewardGauge::RefreshUserStatus(const DiamondPassMilestoneSpec& milestone,
                                               const DiamondPassUserData& record) {
    _filled->SetActive(milestone.sid < record.mileStoneIndex);
}

// A milestone's cell.

void DiamondPass_Slot_2::Bind() {
    _premiumRewardSlot = Require<DiamondPassRewardSlot>("premiumRewardSlot");
    _normalRewardSlot = Require<DiamondPassRewardSlot>("normalRewardSlot");
    _rewardGaugeBar = Require<DiamondPassRewardGauge>("rewardGaugeBar");
    _lastRewardBar = Require("lastRewardBar");
    _questPanelBG = Require("questPanelBG");
}

// Fills the cell and keeps the arguments, so that `RefreshCellView` can repeat the call. Cells are
// reused for other milestones as the list scrolls, so every part that differs between milestones
// must be set here, in both directions.
void DiamondPass_Slot_2::SetData(PopupDiamondPassProgress& parent, std::shared_ptr<DiamondPassMilestoneSpec> milestone,
                                 bool isLast) {
    _parent = parent;
    _data = std::move(milestone);
    _isLast = isLast;
    const auto& record = parent.User();
    if (!_data || !record) return;
    _premiumRewardSlot->SetSlot(true, _data, record);
    _normalRewardSlot->SetSlot(false, _data, record);
    _rewardGaugeBar->SetIndex(*_data);
    _rewardGaugeBar->RefreshUserStatus(*_data, *record);
    _lastRewardBar->SetActive(isLast);
    // Compares the pointers, not the numbers. That works because the popup picks its present
    // milestone out of the same list that feeds the cells.
    _questPanelBG->SetActive(_data == parent.CurrentMileStone());
}

// Draws the same milestone again from the popup's present record. `SetData` takes the milestone by
// value, so passing the cell's own `_data` hands it a copy and the move inside does no harm.
void DiamondPass_Slot_2::RefreshCellView() {
    if (_parent) SetData(*_parent, _data, _isLast);
}

// The ending.

void DiamondPass_Ending::Bind() {
    _goSeasons = RequireList([this](const std::string& name) { return Require(name); }, "seasons/season{}",
                             GameConst::DIAMONDPASS_MAXLIST);
}

void DiamondPass_Ending::SetData(const DiamondPassSpec& spec) {
    DiamondPassArt::ShowSeason(_goSeasons, spec.uid, GameConst::DIAMONDPASS_MAXLIST);
}

// The quest panel.

void DiamondPassQuestPanel::Bind() {
    _containerGauge = Require("gauge");
    _textNowMileStone = Require<Label>("now");
    _textNextMileStone = Require<Label>("next");
    _textQuestDescription = Require<Label>("description");
    _textProgress = Require<Label>("gauge/progress");
    _imgQuestIcon = Require<Image>("questIcon");
    _imageGuageBar = Require<Image>("gauge/fill");
    _goTimer = Require("timer");
    _goNewSeason = Require("newSeason");
    _goEndSeason = Require("endSeason");
    _txtTimer = Require<Label>("timer/time");
    _goSeasons = RequireList([this](const std::string& name) { return Require(name); }, "seasons/season{}",
                             GameConst::DIAMONDPASS_MAXLIST);
}

// With the flag set, `Update` and `SetDiamondPassSeasonStart` do nothing, and the three notices
// are hidden at once. Taking the flag off shows none of them by itself.
void DiamondPassQuestPanel::SetNotUseUpdate(bool notUse) {
    _notUseUpdate = notUse;
    if (!notUse) return;
    _goNewSeason->SetActive(false);
    _goTimer->SetActive(false);
    _goEndSeason->SetActive(false);
}

void DiamondPassQuestPanel::ShowNewSeason() {
    _goNewSeason->SetActive(true);
    _goTimer->SetActive(false);
    _goEndSeason->SetActive(false);
    // Remembers under the season's uid that the notice has been shown, so `SetDiamondSpec` does
    // not raise it again for that season, even after a restart.
    if (_diamondSpec) PlayerPrefsManager::SetInt(DiamondPassArt::NewSeasonKey(_diamondSpec->uid), 1);
}

void DiamondPassQuestPanel::SetDiamondSpec(std::shared_ptr<DiamondPassSpec> spec) {
    _diamondSpec = std::move(spec);
    if (_diamondSpec && PlayerPrefsManager::GetInt(DiamondPassArt::NewSeasonKey(_diamondSpec->uid), 0) == 0) {
        ShowNewSeason();
    }
    RefreshSeasonArt();
}

void DiamondPassQuestPanel::RefreshSeasonArt() {
    if (_diamondSpec) {
        DiamondPassArt::ShowSeason(_goSeasons, _diamondSpec->uid, GameConst::DIAMONDPASS_MAXLIST);
    } else {
        DiamondPassArt::HideAll(_goSeasons);
    }
}

// A null milestone is ignored, so once the last one is cleared the panel keeps its earlier
// content. While a reward is being announced the new milestone is only stored, and `Refresh` draws
// it later.
void DiamondPassQuestPanel::SetDiamondPassMileStone(std::shared_ptr<DiamondPassMilestoneSpec> milestone) {
    if (!milestone) return;
    _mileStoneSpec = std::move(milestone);
    if (_bNotifyingReward) return;
    RefreshMileStone();
    RefreshSeasonArt();
}

void DiamondPassQuestPanel::RefreshMileStone() {
    ModuleDiamondPassManager* pass = Pass();
    if (!_mileStoneSpec || !pass) return;
    _textNowMileStone->SetText(std::to_string(_mileStoneSpec->sid));
    _textNextMileStone->SetText(std::to_string(_mileStoneSpec->sid + 1));
    const auto quest = pass->TryGetQuestSpec(_mileStoneSpec->qid);
    // Without a quest the previous `_questSpec` stays in place, and with it the description and
    // the goal that `RefreshGauge` uses.
    if (!quest) return;
    _questSpec = quest;
    Label* const descriptions[] = {_textQuestDescription.Get()};
    PassQuestPanels::ShowQuest(*quest, *_imgQuestIcon, descriptions);
}

// Needs the quest that `RefreshMileStone` stores, so it has to run after it. The panel's milestone
// and the record's index are both passed, since they differ once the last milestone is cleared and
// the panel still holds it.
void DiamondPassQuestPanel::RefreshGauge() {
    ModuleDiamondPassManager* pass = Pass();
    if (!_mileStoneSpec || !_questSpec || !pass || !pass->GetDiamondPassUserData()) return;
    const DiamondPassUserData& record = *pass->GetDiamondPassUserData();
    Label* const texts[] = {_textProgress.Get()};
    PassQuestPanels::ShowGauge(*_imageGuageBar, texts, _mileStoneSpec->sid, record.mileStoneIndex,
                               record.mileStoneProgress, _questSpec->GoalCount);
}

void DiamondPassQuestPanel::RefreshText() {
    if (_questSpec) _textQuestDescription->SetText(Utils::GetLocalString(_questSpec->StrIdDesc));
}

// Starts the announcement of a reward: the gauge is hidden and new milestones are held back until
// `Refresh` ends it. The two calls belong together, as without the second the panel would stay on
// the old milestone.
void DiamondPassQuestPanel::ClearMileStone() {
    _bNotifyingReward = true;
    _containerGauge->SetActive(false);
}

void DiamondPassQuestPanel::Refresh() {
    _bNotifyingReward = false;
    _containerGauge->SetActive(true);
    RefreshMileStone();
    RefreshGauge();
    RefreshSeasonArt();
}

void DiamondPassQuestPanel::SetDiamondPassSeasonStart() {
    if (!_notUseUpdate) ShowNewSeason();
}

void DiamondPassQuestPanel::UpdateSeasonUI(int season, int index) {
    if (season == DiamondPassArt::AnimatedVariant) DiamondPassArt::ShowFrameOfSeason11(_goSeasons, index);
}

// The end timer comes up only when neither the new season notice nor the timer itself is showing
// and the time left is below `EndingSoonSeconds`. Past the season's end `left` is negative, and
// the last argument turns false.
void DiamondPassQuestPanel::Update() {
    if (_notUseUpdate || !_diamondSpec) return;
    const TimeSpan left = _diamondSpec->CurrentTime.dateEnd - DateTime::UtcNow();
    const bool comesUp =
        !_goNewSeason->IsActive() && !_goTimer->IsActive() && left.TotalSeconds() < PassQuestPanels::EndingSoonSeconds;
    PassQuestPanels::TickEndTimer(*_goTimer, *_goEndSeason, *_txtTimer, left, comesUp, left.TotalSeconds() > 0);
}

// The popup.

void PopupDiamondPassProgress::Bind() {
    BindButton("close", &PopupDiamondPassProgress::Hide);
    _btnActivatePremiumPass = BindButton("activatePremiumPass", &PopupDiamondPassProgress::OpenPurchase);
    _containerPremiumPassActivated = Require("premiumPassActivated");
    _textAbleCntPanel = Require("ableCount");
    _textAbleCnt = Require<Label>("ableCount/text");
    _textTimeLeft = Require<Label>("timeLeft/time");
    _premiumPassPurchase = Require("purchaseEffect");
    _premiumPassActivated = Require("activatedEffect");
    _questPanelObj = Require("questPanel");
    _questPanel = Require<DiamondPassQuestPanel>("questPanel");
    _goSeasons = RequireList([this](const std::string& name) { return Require(name); }, "banner/season{}",
                             GameConst::DIAMONDPASS_MAXLIST);
    _beforeSeasons = RequireList([this](const std::string& name) { return Require(name); }, "bannerBefore/season{}",
                                 DiamondPassArt::VariantsBeforeReschedule);
    _timmerBGSeasons = RequireList([this](const std::string& name) { return Require(name); },
                                   "timeLeft/backgrounds/season{}", TimerBackgrounds);
    // Before the reschedule the backgrounds run beside the eleven banners of then: the twelfth would show with the
    // first.
    _timmerBGBefore.assign(_timmerBGSeasons.begin(),
                           _timmerBGSeasons.begin() + DiamondPassArt::VariantsBeforeReschedule);
    _scrollView = Require<RecyclingList>("list");
    _cellTemplate = Require<DiamondPass_Slot_2>("DiamondPass_Slot_2");
    _endingTemplate = Require<DiamondPass_Ending>("DiamondPass_Ending");
    // The panel stands over its milestone's cell, within the list's window: scrolled part way out, it is cut at the
    // window's edge with its cell rather than hang over the popup's frame.
    _questPanelObj->SetParent(_scrollView->Object(), Keep::World);
    _scrollView->SetSource(this);
    // The panel is not part of a cell, so it has to be placed again at each scroll to stay over
    // its milestone.
    _scrollView->OnScrolled.Add(this, &PopupDiamondPassProgress::UpdateQuestPanel);
}

// The popup shows the time left in a label of its own, written by `Update`, so the panel's own
// clock is switched off.
void PopupDiamondPassProgress::CorvantaAwake() {
    _questPanel->SetNotUseUpdate(true);
}

void PopupDiamondPassProgress::Show() {
    if (!IsHide()) {
        SRLog::LogError("[PopupDiamondPassProgress] 이미 보여지고 있는 팝업");
        // A second call while the popup is open only brings it to the front. Listeners, effects
        // and scroll position stay as they are.
        PopupManager::Instance().SetAsLastSibling(E_Resource::DiamondPass_Main);
        return;
    }
    AbstractPopup::Show();
    ModuleDiamondPassManager* pass = Pass();
    if (pass) {
        // Once per showing; `Hide` takes them off again.
        pass->RemoveRewardClaimedListner(this);
        pass->RemoveMileStoneClearListner(this);
        pass->RemoveQuestProgressListner(this);
        pass->AddRewardClaimedListner({this, &PopupDiamondPassProgress::Refresh});
        pass->AddMileStoneClearListener({this, &PopupDiamondPassProgress::Refresh});
        pass->AddQuestProgressListner({this, &PopupDiamondPassProgress::Refresh});
    }
    // Closing the popup stops the effect midway, which can leave one of its steps visible; both
    // are put away before the next showing.
    _premiumPassPurchase->SetActive(false);
    _premiumPassActivated->SetActive(false);
    // On failure `InitSeason` has already hidden the popup, and `Hide` has taken the listeners off
    // again.
    if (!InitSeason()) return;
    // For a season already bound, `InitSeason` leaves the milestone of the last showing in place.
    // Keeping it here, before `RefreshMainPanel` looks again, shows whether the final milestone
    // was cleared in between. In that case the list gains its ending cell and needs a full reload.
    _prevMileStone = _currentMileStone;
    RefreshMainPanel();
    if (!_prevMileStone || _currentMileStone) {
        _scrollView->RefreshActiveCellViews();
    } else {
        _scrollView->ReloadData();
    }
    StartRoutine(DelayedPositioning());
    StartRoutine(AnimateSeason11());
}

Routine PopupDiamondPassProgress::AnimateSeason11() {
    while (true) {
        co_await Seconds(Season11FrameSeconds);
        UpdateSeasonUI_11();
    }
}

// Binds the popup to the season in force, or hides it and answers false when there is none or its
// record is missing.
bool PopupDiamondPassProgress::InitSeason() {
    ModuleDiamondPassManager* pass = Pass();
    const auto season = pass ? pass->SpecData() : nullptr;
    if (!season || !pass->GetDiamondPassUserData()) {
        SRLog::LogError("현재 진행중인 다이아패스스펙이 없다");
        Hide();
        return false;
    }
    // The same season with the same record object needs no rebuilding, and the list keeps its
    // cells. The record is compared by address, so a replaced record binds everything again even
    // within one season.
    if (_spec && _spec->uid == season->uid && _user == pass->GetDiamondPassUserData()) return true;
    _spec = season;
    _user = pass->GetDiamondPassUserData();
    _dataList.assign(_spec->listMilestones.begin(), _spec->listMilestones.end());
    DiamondPassArt::ShowSeasonOfSchedule(_goSeasons, _beforeSeasons, _spec->uid);
    DiamondPassArt::ShowSeasonOfSchedule(_timmerBGSeasons, _timmerBGBefore, _spec->uid);
    _questPanel->SetDiamondSpec(_spec);
    // Has to come before the reload: the list asks `GetNumberOfCells`, which counts the ending
    // cell by whether a present milestone exists.
    FindCurrentMileStone();
    _scrollView->ReloadData();
    return true;
}

void PopupDiamondPassProgress::Hide() {
    // Closed before its purchase effect has played, the pass has still been bought: the words come at once.
    if (_purchaseEffect.IsRunning()) SayPremiumBought();
    AbstractPopup::Hide();
    // Stopped after the check above, since a stopped effect no longer counts as running and its
    // words would be lost. Stopping it also keeps the routine from saying them a second time.
    _purchaseEffect.Stop();
    if (ModuleDiamondPassManager* pass = Pass()) {
        pass->RemoveRewardClaimedListner(this);
        pass->RemoveMileStoneClearListner(this);
        pass->RemoveQuestProgressListner(this);
    }
}

// Leaves null when no milestone carries the record's index, as after the last one is cleared. The
// rest of the popup reads null as "show the ending".
void PopupDiamondPassProgress::FindCurrentMileStone() {
    _currentMileStone = nullptr;
    if (!_user) return;
    const auto found =
        std::ranges::find_if(_dataList, [this](const auto& m) { return m->sid == _user->mileStoneIndex; });
    if (found != _dataList.end()) _currentMileStone = *found;
}

void PopupDiamondPassProgress::RefreshMainPanel() {
    if (!_user) return;
    const bool premium = _user->hasPremiumPass;
    // The button should be visible exactly when the pass is not owned, so equal values mean that
    // it is in the wrong state. The parts are switched only when they have to change.
    if (_btnActivatePremiumPass->Object().IsActive() == premium) _btnActivatePremiumPass->Object().SetActive(!premium);
    if (_textAbleCntPanel->IsActive() == premium) _textAbleCntPanel->SetActive(!premium);
    if (_containerPremiumPassActivated->IsActive() != premium) _containerPremiumPassActivated->SetActive(premium);
    _textAbleCnt->SetText(fmt::format("{0} {1}", Utils::GetLocalString(PremiumWaitingText), _user->mileStoneIndex));
    // The order counts: the milestone is looked up, then given to the panel, which loads its
    // quest, and only then can the gauge be drawn against that quest's goal.
    FindCurrentMileStone();
    _questPanel->SetDiamondPassMileStone(_currentMileStone);
    _questPanel->RefreshGauge();
    UpdateQuestPanel();
}

void PopupDiamondPassProgress::Refresh() {
    // Taken before `RefreshMainPanel` replaces it. The step from a milestone to none is what tells
    // that the ending has just joined the list.
    _prevMileStone = _currentMileStone;
    RefreshMainPanel();
    if (!Object().IsActive()) return;
    if (!_prevMileStone || _currentMileStone) {
        _scrollView->RefreshActiveCellViews();
        return;
    }
    // The last milestone has just been cleared and the ending joins the list: stay where the player was.
    const int first = _scrollView->StartDataIndex();
    // The distance scrolled into the first visible cell, as a share of a cell: with cells 200
    // high, a cell starting at 1200 and the list at 1300, it is 0.5. Both positions must be read
    // before the reload.
    const float offset =
        _dataList.empty() ? 0 : (_scrollView->ScrollPosition() - _scrollView->ScrollPositionOf(first)) / cellViewSize;
    _scrollView->ReloadData();
    _scrollView->JumpToDataIndex(first, offset);
}

void PopupDiamondPassProgress::Update() {
    if (ModuleDiamondPassManager* pass = Pass()) {
        std::string left = pass->GetStrRemainedTime();
        // Asked each frame, but the label is touched only when the words have changed.
        if (_textTimeLeft->Text() != left) _textTimeLeft->SetText(std::move(left));
    }
}

// Opens the list at the present milestone. The panel is placed again a frame later, to match where
// the list and its cells stand by then.
Routine PopupDiamondPassProgress::DelayedPositioning() {
    PassQuestPanels::OpenAtCurrent(*_scrollView, _dataList, _currentMileStone);
    co_await NextFrame();
    UpdateQuestPanel();
}

void PopupDiamondPassProgress::UpdateQuestPanel() {
    PassQuestPanels::PlaceOverCurrent<DiamondPass_Slot_2>(*_questPanelObj, *_scrollView, _currentMileStone);
}

void PopupDiamondPassProgress::OpenPurchase() {
    ModuleDiamondPassManager* pass = Pass();
    if (const auto popup =
            PopupManager::Instance().ForceShow<PopupDiamondPassPurchase>(E_Resource::DiamondPass_PopupNotice)) {
        popup->SetData(pass ? pass->SpecData() : nullptr, false);
    }
}

// One cell for each milestone, and one more for the ending when no milestone is in progress: 30
// milestones make 30 cells during the season's quests and 31 after the last. A change of
// `_currentMileStone` to or from null therefore calls for `ReloadData`.
int PopupDiamondPassProgress::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<int>(_dataList.size()) + (_currentMileStone ? 0 : 1);
}

// Only the ending has an index equal to the number of milestones, and it has a height of its own.
float PopupDiamondPassProgress::GetCellViewSize(RecyclingList& /*list*/, int dataIndex) {
    return dataIndex < static_cast<int>(_dataList.size()) ? cellViewSize : endingCellViewSize;
}

Handle<ListCell> PopupDiamondPassProgress::GetCellView(RecyclingList& list, int dataIndex) {
    const int count = static_cast<int>(_dataList.size());
    if (dataIndex < count) {
        DiamondPass_Slot_2& cell = list.TakeCell(*_cellTemplate);
        cell.SetData(*this, _dataList[dataIndex], dataIndex == count - 1);
        return cell;
    }
    DiamondPass_Ending& ending = list.TakeCell(*_endingTemplate);
    if (_spec) ending.SetData(*_spec);
    return ending;
}

// The refresh comes first, so that the popup already shows the pass as owned behind the effect. An
// effect still running is stopped, as two of them would scale and hide the same objects.
void PopupDiamondPassProgress::PlayPurchaseEffect() {
    Refresh();
    _purchaseEffect.Stop();
    _purchaseEffect = StartRoutine(PurchaseEffect());
}

Routine PopupDiamondPassProgress::PurchaseEffect() {
    // One step at a time: each is shown at 0.6 of its size, grows to full size with a slight
    // overshoot, and is hidden before the next begins.
    for (SceneObject* step : {&*_premiumPassPurchase, &*_premiumPassActivated}) {
        step->SetActive(true);
        step->SetLocalScale(0.6f);
        co_await Tweens::Scale(*step, 1.0f, EffectSeconds).Ease(Ease::OutBack);
        step->SetActive(false);
    }
    // Words over the effect would hide it, and words shown with it would be gone before the player turned to them.
    SayPremiumBought();
}

void PopupDiamondPassProgress::SayPremiumBought() {
    ToastMessage::ShowAnswerOverTheWindow(Utils::GetLocalString(PremiumBoughtText));
}

// Does nothing unless the season's uid falls on the animated variant, so the routine can run for
// any season. Banner and quest panel get the same frame number and stay in step, and the remainder
// brings the number back to 0 after the last frame.
void PopupDiamondPassProgress::UpdateSeasonUI_11() {
    if (!_spec || _spec->uid % GameConst::DIAMONDPASS_MAXLIST != DiamondPassArt::AnimatedVariant) return;
    DiamondPassArt::ShowFrameOfSeason11(_goSeasons, _seasonUiIndex_11);
    _questPanel->UpdateSeasonUI(DiamondPassArt::AnimatedVariant, _seasonUiIndex_11);
    _seasonUiIndex_11 = (_seasonUiIndex_11 + 1) % DiamondPassArt::FramesOfAnimatedVariant;
}
