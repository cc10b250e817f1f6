/*
 * Plays a timed banner in front of two outcomes of a draw, a limited prize and a step change, and
 * handles a finished video in the shop. The page gives the banner a callback, which runs once the
 * banner has closed. If the page is disabled first, it takes the callback back and holds it until
 * ShowHeldDraw runs it. The price label is written beside these steps, so it changes along with
 * the result the player sees.
 */
#include "events/temple_gacha/gacha/popups/halloween/GachaHalloweenPages.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "base/OrderedMap.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/tweens/Tweens.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"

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
    _startPosition = ExpectPart(*this, "start");
    _endPosition = ExpectPart(*this, "end");
    _banner = ExpectPart(*this, "banner");
    _figure = ExpectPart(*this, "banner/figure");
}

// A callback still held from an earlier banner is replaced and never runs, so a caller that needs
// it must call TakePending first.
void EffectLimitGachaUI::SetEffect(Callback<> completeCallback) {
    _completeCallback = std::move(completeCallback);
    ResetEffect();
    Object().SetActive(true);
    _routine = StartRoutine(ShowEffect());
}

// Only the routine stops. The callback stays, so TakePending can still hand it over after the
// banner's own OnDisable has come through here.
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
    // The callback is taken out and the object switched off before it runs. It may start this
    // banner again through SetEffect, and clearing or switching off afterwards would undo that new
    // showing.
    const Callback<> done = std::exchange(_completeCallback, {});
    Object().SetActive(false);
    done();
}

void EffectLimitGachaUI::OpenEffect() {
    if (!_banner) return;
    _banner->SetLocalScale(Vec2(1, 0));
    Tweens::ScaleY(*_banner, 1, _openDuration).Ease(Ease::OutBack);
}

void EffectLimitGachaUI::MoveLeft() {
    if (!_figure || !_startPosition || !_endPosition) return;
    SceneObject& figure = *_figure;
    figure.SetLocalPosition(_startPosition->LocalPosition());
    // The crossing drives x alone and the hops add to y alone, so both can move the figure at the
    // same time.
    Tweens::MoveLocalX(figure, _endPosition->LocalPosition().x, _moveDuration).Ease(Ease::Linear);
    // A hop is a rise and a fall of an eighth of the move each, so four hops fill it: at 1.2
    // seconds a half is 0.15, and 4 x 2 x 0.15 = 1.2. A change to Hops needs a new factor here, or
    // hopping and crossing end apart.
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
    if (!_banner) return;
    Tweens::ScaleY(*_banner, 0, _openDuration).Ease(Ease::InBack);
}

void GachaHalloweenPage::Bind() {
    GachaBasePage::Bind();
    _limitEffect = ExpectPart<EffectLimitGachaUI>(*this, "limitEffect");
    _stepChangeEffect = ExpectPart<EffectLimitGachaUI>(*this, "stepEffect");
    // Pictures are numbered from 1 without gaps: with step1, step2 and step4 in the layout, the
    // search ends at 3 and step4 is not found.
    for (int step = 1;; ++step) {
        const Handle<SceneObject> picture = Optional<SceneObject>(fmt::format("stepEffect/banner/step{}", step));
        if (!picture) break;
        _stepDict[step] = picture;
    }
}

void GachaHalloweenPage::OnDisable() {
    // A banner cut short keeps what it led to for the next visit, so that the draw's step change is not lost.
    if (_limitEffect) {
        // An empty callback does not overwrite a held one, so leaving the page again before
        // ShowHeldDraw keeps the earlier result.
        if (Callback<> limit = _limitEffect->TakePending()) _pendingLimit = std::move(limit);
        _limitEffect->Object().SetActive(false);
    }
    if (_stepChangeEffect) {
        if (Callback<> step = _stepChangeEffect->TakePending()) _pendingStep = std::move(step);
        _stepChangeEffect->Object().SetActive(false);
    }
    if (_isTutorialArrowEnable) {
        _sequenceArrow.Kill();
        ShowPart(_gachaButtonArrow, false);
    }
}

void GachaHalloweenPage::SetData(int day, bool isTutorialEnable) {
    GachaBasePage::SetData(day, isTutorialEnable);
    SetCurrencyText();
}

void GachaHalloweenPage::OnClickGacha() {
    GachaBasePage::OnClickGacha();
    // The label drops with the result; a limited prize's banner plays first, and the label waits for it.
    if (!_limitEffect || !_limitEffect->IsPlaying()) SetCurrencyText();
}

// Each field is emptied before its callback runs, so a held result is shown once.
void GachaHalloweenPage::ShowHeldDraw() {
    std::exchange(_pendingStep, {})();
    // A limited prize whose banner was cut short shows its result now, for the player to close.
    std::exchange(_pendingLimit, {})();
}

void GachaHalloweenPage::SetCurrencyText() {
    if (const ModuleGacha* gacha = GachaViews::Module()) WritePrice(gacha->Currency.Value());
}

bool GachaHalloweenPage::IsShowingDraw() const {
    return (_limitEffect && _limitEffect->IsPlaying()) || (_stepChangeEffect && _stepChangeEffect->IsPlaying()) ||
           GachaBasePage::IsShowingDraw();
}

void GachaHalloweenPage::ShowLimitRewardEffect(const GachaRewardData& reward, bool allReceivedReward) {
    // Without its banner the prize goes straight to its result.
    if (!_limitEffect) return EarnLimitReward(reward, allReceivedReward);
    // The callback runs after the banner, perhaps on a later visit, when the referenced reward may
    // be gone; it therefore carries its own copy.
    const GachaRewardData drawn = reward;
    _limitEffect->SetEffect({this, [this, drawn, allReceivedReward] { EarnLimitReward(drawn, allReceivedReward); }});
}

// Writes the label that OnClickGacha left alone while the limited prize's banner was playing.
void GachaHalloweenPage::EarnLimitReward(const GachaRewardData& reward, bool allReceivedReward) {
    GachaBasePage::EarnLimitReward(reward, allReceivedReward);
    SetCurrencyText();
}

void GachaHalloweenPage::ShowNextStepEffect() {
    const ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    // A step without a picture, such as one past the last, leaves the pictures as they are.
    if (const Handle<SceneObject>* picture = FindValue(_stepDict, gacha->CurrentStep.Value())) {
        for (const auto& [step, other] : _stepDict) other->SetActive(other == *picture);
    }
    // Once the banner has crossed, the slots turn over to the new step's prizes; at once without a banner.
    if (!_stepChangeEffect) return GachaBasePage::ShowNextStepEffect();
    // The qualified call goes to the shared turnover; a plain virtual call would come back here
    // and start the banner again.
    _stepChangeEffect->SetEffect({this, [this] { GachaBasePage::ShowNextStepEffect(); }});
}

void GachaHalloweenShopPage::OnCompleteRewarded() {
    PlayerPrefsManager::SetInt(PlayerPrefsManager::GetKeyByUID("is_show_reward_ad"), 1);
    // The video is counted and reported before the module is looked up, so both happen even when
    // the event is no longer there.
    AppEventUtil::AddShowRewardAdCount();
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::ADS_DIAMOND_BALLOON);
    ModuleGacha* gacha = GachaViews::Module();
    if (!gacha) return;
    // The module pays the video's currency with its count; paying it here as well would pay it twice.
    gacha->ShowAds();
    SetAdsButtonState();
    SetAdsCountText();
}
