/*
 * Shows the event on three tabs, of which one page is open at a time: each tab's handler hides the
 * other two pages before it fills its own. Show prepares the event, opens the quest tab and
 * connects the draw page's step changes to SetStepChanged. The step in the user's data decides
 * both which step picture is visible and whether the final prize can be claimed. On the first
 * opening, a guide leads from the tutorial popup through a quest claim to the draw tab, each stage
 * started by the callback of the one before.
 */
#include "events/temple_gacha/gacha/popups/halloween/PopupHalloween.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/RewardOutOfReach.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "events/temple_gacha/gacha/popups/halloween/GachaHalloweenPages.h"
#include "ui/lobby/LobbyCamps.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupHalloween);
REGISTER_COMPONENT(PopupHalloweenTutorial);

namespace {

constexpr float FinalArrowX = 130;

}  // namespace

void PopupHalloween::Bind() {
    _buttonTutorial = ExpectButton(*this, "tutorial", &PopupHalloween::OnClickTutorial);
    _toggleGacha = ExpectPart<Toggle>(*this, "tabs/tabGacha");
    _toggleQuest = ExpectPart<Toggle>(*this, "tabs/tabQuest");
    _toggleShop = ExpectPart<Toggle>(*this, "tabs/tabShop");
    BindShared();
    // The step pictures must be numbered from 1 without a gap, since the first missing number ends
    // the search.
    for (int step = 1;; ++step) {
        const Handle<FadeGroup> group = Optional<FadeGroup>(fmt::format("steps/step{}", step));
        if (!group) break;
        _stepDict[step] = group;
    }
    // The three pages are what the popup shows; the rest it can do without.
    _gachaPage = Require<GachaHalloweenPage>("drawPage");
    // The handlers below use the pages without null checks, so these must stay required, unlike
    // the parts that are tested before use.
    _questPage = Require<GachaHalloweenQuestPage>("questPage");
    _shopPage = Require<GachaHalloweenShopPage>("shopPage");
    _buttonFinalReward = ExpectButton(*this, "final", &PopupHalloween::OnClickFinalReward);
    _textFinalReward = ExpectPart(*this, "finalText");
    _textClaim = ExpectPart(*this, "final/claim");
    _check = ExpectPart(*this, "final/check");
    _finalArrow = ExpectPart(*this, "finalArrow");
    _finalRewardPanel = ExpectPart(*this, "finalPanel");
    ExpectButton(*this, "finalClaim", &PopupHalloween::OnClickFinalClaim);
    BindTab(_toggleGacha, &PopupHalloween::OnClickGacha);
    BindTab(_toggleQuest, &PopupHalloween::OnClickQuest);
    BindTab(_toggleShop, &PopupHalloween::OnClickShop);
}

void PopupHalloween::CorvantaAwake() {
    ListenShared();
}

void PopupHalloween::Show() {
    AbstractPopup::Show();
    // The panel may still be open from an earlier showing, so it is closed before anything can
    // return early.
    ShowPart(_finalRewardPanel, false);
    ModuleGacha* gacha = TakeRunningEvent();
    if (!gacha) return;
    SetTimer();
    Log::Info("{} 유저 데이터의 가챠 날짜 갖고오기", LogHeader);
    // The day's login counts first, so that the quest tab opens with it.
    gacha->CheckAttendance();
    // Set silently because OnClickQuest is called below: a reported change would open the quest
    // page twice, and the direct call also works when the toggle is missing.
    if (_toggleQuest) _toggleQuest->SetOnSilently(true);
    _gachaPage->Initialize();
    _gachaPage->OnStepChanged = {this, &PopupHalloween::SetStepChanged};
    OnClickQuest();
    SetCurrentStep();
    CheckTutorial();
    CheckFinalRewardButton();
    SetBGM();
}

void PopupHalloween::Hide() {
    // The arrow's bounce belongs to this popup, so it is ended here before the shared closing.
    _finalArrowSequence.Kill();
    GachaEventPopup::Hide();
}

void PopupHalloween::SetBGM() {
    Global::SoundMgr().StopBGM();
    if (LobbyCamps* camps = ServiceSlot<LobbyCamps>::Get()) camps->GachaPopupBGM();
}

// Brings the pictures in line with the saved step when the popup opens, all at once;
// SetStepChanged is the staged version for a step gained while it is open.
void PopupHalloween::SetCurrentStep() {
    SetStepLabel();
    const auto user = User();
    if (!user) return;
    for (const auto& [step, group] : _stepDict) {
        SceneObject& shown = group->Object();
        if (step == user->GachaCurrentStep) {
            Tweens::Fade(*group, 1, 0.5f).Ease(Ease::Linear);
            Tweens::Scale(shown, 1.0f, _duration).Ease(Ease::OutBack);
        } else if (group->Alpha() > 0.5f) {
            Tweens::Fade(*group, 0, 0.5f).Ease(Ease::Linear);
        }
    }
}

// Expects the user's data to hold the new step already, so the picture to put away is the one
// before it. Going from 2 to 3, picture 2 fades and shrinks to half size first, and only then does
// picture 3 fade in and grow to full size.
void PopupHalloween::SetStepChanged() {
    SetStepLabel();
    const auto user = User();
    if (!user) return;
    const int step = user->GachaCurrentStep;
    TweenSequence change = Tweens::Sequence(this);
    if (const Handle<FadeGroup>* previous = FindValue(_stepDict, step - 1)) {
        change.Append(Tweens::Fade(**previous, 0, _duration).Ease(Ease::InQuad))
            .Join(Tweens::Scale((*previous)->Object(), 0.5f, _duration).Ease(Ease::InBack));
    }
    // After the last step the layout may have no picture for the step past it.
    if (const Handle<FadeGroup>* next = FindValue(_stepDict, step)) {
        change.Append(Tweens::Fade(**next, 1, _duration).Ease(Ease::OutQuad))
            .Join(Tweens::Scale((*next)->Object(), 1.0f, _duration).Ease(Ease::OutBack));
    }
    // The new step may be the one past the last, which opens the final prize.
    CheckFinalRewardButton();
}

void PopupHalloween::CheckFinalRewardButton() {
    ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    if (!user || !_currentGachaData) return;
    // The prize opens past the last step, not on it: with a MaxStep of 5, step 5 is still locked
    // and step 6 is not. Locked shows the text alone, reached shows an active button with the
    // claim text, and earned shows a disabled button with the check.
    const bool reached = user->GachaCurrentStep > _currentGachaData->MaxStep();
    const bool earned = reached && gacha->IsEarnFinalReward();
    ShowPart(_textFinalReward, !reached);
    if (_buttonFinalReward) {
        _buttonFinalReward->Object().SetActive(reached);
        _buttonFinalReward->SetInteractable(reached && !earned);
    }
    if (reached) {
        ShowPart(_textClaim, !earned);
        ShowPart(_check, earned);
    }
    if (reached && !earned && !_buttonFinalReward) ShowRewardOutOfReach("[PopupHalloween] The final reward");
    if (!reached || earned) {
        _finalArrowSequence.Kill();
        ShowPart(_finalArrow, false);
        return;
    }
    if (!_finalArrow) return;
    _finalArrow->SetActive(true);
    // Measured, like its template's place, from the foot of the well: the local position starts at the well's middle.
    Widget& arrow = Widget::Of(*_finalArrow);
    arrow.SetAnchoredPosition({FinalArrowX, arrow.AnchoredPosition().y});
    // This runs at every opening and step change, so the former bounce ends first; otherwise two
    // tweens would move the same arrow.
    _finalArrowSequence.Kill();
    _finalArrowSequence = GachaViews::BounceArrow(*_finalArrow, 30);
}

void PopupHalloween::CheckTutorial() {
    ShowTutorialOnce([this] {
        if (const auto tutorial =
                PopupManager::Instance().ForceShow<PopupHalloweenTutorial>(E_Resource::PopupHalloweenTutorial)) {
            // The hook starts the guided claim when the explanation closes. OnClickTutorial opens
            // the same popup without adding one, since there it is only being read again.
            tutorial->delegateOnHide.Add(this, &PopupHalloween::OnHideTutorialPopup);
        }
    });
}

void PopupHalloween::OnClickQuest() {
    Log::Info("{} OnClickQuest", LogHeader);
    _gachaPage->HidePage();
    _shopPage->Hide();
    _questPage->SetData(-1, true);
}

void PopupHalloween::OnClickGacha() {
    Log::Info("{} OnClickGacha", LogHeader);
    _questPage->HidePage();
    _shopPage->Hide();
    const ModuleGacha* gacha = GachaViews::Module();
    // The arrow flag is passed on before DisableTutorialArrow runs, so the draw page still learns
    // that the guide has led here. Without a module the page opens on step 1.
    _gachaPage->SetData(gacha ? gacha->CurrentStep.Value() : 1, _isTutorialArrowEnable);
    DisableTutorialArrow();
}

void PopupHalloween::OnClickShop() {
    Log::Info("{} OnClickShop", LogHeader);
    _gachaPage->HidePage();
    _questPage->HidePage();
    _shopPage->Show();
}

void PopupHalloween::OnClickTutorial() {
    Log::Info("{} OnClickTutorial", LogHeader);
    PopupManager::Instance().ForceShow(E_Resource::PopupHalloweenTutorial);
}

void PopupHalloween::OnClickFinalReward() {
    Log::Info("{} OnClickFinalReward", LogHeader);
    ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    // A prize already taken is not given again; the tap only brings the button, text and check up
    // to date.
    if (gacha->IsEarnFinalReward()) {
        if (_buttonFinalReward) _buttonFinalReward->SetInteractable(false);
        ShowPart(_textClaim, false);
        ShowPart(_check, true);
        return;
    }
    // The prize is given by this tap, before the panel opens, so it does not depend on how the
    // panel is closed.
    gacha->EarnFinalReward();
    // The prize is taken: the button cannot be tapped again while the panel shows.
    if (_buttonFinalReward) _buttonFinalReward->SetInteractable(false);
    _finalArrowSequence.Kill();
    ShowPart(_finalArrow, false);
    ShowPart(_finalRewardPanel, true);
}

// Closes the panel and the whole popup; it gives nothing, since OnClickFinalReward has already
// done so.
void PopupHalloween::OnClickFinalClaim() {
    ShowPart(_finalRewardPanel, false);
    Hide();
}

// The guide waits here for the player's claim on the quest page, and the arrow towards the tabs
// appears only after it.
void PopupHalloween::OnHideTutorialPopup() {
    _questPage->SetTutorialProgress({this, &PopupHalloween::TutorialProgress_AfterClaim});
}

void PopupHalloween::TutorialProgress_AfterClaim() {
    ShowTabArrow();
}
