#include "events/temple_gacha/gacha/popups/halloween/GachaHalloweenPages.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "base/OrderedMap.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "net/NetworkManager.h"

REGISTER_COMPONENT(EffectLimitGachaUI);
REGISTER_COMPONENT(GachaHalloweenPage);
REGISTER_COMPONENT(GachaHalloweenQuestPage);
REGISTER_COMPONENT(GachaHalloweenShopPage);

namespace {

constexpr int Hops = 4;
constexpr float HopHeight = 70;

}  // namespace

void EffectLimitGachaUI::Configure(const Properties& properties) {
    properties.Read("openDuration", _openDuration);
    properties.Read("moveDuration", _moveDuration);
}

void EffectLimitGachaUI::Bind() {
    _startPosition = Require<SceneObject>("start");
    _endPosition = Require<SceneObject>("end");
    _banner = Require<SceneObject>("banner");
    _figure = Require<SceneObject>("banner/figure");
}

void EffectLimitGachaUI::SetEffect(Callback<> completeCallback) {
    _completeCallback = std::move(completeCallback);
    ResetEffect();
    Object().SetActive(true);
    _routine = StartRoutine(ShowEffect());
}

void EffectLimitGachaUI::ResetEffect() {
    _routine.Stop();
}

Callback<> EffectLimitGachaUI::TakePending() {
    ResetEffect();
    return std::exchange(_completeCallback, {});
}

Routine EffectLimitGachaUI::ShowEffect() {
    OpenEffect();
    co_await Seconds(_openDuration);
    MoveLeft();
    co_await Seconds(_moveDuration);
    CloseEffect();
    co_await Seconds(_openDuration);
    const Callback<> done = std::exchange(_completeCallback, {});
    Object().SetActive(false);
    done();
}

void EffectLimitGachaUI::OpenEffect() {
    _banner->SetLocalScale(Vec2(1, 0));
    Tweens::ScaleY(*_banner, 1, _openDuration).Ease(Ease::OutBack);
}

void EffectLimitGachaUI::MoveLeft() {
    SceneObject& figure = *_figure;
    figure.SetLocalPosition(_startPosition->LocalPosition());
    Tweens::MoveLocalX(figure, _endPosition->LocalPosition().x, _moveDuration).Ease(Ease::Linear);
    const float half = _moveDuration * 0.125f;
    TweenSequence hops = Tweens::Sequence(&figure);
    for (int hop = 0; hop < Hops; ++hop) {
        hops.Append(Tweens::MoveLocalBy(figure, Vec2(0, HopHeight), half).Ease(Ease::OutQuad))
            .AppendCallback({&figure,
                             [&figure] {
                                 Tweens::ScaleY(figure, 0.9f, 0.1f).Ease(Ease::OutQuad);
                                 Tweens::ScaleX(figure, 1.2f, 0.1f).Ease(Ease::OutQuad);
                             }})
            .Append(Tweens::MoveLocalBy(figure, Vec2(0, -HopHeight), half).Ease(Ease::InQuad))
            .AppendCallback({&figure, [&figure] { Tweens::Scale(figure, Vec2(1), 0.1f).Ease(Ease::OutQuad); }});
    }
}

void EffectLimitGachaUI::CloseEffect() {
    Tweens::ScaleY(*_banner, 0, _openDuration).Ease(Ease::InBack);
}

void GachaHalloweenPage::Bind() {
    _buttonGacha = Require<Button>("draw");
    _textCurrency = Require<Label>("draw/row/price");
    _limitEffect = Require<EffectLimitGachaUI>("limitEffect");
    _gachaResultUI = Require<GachaResultUI>("result");
    _gachaButtonArrow = Require<SceneObject>("drawArrow");
    _stepChangeEffect = Require<EffectLimitGachaUI>("stepEffect");
    for (int step = 1;; ++step) {
        const Handle<SceneObject> picture = Optional<SceneObject>(fmt::format("stepEffect/banner/step{}", step));
        if (!picture) break;
        _stepDict[step] = picture;
    }
    _rewardUIArr = Object().GetComponentsInChildren<GachaRewardUI>(Search::All);
    _buttonGacha->OnClick.Add(this, &GachaHalloweenPage::OnClickGacha);
}

void GachaHalloweenPage::OnDisable() {
    // A banner cut short keeps what it led to for the next visit, so that the draw's step change is not lost.
    if (Callback<> limit = _limitEffect->TakePending()) _pendingLimit = std::move(limit);
    if (Callback<> step = _stepChangeEffect->TakePending()) _pendingStep = std::move(step);
    _limitEffect->Object().SetActive(false);
    _stepChangeEffect->Object().SetActive(false);
    if (_isTutorialArrowEnable) {
        _sequenceArrow.Kill();
        _gachaButtonArrow->SetActive(false);
    }
}

void GachaHalloweenPage::Initialize() {
    const ModuleGacha* gacha = GachaViews::Module();
    _currentGachaData = gacha ? gacha->GetCurrentData() : nullptr;
    if (!_currentGachaData) return;
    _currentStep = std::min(gacha->CurrentStep.Value(), _currentGachaData->MaxStep());
    const auto* rewards = FindValue(_currentGachaData->RewardData(), _currentStep);
    if (!rewards) {
        SRLog::LogErrorFormat("{} No Halloween gacha reward data : {}", LogHeader, _currentStep);
        return;
    }
    for (size_t i = 0; i < _rewardUIArr.size(); ++i) {
        // A step with fewer prizes than slots hides the rest.
        _rewardUIArr[i]->Object().SetActive(i < rewards->size());
        if (i < rewards->size()) _rewardUIArr[i]->Initialize((*rewards)[i]);
    }
}

void GachaHalloweenPage::SetData(int day, bool isTutorialEnable) {
    _currentStep = day;
    if (!std::exchange(_isInit, true)) Initialize();
    // The page shows first: the banners of a draw left unshown play on it, and a hidden page could start none.
    Object().SetActive(true);
    SetRewardData();
    SetCurrencyText();
    // Closing the last result may start the next step's banner.
    _gachaResultUI->Hide();
    std::exchange(_pendingStep, {})();
    // A limited prize whose banner was cut short shows its result now, for the player to close.
    std::exchange(_pendingLimit, {})();
    if (isTutorialEnable) TutorialProgress();
}

void GachaHalloweenPage::SetRewardData() {
    for (const Handle<GachaRewardUI>& slot : _rewardUIArr) {
        if (slot->Object().IsActiveSelf()) slot->SetData();
    }
}

void GachaHalloweenPage::SetCurrencyText() {
    const ModuleGacha* gacha = GachaViews::Module();
    const auto user = gacha ? gacha->GetUserData() : nullptr;
    if (!user || !_currentGachaData) return;
    _textCurrency->SetText(fmt::format("{}/{}", user->GachaCurrency, _currentGachaData->RequiredGachaPrice()));
}

void GachaHalloweenPage::TutorialProgress() {
    _isTutorialArrowEnable = true;
    _gachaButtonArrow->SetActive(true);
    _sequenceArrow.Kill();
    _sequenceArrow = GachaViews::BounceArrow(*_gachaButtonArrow);
}

void GachaHalloweenPage::DisableTutorialArrow() {
    if (!std::exchange(_isTutorialArrowEnable, false)) return;
    _sequenceArrow.Kill();
    _gachaButtonArrow->SetActive(false);
}

void GachaHalloweenPage::HidePage() {
    Object().SetActive(false);
}

bool GachaHalloweenPage::IsShowingDraw() const {
    return _limitEffect->IsPlaying() || _stepChangeEffect->IsPlaying() || _gachaResultUI->IsShown();
}

void GachaHalloweenPage::OnClickGacha() {
    DisableTutorialArrow();
    // One draw at a time: the next waits until the last has been shown, so that no result or step change is lost.
    if (IsShowingDraw()) return;
    if (!NetworkManager::Instance().IsNetworkOn()) {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet);
        return;
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    if (!gacha->CheckGachaCurrency()) {
        ToastMessage::Show(ToastMessageType::NotEnoughEventCurrency, _buttonGacha->Object().Position(), true);
        return;
    }
    bool allReceivedReward = false;
    const std::optional<GachaRewardData> reward = gacha->Draw(allReceivedReward, nullptr);
    if (!reward) return;
    if (reward->RewardType == GachaRewardType::Limit) {
        const GachaRewardData drawn = *reward;
        _limitEffect->SetEffect(
            {this, [this, drawn, allReceivedReward] { EarnLimitReward(drawn, allReceivedReward); }});
    } else {
        _gachaResultUI->SetData(*reward);
        SetCurrencyText();
    }
}

void GachaHalloweenPage::EarnLimitReward(const GachaRewardData& reward, bool allReceivedReward) {
    _gachaResultUI->SetData(
        reward, allReceivedReward ? Callback<>{this, &GachaHalloweenPage::ShowNextStepEffect} : Callback<>{});
    SetRewardData();
    SetCurrencyText();
}

void GachaHalloweenPage::ShowNextStepEffect() {
    const ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    if (const Handle<SceneObject>* picture = FindValue(_stepDict, gacha->CurrentStep.Value())) {
        for (const auto& [step, other] : _stepDict) other->SetActive(other == *picture);
    }
    _stepChangeEffect->SetEffect({this, &GachaHalloweenPage::StepChangeEffect});
}

void GachaHalloweenPage::StepChangeEffect() {
    const ModuleGacha* gacha = GachaViews::Module();
    if (!gacha || !_currentGachaData) return;
    _currentStep = gacha->CurrentStep.Value();
    if (_currentStep > _currentGachaData->MaxStep()) {
        OnStepChanged();
        return;
    }
    const auto* rewards = FindValue(_currentGachaData->RewardData(), _currentStep);
    if (!rewards) {
        SRLog::LogErrorFormat("{} No Halloween gacha reward data : {}", LogHeader, _currentStep);
        return;
    }
    for (size_t i = 0; i < _rewardUIArr.size() && i < rewards->size(); ++i)
        _rewardUIArr[i]->ShowChangeStep((*rewards)[i]);
    OnStepChanged();
}

void GachaHalloweenShopPage::OnCompleteRewarded() {
    PlayerPrefsManager::SetInt(PlayerPrefsManager::GetKeyByUID("is_show_reward_ad"), 1);
    AppEventUtil::AddShowRewardAdCount();
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::ADS_DIAMOND_BALLOON);
    ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    // The module pays the video's currency with its count; paying it here as well would pay it twice.
    gacha->ShowAds();
    SetAdsButtonState();
    SetAdsCountText();
}
