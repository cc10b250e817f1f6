/*
 * Draws the weekly pass: a scrolling list of milestones with their rewards, a quest panel laid
 * over the current one, the premium offer and the popup for a claimed reward.
 * ModuleWeeklyPassManager holds the pass and its record; the popups keep shared pointers to both
 * and hand them down to cells and slots. A milestone's place is read by comparing its sid with the
 * record's mileStoneIndex: lower is cleared, equal is current, higher is still ahead. Taps go to
 * the manager, and its signals bring the main popup back through Refresh while it is shown.
 */
#include "events/passes/weekly/PopupWeeklyPassProgress.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/passes/WeeklyPassSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "events/passes/PassQuestPanels.h"
#include "events/passes/diamond/PopupDiamondPassRewardClaimed.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "net/NetworkManager.h"
#include "save/features/PassUserData.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

REGISTER_COMPONENT(WeeklyPassRewardSlot);
REGISTER_COMPONENT(WeeklyPassRewardGauge);
REGISTER_COMPONENT(WeeklyPassMilestoneSlot);
REGISTER_COMPONENT(WeeklyPassQuestPanel);
REGISTER_COMPONENT(PopupWeeklyPass);
REGISTER_COMPONENT(PopupWeeklyPassPurchase);
REGISTER_COMPONENT(PopupWeeklyPassRewardClaimed);

namespace {

constexpr int ClaimableText = 510765;
/// The premium pass just bought, and what came with it.
constexpr int BoughtStringId = 512039;
constexpr float EffectSeconds = 0.8f;

// Null while no camp engine is constructed, for instance between camps, so callers check the
// result before using it.
ModuleWeeklyPassManager* Pass() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_WeeklyPassMgr() : nullptr;
}

// Opens nothing without a bound pass, as the offer needs its spec for the price and product. The
// data is set after ForceShow returns, and the entry point goes with it for the view tracking.
void OpenPurchase(const char* entryPoint) {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass || !pass->SpecData()) return;
    if (const auto popup =
            PopupManager::Instance().ForceShow<PopupWeeklyPassPurchase>(E_Resource::WeeklyPass_PopupNotice)) {
        popup->SetData(pass->SpecData(), false, entryPoint);
    }
}

}  // namespace

// One reward.

void WeeklyPassRewardSlot::Bind() {
    _normalBackGround = Require("normalBackGround");
    _premiumBackGround = Require("premiumBackGround");
    _rewardIcon = Require<Image>("rewardIcon");
    _rewardCount = Require<Label>("rewardCount");
    _rewardTitle = Require<Label>("rewardTitle");
    _alreadyClaimed = Require("alreadyClaimed");
    _readyToClaim = Require("readyToClaim");
    _claim = Require<Button>("claim");
    _premiumPassNotActivated = Require<Button>("premiumPassNotActivated");
    _grey = Require<FadeGroup>();
    _claim->OnClick.Add(this, &WeeklyPassRewardSlot::OnClaim);
    _premiumPassNotActivated->OnClick.Add(this, &WeeklyPassRewardSlot::OnPremiumPassNotActivated);
    // The gift button may be absent from a layout; the slot then still works through its claim and
    // premium buttons.
    if (const auto gift = Optional<Button>("gift")) gift->OnClick.Add(this, &WeeklyPassRewardSlot::OnTapGift);
}

// A null milestone stores the null and leaves the old pictures standing. The stored null then
// makes refreshes, claims and gift taps do nothing, so a stale picture cannot claim a reward.
void WeeklyPassRewardSlot::SetSlot(bool isPremium, const std::shared_ptr<WeeklyPassMilestoneSpec>& milestone,
                                   const std::shared_ptr<WeeklyPassUserData>& record) {
    _bPremium = isPremium;
    _specData = milestone;
    _userData = record;
    if (!milestone) return;
    _normalBackGround->SetActive(!isPremium);
    _premiumBackGround->SetActive(isPremium);
    const int rewardID = isPremium ? milestone->premiumRewardID : milestone->rewardID;
    const int rewardCount = isPremium ? milestone->premiumRewardCount : milestone->rewardCount;
    IconManager::Instance().SetIconIntoImage(*_rewardIcon, rewardID);
    _rewardCount->SetText(fmt::format("x{}", rewardCount));
    _rewardTitle->SetText(Utils::GetTargetTitle(rewardID, true));
    RefreshUserStatus();
}

// With mileStoneIndex 3, sid 2 is cleared, sid 3 is current and sid 4 is ahead. A cleared reward
// stays ready until it is claimed. For a premium slot that holds without the pass too: claim and
// premiumPassNotActivated are then both active, and OnClaim turns a refused claim into the offer.
void WeeklyPassRewardSlot::RefreshUserStatus() {
    if (!_specData || !_userData) return;
    const int sid = _specData->sid;
    const int index = _userData->mileStoneIndex;
    const bool cleared = sid < index;
    const bool premiumOwned = _userData->hasPremiumPass;
    const bool claimed = _bPremium ? premiumOwned && _userData->IsPremiumRewardAlreadyClaimed(sid)
                                   : _userData->IsBasicRewardAlreadyClaimed(sid);
    const bool ready = cleared && !claimed;
    _readyToClaim->SetActive(ready);
    _claim->Object().SetActive(ready);
    _alreadyClaimed->SetActive(claimed);
    _premiumPassNotActivated->Object().SetActive(_bPremium && cleared && !premiumOwned);
    // With index 3 and no premium pass, the premium slots of sid 2 and 4 are grey and that of sid
    // 3 is not; owning the pass lights sid 2 as well. The basic row greys only what is ahead, so
    // sid 4.
    const bool grey = _bPremium ? !(cleared && premiumOwned) && sid != index : sid > index;
    _grey->SetGrey(grey);
}

// The manager decides whether the claim holds, and the reward popup opens only on its yes. A
// refused premium claim without the pass leads to the offer; other refusals pass in silence.
void WeeklyPassRewardSlot::OnClaim() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass || !_specData) return;
    const bool claimed = _bPremium ? pass->ClaimPremiumReward(_specData->sid) : pass->ClaimBasicReward(_specData->sid);
    if (claimed) {
        if (const auto popup =
                PopupManager::Instance().ForceShow<PopupWeeklyPassRewardClaimed>(E_Resource::WeeklyPass_PopupReward)) {
            popup->SetWeeklyPassMileStone(_specData, _bPremium);
        }
    } else if (_bPremium && !pass->HasPremiumPass()) {
        OnPremiumPassNotActivated();
    }
}

void WeeklyPassRewardSlot::OnPremiumPassNotActivated() {
    OpenPurchase(PopupWeeklyPassPurchase::EntryRewardSlotPremium);
}

// A tap on a cleared milestone claims its reward, or does nothing once that is taken. A tap on the
// current one or one ahead explains what is still needed instead.
void WeeklyPassRewardSlot::OnTapGift() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass || !_specData || !_userData) return;
    const bool needsPremium = _bPremium && !pass->HasPremiumPass();
    if (_specData->sid < _userData->mileStoneIndex) {
        // The claim button's visibility, set by RefreshUserStatus, stands for "ready", so this
        // answer is as fresh as the last refresh.
        if (_claim->Object().IsActive()) {
            OnClaim();
        } else if (needsPremium) {
            OnPremiumPassNotActivated();
        }
        return;
    }
    // The record counts progress for the current milestone alone. At index 3 with progress 40, sid
    // 3 is told 40 and sid 4 is told 0.
    const int progress = _specData->sid == _userData->mileStoneIndex ? _userData->mileStoneProgress : 0;
    PassQuestPanels::SayWhatUnlocks(pass->TryGetQuestSpec(_specData->qid).get(), progress, needsPremium);
}

// The gauge.

void WeeklyPassRewardGauge::Bind() {
    _mileStoneIndex = Require<Label>("index");
    _filled = Require("filled");
}

void WeeklyPassRewardGauge::SetSlot(const std::shared_ptr<WeeklyPassMilestoneSpec>& milestone,
                                    const std::shared_ptr<WeeklyPassUserData>& record) {
    _specData = milestone;
    _userData = record;
    if (milestone) _mileStoneIndex->SetText(std::to_string(milestone->sid));
    RefreshUserStatus();
}

// The current milestone's gauge stays unfilled until its index has passed: at index 3, sid 2 is
// filled and sid 3 is not.
void WeeklyPassRewardGauge::RefreshUserStatus() {
    if (_specData && _userData) _filled->SetActive(_specData->sid < _userData->mileStoneIndex);
}

// A milestone's cell.

void WeeklyPassMilestoneSlot::Bind() {
    _premiumRewardSlot = Require<WeeklyPassRewardSlot>("premiumRewardSlot");
    _normalRewardSlot = Require<WeeklyPassRewardSlot>("normalRewardSlot");
    _rewardGauge = Require<WeeklyPassRewardGauge>("rewardGaugeBar");
    _lastRewardBar = Require("lastRewardBar");
    _questPanelBG = Require("questPanelBG");
}

void WeeklyPassMilestoneSlot::SetData(PopupWeeklyPass& parent, std::shared_ptr<WeeklyPassMilestoneSpec> milestone,
                                      bool isLast) {
    _parent = parent;
    _data = std::move(milestone);
    _isLast = isLast;
    _premiumRewardSlot->SetSlot(true, _data, parent.User());
    _normalRewardSlot->SetSlot(false, _data, parent.User());
    _rewardGauge->SetSlot(_data, parent.User());
    _lastRewardBar->SetActive(isLast);
    // Compared by pointer, which works because the cells and the current milestone both come from
    // the popup's one list. The null check keeps an empty cell from matching when no milestone is
    // current.
    _questPanelBG->SetActive(_data && _data == parent.CurrentMileStone());
}

// Runs the whole of SetData again, so the cell picks up the popup's present record and current
// milestone as well as new claims. The milestone is passed by value, so handing in _data and
// moving it back is harmless.
void WeeklyPassMilestoneSlot::RefreshCellView() {
    if (_parent) SetData(*_parent, _data, _isLast);
}

// The quest panel.

void WeeklyPassQuestPanel::Bind() {
    _textNowMileStone = Require<Label>("now");
    _textNextMileStone = Require<Label>("next");
    _textQuestDescription = Require<Label>("description");
    _textProgress = Require<Label>("gauge/progress");
    _imageGuageBar = Require<Image>("gauge/fill");
    _imgQuestIcon = Require<Image>("questIcon");
    _goTimer = Require("timer");
    _goEndSeason = Require("endSeason");
    _txtTimer = Require<Label>("timer/time");
}

// A null milestone is ignored rather than clearing the panel: once the last milestone is cleared,
// the panel keeps the one it showed before.
void WeeklyPassQuestPanel::SetWeeklyPassMileStone(std::shared_ptr<WeeklyPassMilestoneSpec> milestone) {
    if (!milestone) return;
    _mileStoneSpec = std::move(milestone);
    RefreshMileStone();
}

void WeeklyPassQuestPanel::RefreshMileStone() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!_mileStoneSpec || !pass) return;
    _textNowMileStone->SetText(std::to_string(_mileStoneSpec->sid));
    _textNextMileStone->SetText(std::to_string(_mileStoneSpec->sid + 1));
    const auto quest = pass->TryGetQuestSpec(_mileStoneSpec->qid);
    if (!quest) return;
    _questSpec = quest;
    Label* const descriptions[] = {_textQuestDescription.Get()};
    PassQuestPanels::ShowQuest(*quest, *_imgQuestIcon, descriptions);
}

// Needs _questSpec for the goal count, and RefreshMileStone is what sets it. Called before a quest
// has been found, this draws nothing.
void WeeklyPassQuestPanel::RefreshGauge() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!_mileStoneSpec || !_questSpec || !pass || !pass->GetWeeklyPassUserData()) return;
    const WeeklyPassUserData& record = *pass->GetWeeklyPassUserData();
    Label* const texts[] = {_textProgress.Get()};
    PassQuestPanels::ShowGauge(*_imageGuageBar, texts, _mileStoneSpec->sid, record.mileStoneIndex,
                               record.mileStoneProgress, _questSpec->GoalCount);
}

void WeeklyPassQuestPanel::Refresh() {
    RefreshMileStone();
    RefreshGauge();
}

// Turning the timer off hides both of its objects at once, because Update returns early from then
// on and would leave them as they were. Turning it back on shows nothing by itself; that is left
// to Update.
void WeeklyPassQuestPanel::SetNotUseUpdate(bool notUse) {
    _notUseUpdate = notUse;
    if (!notUse) return;
    _goTimer->SetActive(false);
    _goEndSeason->SetActive(false);
}

void WeeklyPassQuestPanel::Update() {
    if (_notUseUpdate || !_weeklyPassSpec) return;
    const std::optional<WeeklyPassTime>& period = _weeklyPassSpec->CurrentTime;
    if (!period) return;
    // The difference is taken against UTC, so dateEnd has to be in UTC too.
    const TimeSpan left = period->dateEnd - DateTime::UtcNow();
    // Unlike the diamond pass's panels, the weekly bounds are inclusive.
    const bool comesUp = !_goTimer->IsActive() && left.TotalSeconds() <= PassQuestPanels::EndingSoonSeconds;
    PassQuestPanels::TickEndTimer(*_goTimer, *_goEndSeason, *_txtTimer, left, comesUp, left.TotalSeconds() >= 0);
}

// The main popup.

void PopupWeeklyPass::Bind() {
    BindButton("close", &PopupWeeklyPass::Hide);
    _btnActivatePremium = BindButton("activatePremiumPass", &PopupWeeklyPass::OnActivatePremium);
    _btnPassInfo = BindButton("passInfo", &PopupWeeklyPass::OnPassInfo);
    _containerPremium = Require("premiumPassActivated");
    _textAbleCntPanel = Require("ableCount");
    _textAbleCnt = Require<Label>("ableCount/text");
    _textTimeLeft = Require<Label>("timeLeft/time");
    _purchaseAnimation = Require("purchaseEffect");
    _questPanelObj = Require("questPanel");
    _questPanel = Require<WeeklyPassQuestPanel>("questPanel");
    _scrollView = Require<RecyclingList>("list");
    _cellTemplate = Require<WeeklyPassMilestoneSlot>("WeeklyPassMilestoneSlot");
    // The panel stands over its milestone's cell, within the list's window: scrolled part way out, it is cut at the
    // window's edge with its cell rather than hang over the popup's frame.
    _questPanelObj->SetParent(_scrollView->Object(), Keep::World);
    // The popup itself is the list's source and answers for the count, size and content of its
    // cells. Scrolling moves the cells, so the quest panel is placed again on each scroll.
    _scrollView->SetSource(this);
    _scrollView->OnScrolled.Add(this, &PopupWeeklyPass::UpdateQuestPanel);
}

// This popup writes the remaining time in its own label, so the panel's countdown is switched off.
void PopupWeeklyPass::CorvantaAwake() {
    _questPanel->SetNotUseUpdate(true);
}

void PopupWeeklyPass::Subscribe() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass) return;
    // Drops earlier handlers first, so subscribing twice does not make one signal refresh the
    // popup twice.
    Unsubscribe();
    pass->AddRewardClaimedListner({this, &PopupWeeklyPass::Refresh});
    pass->AddMileStoneClearListener({this, &PopupWeeklyPass::Refresh});
    pass->AddQuestProgressListner({this, &PopupWeeklyPass::Refresh});
    pass->AddPremiumStateChangedListener({this, &PopupWeeklyPass::Refresh});
}

void PopupWeeklyPass::Unsubscribe() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass) return;
    pass->RemoveRewardClaimedListner(this);
    pass->RemoveMileStoneClearListner(this);
    pass->RemoveQuestProgressListner(this);
    pass->RemovePremiumStateChangedListener(this);
}

// A second call while the popup is up only logs and brings it to the front. Otherwise it
// subscribes before Init, which is safe to fail: Init then calls Hide, and that unsubscribes
// again.
void PopupWeeklyPass::Show() {
    if (!IsHide()) {
        SRLog::LogError("[PopupWeeklyPass] 이미 보여지고 있는 팝업");
        PopupManager::Instance().SetAsLastSibling(E_Resource::WeeklyPass_Main);
        return;
    }
    AbstractPopup::Show();
    Subscribe();
    _purchaseAnimation->SetActive(false);
    if (!Init()) return;
    // Signals are not heard while hidden, so the milestone kept from the last showing may be out
    // of date. If it was set and none is current now, the list is rebuilt; in other cases
    // refreshing the visible cells is enough.
    _prevMileStone = _currentMileStone;
    RefreshMainPanel();
    if (_prevMileStone && !_currentMileStone) {
        _scrollView->ReloadData();
    } else {
        _scrollView->RefreshActiveCellViews();
    }
    StartRoutine(UpdateQuestPanelDelayed());
}

bool PopupWeeklyPass::Init() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass || !pass->SpecData() || !pass->GetWeeklyPassUserData()) {
        SRLog::LogError("[PopupWeeklyPass] 현재 진행중인 위클리패스 스펙이 없다");
        Hide();
        return false;
    }
    // The same pass with the same record object keeps the list as it is. A new uid or a replaced
    // record rebuilds it, since cells and slots hold pointers to the old ones.
    if (_spec && _spec->uid == pass->SpecData()->uid && _user == pass->GetWeeklyPassUserData()) return true;
    _spec = pass->SpecData();
    _user = pass->GetWeeklyPassUserData();
    _dataList.assign(_spec->Milestones.begin(), _spec->Milestones.end());
    FindCurrentMileStone();
    _questPanel->SetWeeklyPassSpec(_spec);
    _scrollView->ReloadData();
    return true;
}

void PopupWeeklyPass::Hide() {
    // Closed before its purchase effect has played, the pass has still been bought: the words come at once.
    if (_purchaseEffect.IsRunning()) SayWhatCame();
    AbstractPopup::Hide();
    _purchaseEffect.Stop();
    Unsubscribe();
}

// Leaves null when no sid equals the index. With sids up to 10, an index of 11 means that all are
// cleared and nothing is current.
void PopupWeeklyPass::FindCurrentMileStone() {
    _currentMileStone = nullptr;
    if (!_user) return;
    const auto found =
        std::ranges::find_if(_dataList, [this](const auto& m) { return m->sid == _user->mileStoneIndex; });
    if (found != _dataList.end()) _currentMileStone = *found;
}

void PopupWeeklyPass::RefreshMainPanel() {
    if (!_spec || !_user) return;
    const bool premium = _user->hasPremiumPass;
    _btnPassInfo->Object().SetActive(!premium);
    _btnActivatePremium->Object().SetActive(!premium);
    _textAbleCntPanel->SetActive(!premium);
    _containerPremium->SetActive(premium);
    _textAbleCnt->SetText(fmt::format("{0} {1}", Utils::GetLocalString(ClaimableText), _user->mileStoneIndex));
    // The order counts: the current milestone is found first, the panel then takes it with its
    // quest, and the gauge reads both.
    FindCurrentMileStone();
    _questPanel->SetWeeklyPassMileStone(_currentMileStone);
    _questPanel->RefreshGauge();
    UpdateQuestPanel();
}

// Handler for all four of the manager's signals. The list is reloaded only when the current
// milestone has just gone, as on clearing the last one; otherwise the visible cells are refreshed
// in place.
void PopupWeeklyPass::Refresh() {
    _prevMileStone = _currentMileStone;
    RefreshMainPanel();
    if (!Object().IsActive()) return;
    if (_currentMileStone || !_prevMileStone) {
        _scrollView->RefreshActiveCellViews();
        return;
    }
    // Reloading may lose the scroll position, so it is kept as the first cell plus a fraction of a
    // cell. With cells of 200, a scroll position of 450 and cell 2 starting at 400, the offset is
    // 50 / 200 = 0.25.
    const int first = _scrollView->StartDataIndex();
    const float offset = (_scrollView->ScrollPosition() - _scrollView->ScrollPositionOf(first)) / cellViewSize;
    _scrollView->ReloadData();
    _scrollView->JumpToDataIndex(first, offset);
}

void PopupWeeklyPass::Update() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass || !_spec) return;
    std::string left = pass->GetStrRemainedTime();
    // The time is asked for each frame, but the label is touched only when its text changes.
    if (_textTimeLeft->Text() != left) _textTimeLeft->SetText(std::move(left));
}

// The list is first opened at the current milestone. The panel follows a frame later, when it can
// be laid over the cell's new place.
Routine PopupWeeklyPass::UpdateQuestPanelDelayed() {
    PassQuestPanels::OpenAtCurrent(*_scrollView, _dataList, _currentMileStone);
    co_await NextFrame();
    UpdateQuestPanel();
}

void PopupWeeklyPass::UpdateQuestPanel() {
    PassQuestPanels::PlaceOverCurrent<WeeklyPassMilestoneSlot>(*_questPanelObj, *_scrollView, _currentMileStone);
}

void PopupWeeklyPass::OnActivatePremium() {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
        return;
    }
    // No callbacks are given: the popup follows the premium state through the signal it subscribed
    // to.
    if (_spec) Global::IAPMgr().PurchasePremiumWeeklyPass(_spec->pid, {}, {});
}

void PopupWeeklyPass::OnPassInfo() {
    OpenPurchase(PopupWeeklyPassPurchase::EntryPassScreen);
}

int PopupWeeklyPass::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<int>(_dataList.size());
}

float PopupWeeklyPass::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return cellViewSize;
}

// Cells are recycled, so SetData has to set each part anew, including the bar for the last
// milestone. With 10 milestones that is dataIndex 9.
Handle<ListCell> PopupWeeklyPass::GetCellView(RecyclingList& list, int dataIndex) {
    WeeklyPassMilestoneSlot& cell = list.TakeCell(*_cellTemplate);
    const int count = static_cast<int>(_dataList.size());
    cell.SetData(*this, _dataList.at(dataIndex), dataIndex == count - 1);
    return cell;
}

// Refreshes first, so the effect plays over a popup that already shows the pass as owned.
void PopupWeeklyPass::PlayPurchaseEffect() {
    Refresh();
    PlayPurchaseEffectStep1();
}

void PopupWeeklyPass::SayWhatCame() {
    // The creature and the house land on the board behind this popup, so it names them.
    ModuleWeeklyPassManager* pass = Pass();
    const auto record = pass ? pass->GetWeeklyPassUserData() : nullptr;
    if (!record) return;
    std::vector<std::string> came;
    for (const int id : {record->grantedHouseObjectID, record->grantedNightRoruzeCreatureID}) {
        // An id of 0 or below means that nothing was granted. With only a creature in the record
        // the list holds one name, and with neither no message appears.
        if (id > 0) came.push_back(fmt::format("{} x1", Utils::GetTargetTitle(id)));
    }
    if (came.empty()) return;
    // The pattern is a localized string known only at run time, hence fmt::runtime. A translation
    // with broken braces makes fmt throw here instead of failing the build.
    ToastMessage::ShowAnswerOverTheWindow(
        fmt::format(fmt::runtime(Utils::GetLocalString(BoughtStringId)), fmt::join(came, ", ")));
}

void PopupWeeklyPass::PlayPurchaseEffectStep1() {
    // Stops a running effect before starting another, as two would scale and hide the same object
    // against each other.
    _purchaseEffect.Stop();
    _purchaseEffect = StartRoutine(PurchaseEffect());
}

Routine PopupWeeklyPass::PurchaseEffect() {
    _purchaseAnimation->SetActive(true);
    // Each play has to start small again, because the last one left the scale at 1. OutBack swings
    // a little past 1 before it settles.
    _purchaseAnimation->SetLocalScale(0.6f);
    co_await Tweens::Scale(*_purchaseAnimation, 1.0f, EffectSeconds).Ease(Ease::OutBack);
    _purchaseAnimation->SetActive(false);
    // After the effect, which words would hide, and for as long as they take to read.
    SayWhatCame();
}

// The offer.

void PopupWeeklyPassPurchase::Bind() {
    _btnClose = BindButton("close", &PopupWeeklyPassPurchase::OnBtnClose);
    _btnPurchase = BindButton("purchase", &PopupWeeklyPassPurchase::OnBtnPurchase);
    _textTimeLeft = Require<Label>("timeLeft/time");
    _textPrice = Require<Label>("purchase/row/price");
}

// Fills the offer and may be called before or after Show. The entry point is stored before
// ReportView, which reads it. Without a spec neither button is offered.
void PopupWeeklyPassPurchase::SetData(std::shared_ptr<WeeklyPassSpec> spec, bool firstNoty, std::string entryPoint) {
    _spec = std::move(spec);
    _bFirstNoty = firstNoty;
    _entryPoint = std::move(entryPoint);
    _entryPointFresh = true;
    if (_viewPending) ReportView();
    _btnClose->Object().SetActive(_spec != nullptr);
    // Drops a wait left by an earlier call, so the handler is not added twice and does not bring
    // the button back after one of the early returns below.
    Global::IAPMgr().NotificationInitialize.RemoveAll(this);
    if (!_spec) return;
    ModuleWeeklyPassManager* pass = Pass();
    if (pass && pass->HasPremiumPass()) {
        _btnPurchase->Object().SetActive(false);
        return;
    }
    // The store may not know its products yet. The purchase button then stays hidden until
    // NotificationInitialize arrives.
    _iapProduct = Global::IAPMgr().GetProduct(_spec->pid);
    _btnPurchase->Object().SetActive(_iapProduct != nullptr);
    if (_iapProduct) {
        SetPriceText();
    } else {
        Global::IAPMgr().NotificationInitialize.Add(this, &PopupWeeklyPassPurchase::OnIAPInitialized);
    }
}

// The view is reported once both the showing and its entry point are known. OpenPurchase fills the
// popup after ForceShow, so a Show that comes first sets _viewPending and SetData reports; if
// SetData came first, Show reports at once.
void PopupWeeklyPassPurchase::Show() {
    AbstractPopup::Show();
    // A caller that filled the popup before it came up has given this showing's entry point already.
    if (_entryPointFresh) {
        ReportView();
    } else {
        _viewPending = true;
    }
}

void PopupWeeklyPassPurchase::ReportView() {
    _viewPending = false;
    _entryPointFresh = false;
    if (ModuleWeeklyPassManager* pass = Pass()) pass->TrackPurchasePopupView(_entryPoint);
}

// Looks the product up again because OnIAPInitialized arrives here with _iapProduct still null. If
// the store has none even now, the spec's own price is shown.
void PopupWeeklyPassPurchase::SetPriceText() {
    if (!_spec) return;
    _iapProduct = Global::IAPMgr().GetProduct(_spec->pid);
    _textPrice->SetText(_iapProduct ? _iapProduct->localizedPriceString : _spec->price);
}

void PopupWeeklyPassPurchase::OnIAPInitialized() {
    Global::IAPMgr().NotificationInitialize.RemoveAll(this);
    _btnPurchase->Object().SetActive(true);
    SetPriceText();
}

void PopupWeeklyPassPurchase::Update() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass) return;
    std::string left = pass->GetStrRemainedTime();
    if (_textTimeLeft->Text() != left) _textTimeLeft->SetText(std::move(left));
    // The offer closes itself as soon as the pass stops running, so it does not outlast the
    // period. Opened without a running pass, it closes on its first update.
    if (!pass->IsWeeklyPassRunning()) Hide();
}

// Only the close button leads on to the main popup; the end of the period and a finished purchase
// just hide the offer.
void PopupWeeklyPassPurchase::OnBtnClose() {
    Hide();
    PopupManager::Instance().Show(E_Resource::WeeklyPass_Main);
}

void PopupWeeklyPassPurchase::OnBtnPurchase() {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
        return;
    }
    if (!_spec) return;
    // Both callbacks are bound to this popup and only steer it: success hides it, and nothing is
    // granted here.
    Global::IAPMgr().PurchasePremiumWeeklyPass(_spec->pid, {this, &PopupWeeklyPassPurchase::OnPurchaseSuccess},
                                               {this, &PopupWeeklyPassPurchase::OnPurchaseFailed});
}

void PopupWeeklyPassPurchase::OnPurchaseSuccess() {
    Hide();
}

// A failed or cancelled purchase changes nothing here: the offer stays open and the button can be
// pressed again.
void PopupWeeklyPassPurchase::OnPurchaseFailed(PurchaseFailureReason /*reason*/) {}

// The claim.

void PopupWeeklyPassRewardClaimed::Bind() {
    BindButton("close", &PopupWeeklyPassRewardClaimed::Hide);
    BindButton("ok", &PopupWeeklyPassRewardClaimed::Hide);
    _containerNormalReward = Require("normalReward");
    _normalRewardSlot = Require<ShopTodaySlot>("normalReward/slot");
    _containerPremiumReward = Require("premiumReward");
    _premiumRewardSlot = Require<ShopTodaySlot>("premiumReward/slot");
    ShowSlotAsReward(*_normalRewardSlot);
    ShowSlotAsReward(*_premiumRewardSlot);
}

// Both containers are set on each call, since the popup may last have shown the other kind, and
// just one of them is left active. A null milestone returns before either slot is filled.
void PopupWeeklyPassRewardClaimed::SetWeeklyPassMileStone(std::shared_ptr<WeeklyPassMilestoneSpec> milestone,
                                                          bool isPremium) {
    _specData = std::move(milestone);
    _bPremium = isPremium;
    _containerNormalReward->SetActive(!isPremium);
    _containerPremiumReward->SetActive(isPremium);
    if (!_specData) return;
    if (isPremium) {
        ShowRewardInSlot(*_premiumRewardSlot, _specData->premiumRewardID, _specData->premiumRewardCount);
    } else {
        ShowRewardInSlot(*_normalRewardSlot, _specData->rewardID, _specData->rewardCount);
    }
}
