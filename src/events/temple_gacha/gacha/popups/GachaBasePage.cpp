/*
 * Takes a draw from the tap to the shown prize, in a plain form and in a New Year form that adds a
 * turning light and a thrown star. A tap checks that a draw may be made, asks ModuleGacha for it
 * and hands the prize to the result panel. A limited prize also redraws the slots, and one that
 * completes the step brings in the next step's prizes once the panel closes. The module settles
 * the draw before anything moves, so the spin and the throw are display alone. Their completion
 * callbacks still carry the step change, so each must run once, either on time or at the next
 * visit.
 */
#include "events/temple_gacha/gacha/popups/GachaBasePage.h"

#include <cmath>

#include <fmt/format.h>

#include "base/OrderedMap.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/RewardOutOfReach.h"
#include "events/temple_gacha/gacha/GachaController.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "net/NetworkManager.h"

REGISTER_COMPONENT(GachaBasePage);
REGISTER_COMPONENT(GachaNewYearPage);

namespace {

/// Ring places a second.
constexpr float SpinSpeed = 20;

}  // namespace

void GachaBasePage::Bind() {
    // A draw is shown until the player closes it, so the page cannot do without the panel that shows it.
    _gachaResultUI = Require<GachaResultUI>("result");
    _buttonGacha = ExpectPart<Button>(*this, "draw");
    _textGachaPrice = ExpectPart<Label>(*this, "draw/row/price");
    _gachaButtonArrow = ExpectPart(*this, "drawArrow");
    _rewardUIArr = Object().GetComponentsInChildren<GachaRewardUI>(Search::All);
    if (_buttonGacha) _buttonGacha->OnClick.Add(this, [this] { OnClickGacha(); });
}

// Pages that override PriceFollowsCurrency to return false skip this subscription and have the
// price written by Initialize.
void GachaBasePage::Awake() {
    // The label follows the currency for the page's whole life, hidden or not.
    if (!PriceFollowsCurrency()) return;
    if (ModuleGacha* gacha = GachaViews::Module())
        gacha->Currency.Subscribe(this, [this](int currency) { WritePrice(currency); });
}

void GachaBasePage::WritePrice(int currency) {
    const ModuleGacha* gacha = GachaViews::Module();
    // A currency change can arrive before Initialize has taken the event's data, so the data is
    // fetched here on demand.
    if (!_currentGachaData && gacha) _currentGachaData = gacha->GetCurrentData();
    if (!_currentGachaData || !_textGachaPrice) return;
    _textGachaPrice->SetText(fmt::format("{}/{}", currency, _currentGachaData->RequiredGachaPrice()));
}

const std::vector<GachaRewardData>* GachaBasePage::StepRewards(int step) const {
    const auto* rewards = _currentGachaData ? FindValue(_currentGachaData->RewardData(), step) : nullptr;
    // The line comes from a virtual method, so it is a runtime format string and must hold one
    // placeholder, for the step. The error is also logged when there is no event data at all.
    if (!rewards) SRLog::LogError(fmt::format(fmt::runtime(NoRewardDataLine()), step));
    return rewards;
}

void GachaBasePage::Initialize() {
    const ModuleGacha* gacha = GachaViews::Module();
    _currentGachaData = gacha ? gacha->GetCurrentData() : nullptr;
    if (!_currentGachaData) return;
    // The module's step can pass the last one when everything is complete: with a MaxStep of 5 and
    // a current step of 6, the page keeps showing step 5.
    _currentStep = std::min(gacha->CurrentStep.Value(), _currentGachaData->MaxStep());
    const auto* rewards = StepRewards(_currentStep);
    if (!rewards) return;
    for (size_t i = 0; i < _rewardUIArr.size(); ++i) {
        // A step with fewer prizes than slots hides the rest.
        _rewardUIArr[i]->Object().SetActive(i < rewards->size());
        if (i < rewards->size()) _rewardUIArr[i]->Initialize((*rewards)[i]);
    }
    WritePrice(gacha->Currency.Value());
}

void GachaBasePage::SetData(int day, bool isTutorialEnable) {
    _currentStep = day;
    // The flag is set before the call, so Initialize runs for the first SetData alone. That first
    // time it also replaces `day` with the module's own step; later visits keep `day` and just
    // refresh the slots.
    if (!std::exchange(_isInit, true)) Initialize();
    // The page shows first: closing the last result may start what the draw still had to show, and a hidden page
    // could start none of it.
    Object().SetActive(true);
    SetRewardData();
    _gachaResultUI->Hide();
    ShowHeldDraw();
    if (isTutorialEnable) TutorialProgress();
    if (!_buttonGacha) ShowRewardOutOfReach("[GachaBasePage] A draw");
}

void GachaBasePage::SetRewardData() {
    for (const Handle<GachaRewardUI>& slot : _rewardUIArr) {
        // Slots that Initialize switched off hold no prize of this step, so they are passed over.
        if (slot->Object().IsActiveSelf()) slot->SetData();
    }
}

void GachaBasePage::HidePage() {
    Object().SetActive(false);
}

ModuleGacha* GachaBasePage::ReadyToDraw() const {
    // The order decides what the player notices: offline gives a toast without the tap sound,
    // while too little currency gives the sound and then a toast at the draw button, or at the
    // page when the button is absent. Without a module the result is null and no toast appears.
    if (!NetworkManager::Instance().IsNetworkOn()) {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet);
        return nullptr;
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    ModuleGacha* gacha = GachaViews::Module();
    if (gacha && !gacha->CheckGachaCurrency()) {
        ToastMessage::Show(ToastMessageType::NotEnoughEventCurrency,
                           (_buttonGacha ? _buttonGacha->Object() : Object()).Position(), true);
        return nullptr;
    }
    return gacha;
}

void GachaBasePage::OnClickGacha() {
    // The arrow ends on any tap, even one that leads to no draw, because the player has found the
    // button.
    DisableTutorialArrow();
    // One draw at a time: the next waits until the last has been shown, so that no result or step change is lost.
    if (IsShowingDraw()) return;
    ModuleGacha* gacha = ReadyToDraw();
    if (!gacha) return;
    bool allReceivedReward = false;
    // An empty result means that no draw took place, so nothing is shown. The module sets
    // allReceivedReward, which decides whether closing the result moves the page to another step.
    const std::optional<GachaRewardData> reward = gacha->Draw(allReceivedReward, nullptr);
    if (!reward) return;
    if (reward->RewardType == GachaRewardType::Limit) {
        ShowLimitRewardEffect(*reward, allReceivedReward);
    } else {
        _gachaResultUI->SetData(*reward);
    }
}

bool GachaBasePage::IsShowingDraw() const {
    return _gachaResultUI->IsShown();
}

// A hook for pages that play something before a limited prize is shown; here the prize goes
// straight to the result panel.
void GachaBasePage::ShowLimitRewardEffect(const GachaRewardData& reward, bool allReceivedReward) {
    EarnLimitReward(reward, allReceivedReward);
}

void GachaBasePage::EarnLimitReward(const GachaRewardData& reward, bool allReceivedReward) {
    // The step change hangs on the closing of the panel, so the old step's prizes stay in place
    // behind the result. The slots themselves are redrawn at once, to count the prize just won.
    _gachaResultUI->SetData(reward,
                            allReceivedReward ? Callback<>{this, [this] { ShowNextStepEffect(); }} : Callback<>{});
    SetRewardData();
}

void GachaBasePage::ShowNextStepEffect() {
    const ModuleGacha* gacha = GachaViews::Module();
    if (!gacha || !_currentGachaData) return;
    // The module has already moved on by the time the result closes, so the step is read again. If
    // it is past MaxStep there are no further prizes to bring in, and OnStepChanged is all that is
    // left to do.
    _currentStep = gacha->CurrentStep.Value();
    if (_currentStep > _currentGachaData->MaxStep()) {
        OnStepChanged();
        return;
    }
    const auto* rewards = StepRewards(_currentStep);
    if (!rewards) return;
    for (size_t i = 0; i < _rewardUIArr.size() && i < rewards->size(); ++i)
        _rewardUIArr[i]->ShowChangeStep((*rewards)[i]);
    OnStepChanged();
}

void GachaBasePage::TutorialProgress() {
    _isTutorialArrowEnable = true;
    if (!_gachaButtonArrow) return;
    _gachaButtonArrow->SetActive(true);
    // A bounce still running from an earlier call is ended first, or two tweens would move the
    // same arrow.
    _sequenceArrow.Kill();
    _sequenceArrow = GachaViews::BounceArrow(*_gachaButtonArrow);
}

void GachaBasePage::DisableTutorialArrow() {
    // Clearing the flag in the test makes repeated calls free, which matters because each tap on
    // the draw button comes here.
    if (!std::exchange(_isTutorialArrowEnable, false)) return;
    _sequenceArrow.Kill();
    ShowPart(_gachaButtonArrow, false);
}

void GachaNewYearPage::Bind() {
    GachaBasePage::Bind();
    _gachaBlocker = ExpectPart(*this, "blocker");
    // Lights are found by number from light0 up to the first number without a part, so a gap in
    // the numbering cuts off the lights after it. The star places below follow the same rule.
    for (int i = 0;; ++i) {
        const Handle<Image> light = Optional<Image>(fmt::format("light{}", i));
        if (!light) break;
        _spinList.push_back(light);
    }
    for (int i = 0;; ++i) {
        const Handle<SceneObject> place = Optional<SceneObject>(fmt::format("stars/place{}", i));
        if (!place) break;
        _starPlaces.push_back(place);
        // One star is added for each place, even if its part is not found, so that both lists
        // share an index; ShowStarPlaces reads them side by side.
        _starList.push_back(ExpectPart(*this, fmt::format("stars/place{0}/star{0}", i)));
    }
    _limitRewardStar = ExpectPart(*this, "thrownStar");
}

void GachaNewYearPage::Initialize() {
    GachaBasePage::Initialize();
    // The stars need the step and the event data, which the base call has just set.
    SetStepStar();
}

int GachaNewYearPage::GetSpinIndex(int rewardIndex) const {
    const int n = static_cast<int>(_spinList.size());
    const int half = n / 2;
    // The first half of the ring runs in prize order and the second half runs backwards, as when
    // two rows of prizes are walked as a circle. With 8 lights, prizes 0 to 3 keep their places,
    // prize 4 goes to place 7 and prize 7 to place 4.
    return rewardIndex < half ? rewardIndex : n - 1 - rewardIndex + half;
}

void GachaNewYearPage::OnClickGacha() {
    if (_isPlayGacha) return;
    DisableTutorialArrow();
    ModuleGacha* gacha = ReadyToDraw();
    if (!gacha) return;
    // The guard and the blocker go up before the draw, and both must come down again if the module
    // makes none, or the button would stay dead.
    _isPlayGacha = true;
    ShowPart(_gachaBlocker, true);
    bool allReceivedReward = false;
    const GachaNewYearFixData fixData;
    const std::optional<GachaRewardData> reward = gacha->Draw(allReceivedReward, &fixData);
    if (!reward) {
        ShowPart(_gachaBlocker, false);
        _isPlayGacha = false;
        return;
    }
    // The callback runs after this method has returned, so it holds its own copy of the prize.
    const GachaRewardData drawn = *reward;
    _spin.Stop();
    _spin = StartRoutine(Spin(GetSpinIndex(drawn.Index), {this, [this, drawn, allReceivedReward] {
                                                              ShowPart(_gachaBlocker, false);
                                                              SetDisableSpin();
                                                              if (drawn.RewardType == GachaRewardType::Limit) {
                                                                  // For a limited prize the guard stays up here: it
                                                                  // falls when the star thrown on closing the result
                                                                  // has landed. An ordinary prize throws no star, so
                                                                  // its guard falls at once.
                                                                  EarnLimitReward(drawn, allReceivedReward);
                                                              } else {
                                                                  _gachaResultUI->SetData(drawn);
                                                                  _isPlayGacha = false;
                                                              }
                                                          }}));
}

Routine GachaNewYearPage::Spin(int targetIndex, Callback<> completeCallback) {
    // The callback is kept in a member rather than in the routine, so that OnDisable can still
    // rescue it after stopping the routine.
    _earnCallback = std::move(completeCallback);
    std::vector<int> valid;
    for (int i = 0; i < static_cast<int>(_spinList.size()); ++i) {
        // The drawn prize is always a place the light may rest on: its slot may have been complete before the draw
        // was made only when the draw was forced.
        const bool complete = i < static_cast<int>(_rewardUIArr.size()) && _rewardUIArr[i]->IsComplete;
        if (!complete || i == targetIndex) valid.push_back(i);
    }
    const int m = static_cast<int>(valid.size());
    const auto at = std::ranges::find(valid, targetIndex);
    // A target outside the ring gives -1, and the light then ends on the last valid place.
    const int b = at == valid.end() ? -1 : static_cast<int>(at - valid.begin());
    // Two laps at full speed, then one lap and the way to the target while slowing. With 8 valid
    // places and the target at position 3, that is 16 places in 0.8 seconds and 11 places in 1.1
    // seconds.
    const float constant = 2.0f * m / SpinSpeed;
    const float slowing = 2.0f * (m + b) / SpinSpeed;
    const float total = constant + slowing;
    float elapsed = 0;
    while (elapsed < total) {
        elapsed += Time::Delta();
        float position = 0;
        if (elapsed <= constant) {
            position = elapsed * SpinSpeed;
        } else {
            const float t = slowing > 0 ? std::clamp((elapsed - constant) / slowing, 0.0f, 1.0f) : 1.0f;
            // The curve t * (2 - t) starts with slope 2, and the slowing time is twice what its
            // distance needs at full speed. The light therefore enters this phase at exactly
            // SpinSpeed, without a jerk, and reaches speed 0 at t = 1.
            position = 2.0f * m + static_cast<float>(m + b) * t * (2 - t);
        }
        UpdateImagesAlpha(position, valid);
        co_await NextFrame();
    }
    // Frames rarely end exactly on the total, so the resting place is set outright: 3 * 8 + 3 =
    // 27, and 27 modulo 8 is the target's position 3.
    UpdateImagesAlpha(static_cast<float>(3 * m + b), valid);
    co_await Seconds(1);
    // The member is emptied before the call, so OnDisable cannot keep a callback that has already
    // run.
    std::exchange(_earnCallback, {})();
}

void GachaNewYearPage::UpdateImagesAlpha(float currentPos, const std::vector<int>& validIndices) {
    SetDisableSpin();
    if (validIndices.empty()) return;
    const int count = static_cast<int>(validIndices.size());
    // The second modulo keeps the index in range for a negative position, where % gives a negative
    // remainder: -1 with 8 places becomes 7.
    const int k = ((static_cast<int>(std::floor(currentPos)) % count) + count) % count;
    for (int j = 0; j < count; ++j) {
        const int place = validIndices[j];
        if (place < static_cast<int>(_spinList.size())) _spinList[place]->SetAlpha(j == k ? 1.0f : 0.0f);
    }
}

void GachaNewYearPage::SetDisableSpin() {
    for (const Handle<Image>& light : _spinList) {
        light->SetColor(Color{});
        light->SetAlpha(0);
    }
}

void GachaNewYearPage::EarnLimitReward(const GachaRewardData& reward, bool allReceivedReward) {
    // Either way the star flies when the panel closes; the two callbacks differ in whether its
    // landing also brings in the next step.
    Callback<> close = allReceivedReward ? Callback<>{this, [this] { ShowNextStepEffect(); }}
                                         : Callback<>{this, &GachaNewYearPage::ThrowStarWithoutCallback};
    _gachaResultUI->SetData(reward, std::move(close));
    ShowPart(_limitRewardStar, true);
    SetRewardData();
}

void GachaNewYearPage::ShowNextStepEffect() {
    ThrowStar({this, &GachaNewYearPage::OnStepChange});
}

void GachaNewYearPage::OnStepChange() {
    // The call names the base class because the override would throw another star. It also moves
    // _currentStep on, so the places must be counted after it.
    GachaBasePage::ShowNextStepEffect();
    ShowStarPlaces();
}

void GachaNewYearPage::ThrowStar(Callback<> showNextStepEffect) {
    // A star still in flight lands first. This runs its waiting step change and puts the star back
    // at its resting position, which is the position saved below.
    FinishThrow();
    // No draw while the star flies: its landing shows the step change of the draw before.
    _isPlayGacha = true;
    if (_starList.empty()) {
        _isPlayGacha = false;
        showNextStepEffect();
        return;
    }
    const ModuleGacha* gacha = GachaViews::Module();
    // The newest star belongs at the count minus one: a third prize lights index 2. A count of 0
    // picks the last star, and a count beyond the row is held to the last one as well.
    int target = (gacha ? gacha->GetEarnLimitRewardCount() : 0) - 1;
    if (target < 0) target = static_cast<int>(_starList.size()) - 1;
    target = std::min(target, static_cast<int>(_starList.size()) - 1);
    const Handle<SceneObject> slot = _starList[target];
    _throwDone = {this, [this, slot, next = std::move(showNextStepEffect)] {
                      slot->SetActive(true);
                      ResetThrowStar();
                      // The follow-up runs while the guard is still up, so a tap cannot start a
                      // draw in the middle of the step change.
                      next();
                      _isPlayGacha = false;
                  }};
    // Without a star to fly, its slot lights at once.
    if (!_limitRewardStar) return FinishThrow();
    _limitRewardStar->SetActive(true);
    _throwStarPosition = _limitRewardStar->Position();
    _throw = Tweens::Jump(*_limitRewardStar, slot->Position(), 50, 1, 1)
                 .Ease(Ease::OutBack)
                 .OnComplete({this, &GachaNewYearPage::FinishThrow});
}

void GachaNewYearPage::FinishThrow() {
    // Emptying the member first makes the landing happen once, whether the tween completes, a new
    // throw cuts it short or this is called with nothing in flight.
    const Callback<> done = std::exchange(_throwDone, {});
    if (!done) return;
    _throw.Kill();
    done();
}

void GachaNewYearPage::ResetThrowStar() {
    if (!_limitRewardStar) return;
    _limitRewardStar->SetActive(false);
    _limitRewardStar->SetPosition(_throwStarPosition);
}

void GachaNewYearPage::SetStepStar() {
    for (const Handle<SceneObject>& star : _starList) star->SetActive(false);
    const ModuleGacha* gacha = GachaViews::Module();
    const int earned = gacha ? gacha->GetEarnLimitRewardCount() : 0;
    for (int i = 0; i < earned && i < static_cast<int>(_starList.size()); ++i) _starList[i]->SetActive(true);
    ShowStarPlaces();
}

void GachaNewYearPage::ShowStarPlaces() {
    // One place for each limited prize the step holds; a star still lit from the step before keeps its place.
    int places = 0;
    // The table is read directly instead of through StepRewards, because passing the last step is
    // normal here and must not log an error. No places are counted then, and just the lit stars
    // keep theirs.
    if (const auto* rewards = _currentGachaData ? FindValue(_currentGachaData->RewardData(), _currentStep) : nullptr) {
        for (const GachaRewardData& reward : *rewards) {
            // A limited prize can be won Max times and each win is a star: limits of 1, 1 and 2
            // give 4 places.
            if (reward.RewardType == GachaRewardType::Limit) places += std::max(reward.Max, 0);
        }
    }
    for (std::size_t i = 0; i < _starPlaces.size(); ++i) {
        _starPlaces[i]->SetActive(static_cast<int>(i) < places || _starList[i]->IsActiveSelf());
    }
}

void GachaNewYearPage::Update() {
    // A shortcut for trying the throw: never in a player's build, where it would clear the draw guard.
    if constexpr (!QUILLMARA_DEVELOPER) return;
    if (Input::KeyDown(Key::V)) ThrowStar();
}

void GachaNewYearPage::OnDisable() {
    // The draw was made and paid: what the spin and the star were still to show is kept for the next visit, when the
    // result is set up and closed and the star lands, so that no step change is lost.
    _spin.Stop();
    if (_earnCallback) _pendingEarn = std::exchange(_earnCallback, {});
    if (_throwDone) {
        _throw.Kill();
        _pendingThrow = std::exchange(_throwDone, {});
    }
    ShowPart(_gachaBlocker, false);
    _isPlayGacha = false;
}

void GachaNewYearPage::SetData(int day, bool isTutorialEnable) {
    // Both calls are made whether or not something was held, so an empty Callback must do nothing
    // when called. They come before the base call, which closes the result that the held spin sets
    // up and so starts its star.
    std::exchange(_pendingThrow, {})();
    std::exchange(_pendingEarn, {})();
    GachaBasePage::SetData(day, isTutorialEnable);
}
