/*
 * Draws the chest event's track and gauge and plays the progress made since they were last shown.
 * The popup holds its own level, score and total, and on opening compares them with the module,
 * which holds the real ones; the difference is animated and then stored. Claims go through the
 * module first and are shown afterwards. A flag set during a level-up blocks both claiming and
 * closing, and OnHide settles the state if the popup is closed from outside meanwhile. The looks
 * plug in through virtual hooks, and the Christmas one adds package tabs whose visibility follows
 * the claims and purchases.
 */
#include "events/passes/chest/popups/PopupChestEvent.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(EasterEventReward);
REGISTER_COMPONENT(ChestEventPackageCell);
REGISTER_COMPONENT(PopupChestEvent_Christmas);

namespace {

// White with zero alpha: a picture in this colour is hidden but still active, so a tint to White
// fades it in.
const Color DisabledColor{1, 1, 1, 0};
const Color White{1, 1, 1, 1};

void PlaySfx(E_SFX sfx) {
    Global::SoundMgr().Sfx().Play(sfx);
}

}  // namespace

// A step of the track.

void EasterEventReward::Bind() {
    _rewardImage = Require<Image>("reward");
    _stepText = Require<Label>("step");
    _stepOn = Require<Image>("stepOn");
    _yellow = Require<Image>("yellow");
    _light = Require("light");
    _check = Require("check");
    _line = Require("line");
}

// The index counts from 0 and the level from 1. At level 3, indexes 0 and 1 are done, index 2 is
// in progress, and index 3 onwards lies ahead. Cells are reused for other steps, so scales,
// colours and active states are set here whatever the previous step or its tweens left behind.
void EasterEventReward::SetData(int index, int level) {
    ModuleChestEvent* module = CampEngine::IsConstructed() ? &CampEngine::ModChestEvent() : nullptr;
    const auto rewards = module ? module->RewardObjectIdList() : std::vector<int>{};
    const bool claimed = module && module->IsEarnReward(index);
    if (index < static_cast<int>(rewards.size()))
        IconManager::Instance().SetIconIntoImage(*_rewardImage, rewards[index]);
    _rewardImage->Object().SetLocalScale(0.8f);
    // EarnReward fades this picture to zero alpha; without the reset a reused cell would show no
    // reward.
    _rewardImage->SetColor(White);
    _rewardImage->Object().SetActive(!claimed);
    _check->SetActive(claimed);
    _check->SetLocalScale(1);
    _stepText->SetText(std::to_string(index + 1));
    // The line leads to the next step, so the last one has none: with 10 rewards, index 9 gives 10
    // < 10.
    _line->SetActive(index + 1 < static_cast<int>(rewards.size()));
    const bool inProgress = index == level - 1;
    const bool done = index < level - 1;
    _stepOn->SetColor(inProgress || done ? White : DisabledColor);
    _yellow->SetColor(done ? White : DisabledColor);
    _light->SetActive(inProgress);
    _light->SetLocalScale(1);
}

// Turns the cell from in progress to done by animation, towards the look SetData gives a done
// step.
void EasterEventReward::ShowCanEarnReward() {
    Tweens::Tint(*_yellow, White, EffectTime);
    Tweens::Tint(*_stepOn, White, EffectTime);
    Tweens::Scale(*_light, 0.3f, EffectTime).OnComplete({this, [this] { _light->SetActive(false); }});
}

// Ends in the look SetData gives the step in progress: lit number, light on at full scale.
void EasterEventReward::SetLightCurrentLevel() {
    Tweens::Tint(*_stepOn, White, EffectTime);
    _light->SetActive(true);
    _light->SetLocalScale(0.3f);
    Tweens::Scale(*_light, 1.f, EffectTime).Ease(Ease::OutBounce);
}

// The picture ends transparent but active; the next SetData switches it off, as the module then
// reports the reward as earned.
void EasterEventReward::EarnReward() {
    constexpr float CheckTime = 0.15f;
    _check->SetActive(true);
    _check->SetLocalScale(0.3f);
    Tweens::Scale(*_check, Vec2(1, 0.8f), CheckTime).Ease(Ease::OutBack);
    Tweens::Fade(*_rewardImage, 0, CheckTime).Ease(Ease::Linear);
}

// A good of a package.

void ChestEventPackageCell::Bind() {
    _icon = Require<Image>("icon");
    _name = Require<Label>("name");
    _count = Require<Label>("count");
}

void ChestEventPackageCell::SetCellData(const ChestEventPackageCellData& data) {
    _data = data;
    IconManager::Instance().SetIconIntoImage(*_icon, data.PackageId);
    _icon->Object().SetLocalScale(0.7f);
    _name->SetText(Utils::GetTargetTitle(data.PackageId));
    _count->SetText(fmt::format("x{}", data.Amount));
    // SetPackage hides the cells beforehand, so filling one is what brings it back.
    Object().SetActive(true);
}

// The event popup.

ModuleChestEvent* PopupChestEvent_Base::Module() {
    return CampEngine::IsConstructed() ? &CampEngine::ModChestEvent() : nullptr;
}

// Shared by the looks, which call it from their own Bind. The rest of this class uses these
// handles without checking them, so a look that skips it cannot work.
void PopupChestEvent_Base::BindTrack() {
    _list = Require<RecyclingList>("track/list");
    _cellTemplate = Require<EasterEventReward>("track/EasterEventReward");
    _gauge = Require<Slider>("gauge");
    _gaugeText = Require<Label>("gauge/label");
    _frontImage = Require<Image>("rewardFront");
    _backImage = Require<Image>("rewardBack");
    _movePos = Require("movePos");
    _claimButton = BindButton("buttonClaim", &PopupChestEvent_Base::OnClickReceiveReward);
    BindButton("buttonExplanation", &PopupChestEvent_Base::OnClickExplanation);
    _list->SetSource(this);
}

void PopupChestEvent_Base::CorvantaAwake() {
    // Must be read before a level-up moves the front picture away, since SetGaugeRewardImage puts
    // it back here.
    _firstRewardPosition = _frontImage->Object().LocalPosition();
    InitData();
    InitGauge();
    SetRewardButton();
    InitAwake();
}

// Takes the module's starting values and not its current ones, so that the first OnShow finds a
// difference to animate. Without a module the defaults stay: level 1 and no points.
void PopupChestEvent_Base::InitData() {
    const ModuleChestEvent* module = Module();
    if (!module) return;
    _currentLevel = module->StartLevel();
    _currentScore = module->StartCurrentScore();
    _totalScore = module->StartScore();
}

void PopupChestEvent_Base::InitGauge() {
    const ModuleChestEvent* module = Module();
    if (!module) return;
    const int target = module->GetRewardNeedPower(_currentLevel - 1);
    // MAX needs the module to be on its last step with the target reached. With 10 steps, level 10
    // and 30 of 40 points still shows 30/40 at 0.75, while 40 of 40 shows MAX. A target of zero
    // also ends in MAX, which keeps the division below from dividing by zero.
    if (target > 0 && (module->Level() < module->StepCount() || _currentScore < target)) {
        _gauge->SetValueSilently(static_cast<float>(_currentScore) / static_cast<float>(target));
        _isMax = false;
        SetGaugeText(target);
        SetGaugeRewardImage();
    } else {
        _gauge->SetValueSilently(1);
        _gaugeText->SetText("MAX");
        _isMax = true;
    }
}

// Runs for each value of the count tween, so on the last step the text turns to MAX, and _isMax is
// set, when the count reaches the target. On earlier steps a full gauge still reads as a fraction,
// such as 40/40.
void PopupChestEvent_Base::SetGaugeText(int target) {
    const ModuleChestEvent* module = Module();
    const int steps = module ? module->StepCount() : 0;
    if (_currentLevel < steps || _currentScore < target) {
        _gaugeText->SetText(fmt::format("{}/{}", _currentScore, target));
    } else {
        _gaugeText->SetText("MAX");
        _isMax = true;
    }
}

void PopupChestEvent_Base::SetGaugeRewardImage() {
    const ModuleChestEvent* module = Module();
    if (!module) return;
    const auto rewards = module->RewardObjectIdList();
    // The front picture is the reward of the step in progress and the back one that of the next:
    // level 3 shows rewards[2] and rewards[3].
    const int front = _currentLevel - 1;
    if (front >= 0 && front < static_cast<int>(rewards.size())) {
        IconManager::Instance().SetIconIntoImage(*_frontImage, rewards[front]);
    }
    const bool hasNext = _currentLevel < static_cast<int>(rewards.size());
    if (hasNext) IconManager::Instance().SetIconIntoImage(*_backImage, rewards[_currentLevel]);
    // The small size from which ChangeGaugeRewardImage grows the picture.
    _backImage->Object().SetLocalScale(0.4f);
    if (!ResetsRewardPictures()) return;
    _frontImage->Object().SetLocalScale(0.8f);
    _frontImage->SetColor(White);
    _frontImage->Object().SetLocalPosition(_firstRewardPosition);
    _frontImage->Object().SetActive(true);
    _backImage->Object().SetActive(false);
}

void PopupChestEvent_Base::OnShow() {
    AbstractPopup::OnShow();
    // The cells are drawn at the level last shown, before the effect starts, because LevelUp
    // animates them from that state.
    _list->ReloadData();
    // Puts the step before the current one first: level 5 jumps to index 3, with index 4 in
    // progress next to it. Level 1 would give -1 and is held at 0.
    JumpTo(std::max(_currentLevel - 2, 0));
    ShowScoreEffect();
    SetupShow();
}

void PopupChestEvent_Base::ShowScoreEffect() {
    const ModuleChestEvent* module = Module();
    if (!module || _totalScore == module->Score() || _isMax) return;
    _isShowEffect = true;
    // LevelUp clears the flag itself when it ends. Below, with the level unchanged, the flag is
    // cleared at once, so the popup can be closed while the gauge still moves.
    if (_currentLevel < module->Level()) {
        _levelUp = StartRoutine(LevelUp());
        return;
    }
    RefreshGaugeEffect(-1);
    _totalScore = module->Score();
    _isShowEffect = false;
}

// Moves the gauge and the number together towards the given score in the current step; a negative
// score stands for the module's current one. With 10 points shown and 30 of 40 reached, the gauge
// runs to 0.75 while the text counts from 10 to 30. Without a module or a positive target it
// returns an empty tween and changes nothing.
Tween PopupChestEvent_Base::RefreshGaugeEffect(int score) {
    const ModuleChestEvent* module = Module();
    if (!module) return {};
    if (score < 0) score = module->CurrentScore();
    const int target = module->GetRewardNeedPower(_currentLevel - 1);
    if (target <= 0) return {};
    const float end = static_cast<float>(score) / static_cast<float>(target);
    if (_gauge->Value() != end && end <= 1) PlaySfx(E_SFX::tovo_sfx_easter_gauge);
    // Earlier tweens are stopped first, or two would write the same gauge and score.
    _gaugeTween.Kill();
    _countTween.Kill();
    _gaugeTween = Tweens::Value(this, _gauge->Value(), std::min(end, 1.f), EffectTime, [this](float value) {
                      _gauge->SetValueSilently(value);
                  }).Ease(Ease::Linear);
    _countTween = Tweens::Value(this, _currentScore, score, EffectTime, [this, target](int value) {
                      // The shown score follows the count, so a later call starts from the number
                      // on screen.
                      _currentScore = value;
                      SetGaugeText(target);
                  }).Ease(Ease::Linear);
    return _countTween;
}

// Plays one round for each level gained, then fills the gauge with the points of the level
// reached. From level 2 to 4 it fills step 2, moves to 3, fills step 3, moves to 4, and then runs
// from 0 to the current score.
Routine PopupChestEvent_Base::LevelUp() {
    ModuleChestEvent* module = Module();
    if (!module) co_return;
    const int levels = module->Level() - _currentLevel;
    _claimButton->SetInteractable(false);
    co_await Seconds(0.25f);
    for (int i = 0; i < levels; ++i) {
        // Passing the step's own target makes the gauge run to exactly 1.
        RefreshGaugeEffect(module->GetRewardNeedPower(_currentLevel - 1));
        co_await Seconds(EffectTime);
        ChangeGaugeRewardImage();
        // A step scrolled out of view may have no cell; GetCellView draws it from _currentLevel
        // once it is needed.
        if (const auto cell = _list->CellAt(_currentLevel - 1)) {
            static_cast<EasterEventReward&>(*cell).ShowCanEarnReward();
        }
        if (const auto cell = _list->CellAt(_currentLevel)) {
            static_cast<EasterEventReward&>(*cell).SetLightCurrentLevel();
        }
        PlaySfx(E_SFX::tovo_sfx_easter_progress_complete);
        // On the last step of a finished track the level and the full gauge stay as they are,
        // since there is no further step to move to.
        if (!(module->IsMaxLevel() && _currentLevel >= module->StepCount())) {
            ++_currentLevel;
            _gauge->SetValueSilently(0);
            _currentScore = 0;
        }
        co_await Seconds(EffectTime);
        ScrollTo(std::max(_currentLevel - 2, 0));
    }
    // The button was off during the animation and now follows what the module allows.
    SetRewardButton();
    // From here the shown level and total equal the module's, so opening again without new points
    // animates nothing.
    _currentLevel = module->Level();
    _totalScore = module->Score();
    RefreshGaugeEffect(-1);
    _isShowEffect = false;
}

void PopupChestEvent_Base::ChangeGaugeRewardImage() {
    const ModuleChestEvent* module = Module();
    if (!module) return;
    // The finished step's reward flies off and fades while the next one grows in its place.
    Tweens::Move(_frontImage->Object(), _movePos->Position(), EffectTime);
    Tweens::Fade(*_frontImage, 0, EffectTime);
    if (_currentLevel >= module->StepCount()) return;
    _backImage->Object().SetActive(true);
    // The callback runs after LevelUp has raised _currentLevel, so SetGaugeRewardImage then picks
    // the pictures of the new step and the one after it.
    Tweens::Scale(_backImage->Object(), NextRewardScale(), EffectTime)
        .Ease(Ease::OutBounce)
        .OnComplete({this, &PopupChestEvent_Base::SetGaugeRewardImage});
}

Tween PopupChestEvent_Base::ScrollTo(int dataIndex) {
    // Held at the list's maximum, so that the last steps do not scroll past the end.
    const float to = std::min(_list->ScrollPositionOf(dataIndex), _list->MaxScrollPosition());
    return Tweens::Value(this, _list->ScrollPosition(), to, EffectTime,
                         [this](float position) { _list->SetScrollPosition(position); })
        .Ease(Ease::InOutQuad);
}

void PopupChestEvent_Base::JumpTo(int dataIndex) {
    _list->JumpToDataIndex(dataIndex);
}

void PopupChestEvent_Base::SetRewardButton() {
    const ModuleChestEvent* module = Module();
    _claimButton->SetInteractable(module && module->CanReceiveReward());
}

void PopupChestEvent_Base::OnClickReceiveReward() {
    const ModuleChestEvent* module = Module();
    if (_isShowEffect || !module || !module->CanReceiveReward()) return;
    PlaySfx(E_SFX::tovo_sfx_easter_earn_rewards);
    // Off until the routine sets it again, so a second tap cannot restart a claim that is still
    // scrolling.
    _claimButton->SetInteractable(false);
    _receivedReward.Stop();
    _receivedReward = StartRoutine(ReceiveRewardRoutine());
}

Routine PopupChestEvent_Base::ReceiveRewardRoutine() {
    ModuleChestEvent* module = Module();
    if (!module) co_return;
    const int target = module->GetTargetRewardIndex();
    // A step at either edge of the visible range counts as out of view, as both comparisons are
    // strict. With a range of 2 to 6, targets 3 to 5 stay put, while 2 and 6 scroll first, so that
    // the check mark is seen appearing.
    if (!(_list->StartDataIndex() < target && target < _list->EndDataIndex())) {
        ScrollTo(std::max(target - 2, 0));
        co_await Seconds(EffectTime);
    }
    // The claim comes first: what follows it shows a reward that the board really has.
    const bool claimed = module->ReceiveReward();
    if (claimed) {
        ClickReceiveReward();
        if (const auto cell = _list->CellAt(target)) static_cast<EasterEventReward&>(*cell).EarnReward();
        if (RaisesMailTrigger()) {
            // The trigger counts steps from 1, the target from 0.
            EventManager::TriggerEvent(MailTriggerEvent(MailTriggerType::ChestEvent_Level, {.Level = target + 1}));
        }
    }
    // Turns the button back on if another reward is waiting, and also after a claim that the
    // module refused.
    SetRewardButton();
    // With 10 rewards this holds for target 9. It comes last because the handlers close the popup,
    // and Hide stops this routine.
    if (claimed && target + 1 == static_cast<int>(module->RewardObjectIdList().size())) OnAllRewardsClaimed();
}

void PopupChestEvent_Base::OnAllRewardsClaimed() {
    CampEngine::PlayChestEventClearedEffect({});
    Hide();
}

void PopupChestEvent_Base::OnHide() {
    // Closed from outside (all popups at once, or a restart) in the middle of an animation: it jumps to its end, so
    // that the next opening shows the points as they are and the popup can be closed again.
    if (std::exchange(_isShowEffect, false)) {
        _levelUp.Stop();
        _gaugeTween.Kill();
        _countTween.Kill();
        if (const ModuleChestEvent* module = Module()) {
            _currentLevel = module->Level();
            _currentScore = module->CurrentScore();
            _totalScore = module->Score();
            // Draws the gauge at the values just copied, without a tween; the cells follow with
            // the reload in OnShow.
            InitGauge();
        }
    }
    // A claim cut short in its scroll was never made: the button answers again at the next opening.
    _receivedReward.Stop();
    SetRewardButton();
    AbstractPopup::OnHide();
}

void PopupChestEvent_Base::Hide() {
    // A level-up has to finish before the player can close the popup. Closing from outside goes
    // through OnHide, which does not ask.
    if (_isShowEffect) return;
    PlaySfx(E_SFX::tovo_sfx_common_tap_button);
    AbstractPopup::Hide();
    _receivedReward.Stop();
}

void PopupChestEvent_Base::OnClickExplanation() {
    auto& popups = PopupManager::Instance();
    if (ShowsExplanationOnTop()) {
        popups.ForceShow(PopupExplanationType());
    } else {
        popups.Show(PopupExplanationType(), 0);
    }
}

int PopupChestEvent_Base::GetNumberOfCells(RecyclingList& /*list*/) {
    const ModuleChestEvent* module = Module();
    return module ? module->StepCount() : 0;
}

float PopupChestEvent_Base::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return RewardCellWidth;
}

Handle<ListCell> PopupChestEvent_Base::GetCellView(RecyclingList& list, int dataIndex) {
    EasterEventReward& cell = list.TakeCell(*_cellTemplate);
    // Uses the level shown and not the module's, so a cell that scrolls into view during LevelUp
    // agrees with the animation.
    cell.SetData(dataIndex, _currentLevel);
    return cell;
}

// The Christmas look.

void PopupChestEvent_Christmas::Bind() {
    BindTrack();
    constexpr std::array<const char*, 3> Tabs{"tabMain", "tabPackage1", "tabPackage2"};
    // The order matters: tab 0 is the main one, and tab i + 1 belongs to package i.
    for (size_t i = 0; i < Tabs.size(); ++i) {
        _tabs[i] = Require<Button>(Tabs[i]);
        _tabOff[i] = Require(fmt::format("{}/off", Tabs[i]));
    }
    _mainRedDot = Require("tabMain/redDot");
    _offerBadge = Require("tabPackage2/offer");
    _packageBox = Require("packageBox");
    for (size_t i = 0; i < _packageCells.size(); ++i) {
        _packageCells[i] = Require<ChestEventPackageCell>(fmt::format("packageBox/goods/cell{}", i));
    }
    _purchaseButton = Require<Button>("packageBox/buttonPurchase");
    _priceText = Require<Label>("packageBox/buttonPurchase/label");
}

void PopupChestEvent_Christmas::InitAwake() {
    _tabs[0]->OnClick.Add(this, &PopupChestEvent_Christmas::OnClickMain);
    _tabs[1]->OnClick.Add(this, &PopupChestEvent_Christmas::OnClickPackage1);
    _tabs[2]->OnClick.Add(this, &PopupChestEvent_Christmas::OnClickPackage2);
    _purchaseButton->OnClick.Add(this, &PopupChestEvent_Christmas::OnClickPurchase);
}

// Each opening starts on the main tab, and the package tabs are checked again, as claims or
// purchases may have changed since.
void PopupChestEvent_Christmas::SetupShow() {
    OnClickMain();
    CheckShowPackageButton(false);
}

void PopupChestEvent_Christmas::ClickReceiveReward() {
    // The claim is counted already.
    CheckShowPackageButton(false);
}

void PopupChestEvent_Christmas::SelectTab(int tab) {
    // The "off" picture covers the tabs that are not chosen: with tab 1 chosen, it shows on 0 and
    // 2.
    for (size_t i = 0; i < _tabOff.size(); ++i) _tabOff[i]->SetActive(static_cast<int>(i) != tab);
}

void PopupChestEvent_Christmas::OnClickMain() {
    SelectTab(0);
    _packageBox->SetActive(false);
    _offerBadge->SetActive(false);
}

void PopupChestEvent_Christmas::OnClickPackage1() {
    SelectTab(1);
    _offerBadge->SetActive(false);
    SetPackage(0);
    AppEventManager::Instance().SendChestClickShopButton("Package_1", false, false);
}

void PopupChestEvent_Christmas::OnClickPackage2() {
    SelectTab(2);
    _offerBadge->SetActive(true);
    SetPackage(1);
    const ModuleChestEvent* module = Module();
    AppEventManager::Instance().SendChestClickShopButton("Package_2", true, module && module->Level() == 8);
}

void PopupChestEvent_Christmas::SetPackage(int index) {
    const ModuleChestEvent* module = Module();
    // Kept for the purchase: OnClickPurchase buys this package and OnPurchaseSuccess records it.
    _selectIndex = index;
    _packageBox->SetActive(true);
    // Hidden first, so a package with two goods leaves the other two cells off and shows nothing
    // from the previous package.
    for (const auto& cell : _packageCells) cell->Object().SetActive(false);
    if (!module) return;
    const auto goods = module->GetPackageInfo(index);
    for (size_t k = 0; k < goods.size() && k < _packageCells.size(); ++k) _packageCells[k]->SetCellData(goods[k]);
    SetPurchasePriceText(index);
}

// Prefers the store's localized price and falls back on the spec's own when the store has no
// product yet. Without a module or a spec the label is emptied, so the other package's price does
// not linger.
void PopupChestEvent_Christmas::SetPurchasePriceText(int index) {
    const ModuleChestEvent* module = Module();
    const auto spec = module ? Global::SpecMgr().GetEasterEventSpec(module->GetPackageIid(index)) : nullptr;
    if (!spec) {
        _priceText->SetText({});
        return;
    }
    const StoreProduct* product = Global::IAPMgr().GetProduct(spec->PID);
    _priceText->SetText(product ? product->localizedPriceString : spec->Price);
}

void PopupChestEvent_Christmas::CheckShowPackageButton(bool isWait) {
    const ModuleChestEvent* module = Module();
    if (!module) return;
    // isWait adds a claim that the module has not counted yet; a caller that runs after the claim
    // passes false, or it would count twice.
    const int claimed = module->ClaimedCount() + (isWait ? 1 : 0);
    for (int i = 0; i < 2; ++i) {
        const int trigger = module->GetPackageTriggerLevel(i);
        // A trigger of 0 shows the package from the start. With a trigger of 3 the tab stays
        // hidden at 2 claims and appears at 3, and a purchase hides it again.
        const bool visible = !module->CheckBmPurchase(i) && (trigger == 0 || claimed >= trigger);
        _tabs[static_cast<size_t>(i) + 1]->Object().SetActive(visible);
    }
    // Lit while a step below the current level is unclaimed. At level 4 three steps are done: 2
    // claims give 3 < 4 and light it, 3 claims give 4 < 4 and do not.
    _mainRedDot->SetActive(claimed + 1 < module->Level());
}

void PopupChestEvent_Christmas::OnClickPurchase() {
    PlaySfx(E_SFX::tovo_sfx_common_tap_button);
    ModuleChestEvent* module = Module();
    // A missing module is refused like a bought package, since the purchase needs it for the
    // package's id.
    if (!module || module->CheckBmPurchase(_selectIndex)) {
        PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
        SRLog::LogError("Already purchased");
        return;
    }
    Global::IAPMgr().PurchaseEasterEvent(module->GetPackageIid(_selectIndex),
                                         {this, &PopupChestEvent_Christmas::OnPurchaseSuccess},
                                         {this, &PopupChestEvent_Christmas::OnPurchaseFail});
}

void PopupChestEvent_Christmas::OnPurchaseSuccess() {
    // Recorded before closing; CheckBmPurchase reads this state for the tabs and for the refusal
    // above.
    if (ModuleChestEvent* module = Module()) module->PurchaseChestEventShop(_selectIndex);
    Hide();
}

// The popup stays open on the same package, so the player can try again.
void PopupChestEvent_Christmas::OnPurchaseFail(PurchaseFailureReason /*reason*/) {
    PlaySfx(E_SFX::tovo_sfx_common_feedback_negative);
}
