/*
 * Binds the popup's scene parts by path, then switches between its draw, quest and shop pages
 * while keeping the currency, doors and final prize in line with the user's step. `Show` does the
 * opening in order: currency subscription, the login count, the draw page's setup, the quest tab,
 * then doors, tutorial and final prize. While the popup is open, the draw page reports a new step
 * through `OnStepChanged`, and `SetStepChanged` animates what `SetCurrentStep` sets at once. Steps
 * count from 1 and `_doorArr` from 0, so step n stands at index n - 1.
 */
#include "events/temple_gacha/gacha/popups/newyear/PopupGachaNewYear.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/RewardOutOfReach.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaBasePage.h"
#include "events/temple_gacha/gacha/popups/GachaQuestViews.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "events/temple_gacha/gacha/popups/GachaShopViews.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupGachaNewYear);
REGISTER_COMPONENT(PopupGachaNewYearTutorial);

namespace {

/// "Step {0} done! New prizes wait behind the next door."
constexpr int StepDoneString = 511442;

}  // namespace

// Both numbered loops end at the first name that is absent, so a gap in the scene's numbering
// drops all that follows it. Stars are numbered from 0 and doors from 1: `doors/door1` lands at
// index 0 of `_doorArr`.
void PopupGachaNewYear::Bind() {
    BindShared();
    _textCurrency = ExpectPart<Label>(*this, "currency/amount");
    for (int i = 0;; ++i) {
        const Handle<SceneObject> star = Optional<SceneObject>(fmt::format("stepStars/star{}", i));
        if (!star) break;
        _stepStarArr.push_back(star);
    }
    for (int door = 1;; ++door) {
        const Handle<FadeGroup> group = Optional<FadeGroup>(fmt::format("doors/door{}", door));
        if (!group) break;
        _doorArr.push_back(group);
    }
    _buttonGacha = ExpectPart<Toggle>(*this, "tabs/tabGacha");
    _buttonQuest = ExpectPart<Toggle>(*this, "tabs/tabQuest");
    _buttonShop = ExpectPart<Toggle>(*this, "tabs/tabShop");
    // The order of these names gives the indices that the tab handlers pass to `SetTabBlocker`: 0
    // draws, 1 quests, 2 shop.
    for (const std::string_view tab : {"tabGacha", "tabQuest", "tabShop"}) {
        _tabBlockerArr.push_back(ExpectPart(*this, fmt::format("tabs/{}/blocker", tab)));
    }
    // The three pages are what the popup shows; the rest it can do without.
    _gachaPage = Require<GachaBasePage>("drawPage");
    _gachaQuestPage = Require<GachaBaseQuestPage>("questPage");
    _gachaShopPage = Require<GachaBaseShopPage>("shopPage");
    _textFinalReward = ExpectPart(*this, "finalText");
    _check = ExpectPart(*this, "finalCheck");
    _finalRewardUI = ExpectPart(*this, "finalOffer");
    _finalRewardEarnUI = ExpectPart(*this, "finalEarned");
    _buttonFinalReward = ExpectButton(*this, "finalOfferClaim", &PopupGachaNewYear::OnClickFinalReward);
    ExpectButton(*this, "finalEarnedOk", &PopupGachaNewYear::OnClickFinalOk);
    ExpectButton(*this, "tutorial", &PopupGachaNewYear::OnClickTutorial);
}

void PopupGachaNewYear::CorvantaAwake() {
    BindTab(_buttonGacha, &PopupGachaNewYear::OnClickGacha);
    BindTab(_buttonQuest, &PopupGachaNewYear::OnClickQuest);
    BindTab(_buttonShop, &PopupGachaNewYear::OnClickShop);
    ListenShared();
}

void PopupGachaNewYear::Show() {
    AbstractPopup::Show();
    ModuleGacha* gacha = TakeRunningEvent();
    if (!gacha) return;
    SetTimer();
    // Clearing first keeps a second `Show` without a `Hide` between from stacking another
    // subscription on the label.
    _currencyDisposable.Clear();
    gacha->Currency.Subscribe(_currencyDisposable, [this](int currency) {
        if (_textCurrency) _textCurrency->SetText(fmt::format("{}", currency));
    });
    Log::Info("{} 유저 데이터의 가챠 날짜 갖고오기", LogHeader);
    // The day's login counts first, so that the quest tab opens with it.
    gacha->CheckAttendance();
    // This only marks the toggle; the quest page itself is opened by the `OnClickQuest` call
    // below.
    if (_buttonQuest) _buttonQuest->SetOnSilently(true);
    _gachaPage->Initialize();
    _gachaPage->OnStepChanged = {this, &PopupGachaNewYear::SetStepChanged};
    OnClickQuest();
    SetCurrentStep();
    CheckTutorial();
    CheckFinalRewardButton();
}

// The currency callback captures `this` and writes to the label, so it is dropped before the base
// class hides the popup.
void PopupGachaNewYear::Hide() {
    _currencyDisposable.Clear();
    GachaEventPopup::Hide();
}

// Puts the doors in their resting state without a tween. The step runs one past `MaxStep` when all
// are done, so it is capped: with `MaxStep` 5 and step 6, `shown` is 5 and the door at index 4
// stays visible.
void PopupGachaNewYear::SetCurrentStep() {
    SetStepLabel();
    const auto user = User();
    if (!user || !_currentGachaData) return;
    const int shown = std::min(user->GachaCurrentStep, _currentGachaData->MaxStep());
    for (size_t i = 0; i < _doorArr.size(); ++i) _doorArr[i]->SetAlpha(static_cast<int>(i) + 1 == shown ? 1.0f : 0.0f);
}

// Runs after the user's step has already moved on, so the step just finished is `step - 1`. One
// sequence flies the stars to the door and then swaps the doors.
void PopupGachaNewYear::SetStepChanged() {
    SetStepLabel();
    const auto user = User();
    if (!user) return;
    const int step = user->GachaCurrentStep;
    TweenSequence change = Tweens::Sequence(this);
    if (!_stepStarArr.empty() && !_doorArr.empty()) {
        // The position of the first door serves as the target at every step, whichever door is
        // showing.
        const Vec3 door = _doorArr[0]->Object().Position();
        for (size_t i = 0; i < _stepStarArr.size(); ++i) {
            const Tween jump = Tweens::Jump(*_stepStarArr[i], door, 30, 1, _duration).Ease(Ease::InQuad);
            // The first jump is appended and opens the sequence; the rest are inserted at time 0
            // so that all stars fly together. The callback follows the first jump, and as the
            // jumps share `_duration`, it hides the stars when all have landed.
            if (i == 0) {
                change.Append(jump).AppendCallback({this, [this] {
                                                        for (const Handle<SceneObject>& star : _stepStarArr) {
                                                            star->SetActive(false);
                                                        }
                                                    }});
            } else {
                change.Insert(0, jump);
            }
        }
    }
    // After the last step there is no door past it: only the last one fades.
    const int previous = step - 2;
    // On reaching step 3, `previous` is 1 and `next` is 2: the second door fades out and the third
    // fades in. At step 1 `previous` is -1, and the range check skips it.
    const int next = step - 1;
    if (previous >= 0 && previous < static_cast<int>(_doorArr.size())) {
        change.Append(Tweens::Fade(*_doorArr[previous], 0, _duration).Ease(Ease::InQuad));
    }
    if (next >= 0 && next < static_cast<int>(_doorArr.size())) {
        // `Join` starts this fade together with the one before it, so the doors cross-fade instead
        // of leaving an empty gap.
        change.Join(Tweens::Fade(*_doorArr[next], 1, _duration).Ease(Ease::OutQuad));
    }
    // A star's resting place is the origin of its parent, so zeroing the local position undoes the
    // flight to the door.
    change.OnComplete({this, [this] {
                           for (const Handle<SceneObject>& star : _stepStarArr) star->SetLocalPosition(Vec3(0));
                       }});
    // The doors change without a word otherwise, and a step brings no prize of its own: the player is told that the
    // step is done and that new prizes wait behind the next door.
    if (_currentGachaData && step >= 2 && step <= _currentGachaData->MaxStep()) {
        // Reaching step 3 announces step 2. Step 1 has nothing finished before it, and past
        // `MaxStep` there is no next door to promise.
        ToastMessage::Show(fmt::format(fmt::runtime(Utils::GetLocalString(StepDoneString)), step - 1));
    }
    // The step may just have passed `MaxStep`, and this brings up the final offer without
    // reopening the popup.
    CheckFinalRewardButton();
}

void PopupGachaNewYear::CheckFinalRewardButton() {
    ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    if (!user || !_currentGachaData) return;
    // The comparison is strict because a step equal to `MaxStep` is still being played. With
    // `MaxStep` 5, the offer or the check mark needs step 6.
    if (user->GachaCurrentStep > _currentGachaData->MaxStep()) {
        if (!gacha->IsEarnFinalReward()) {
            ShowPart(_finalRewardUI, true);
            if (_buttonFinalReward) {
                _buttonFinalReward->SetInteractable(true);
            } else {
                // The offer has no other claim control here, so a missing button is reported
                // rather than passed over.
                ShowRewardOutOfReach("[PopupGachaNewYear] The final reward");
            }
        } else {
            ShowPart(_textFinalReward, false);
            ShowPart(_check, true);
        }
    } else {
        ShowPart(_textFinalReward, true);
        ShowPart(_check, false);
    }
}

// The button is disabled before the grant, and the earned check stops a repeated call from
// granting twice. The offer then gives way to the earned panel, which `OnClickFinalOk` closes.
void PopupGachaNewYear::OnClickFinalReward() {
    ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    if (_buttonFinalReward) _buttonFinalReward->SetInteractable(false);
    if (gacha->IsEarnFinalReward()) return;
    gacha->EarnFinalReward();
    ShowPart(_finalRewardUI, false);
    ShowPart(_textFinalReward, false);
    ShowPart(_check, true);
    ShowPart(_finalRewardEarnUI, true);
}

void PopupGachaNewYear::OnClickFinalOk() {
    ShowPart(_finalRewardEarnUI, false);
}

// The hide handler is attached only to the tutorial opened here. The one opened by
// `OnClickTutorial` carries none, so rereading it does not restart the guided claim.
void PopupGachaNewYear::CheckTutorial() {
    ShowTutorialOnce([this] {
        if (const auto tutorial =
                PopupManager::Instance().ForceShow<PopupGachaNewYearTutorial>(E_Resource::PopupGachaNewYearTutorial)) {
            tutorial->delegateOnHide.Add(this, &PopupGachaNewYear::OnHideTutorialPopup);
        }
    });
}

void PopupGachaNewYear::OnClickQuest() {
    _gachaPage->HidePage();
    _gachaShopPage->Hide();
    _gachaQuestPage->SetData(-1, true);
    SetTabBlocker(1);
}

void PopupGachaNewYear::OnClickGacha() {
    _gachaQuestPage->HidePage();
    _gachaShopPage->Hide();
    SetTabBlocker(0);
    const ModuleGacha* gacha = GachaViews::Module();
    // Without a module the page falls back to step 1. The arrow flag is handed over before
    // `DisableTutorialArrow` runs; in the other order the page could miss the arrow.
    _gachaPage->SetData(gacha ? gacha->CurrentStep.Value() : 1, _isTutorialArrowEnable);
    DisableTutorialArrow();
}

void PopupGachaNewYear::OnClickShop() {
    _gachaPage->HidePage();
    _gachaQuestPage->HidePage();
    // The shop page receives a callback that hides the whole popup, not just the page.
    _gachaShopPage->Show({this, [this] { Hide(); }});
    SetTabBlocker(2);
}

// A blocker covers each tab but the selected one: index 1 shows blockers 0 and 2 and clears the
// quest tab's.
void PopupGachaNewYear::SetTabBlocker(int selectIndex) {
    for (size_t i = 0; i < _tabBlockerArr.size(); ++i) ShowPart(_tabBlockerArr[i], static_cast<int>(i) != selectIndex);
}

void PopupGachaNewYear::OnClickTutorial() {
    PopupManager::Instance().ForceShow(E_Resource::PopupGachaNewYearTutorial);
}

// Second link of the guide: closing the tutorial hands the quest page a callback, and that
// callback points the player to a tab with `ShowTabArrow`.
void PopupGachaNewYear::OnHideTutorialPopup() {
    _gachaQuestPage->SetTutorialProgress({this, &PopupGachaNewYear::TutorialProgress_AfterClaim});
}

void PopupGachaNewYear::TutorialProgress_AfterClaim() {
    ShowTabArrow();
}
