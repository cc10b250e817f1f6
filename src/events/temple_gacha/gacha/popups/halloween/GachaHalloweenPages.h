#pragma once

#include <map>
#include <optional>
#include <vector>

#include "analytics/sources/IGachaBaseData.h"
#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
#include "events/temple_gacha/gacha/popups/GachaBasePage.h"
#include "events/temple_gacha/gacha/popups/GachaQuestViews.h"
#include "events/temple_gacha/gacha/popups/GachaShopViews.h"

class Button;
class GachaResultUI;
class GachaRewardUI;
class Label;

/// The Halloween banner that crosses the page: it opens, a figure hops across it four times, and it closes.
class EffectLimitGachaUI : public Component {
public:
    void SetEffect(Callback<> completeCallback);
    void ResetEffect();
    bool IsPlaying() const { return _routine.IsRunning(); }
    /// Stops a banner that is playing or was cut short, and hands over what was to follow it; nothing when none.
    Callback<> TakePending();

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void OnDisable() override { ResetEffect(); }
    Routine ShowEffect();
    void OpenEffect();
    void MoveLeft();
    void CloseEffect();

    Handle<SceneObject> _startPosition;
    Handle<SceneObject> _endPosition;
    Handle<SceneObject> _banner;
    Handle<SceneObject> _figure;
    float _openDuration = 0.3f;
    float _moveDuration = 1.2f;
    Callback<> _completeCallback;
    RoutineHandle _routine;
};

/// The Halloween draw tab: the shared draw tab, where a limited prize and the next step each cross the page on a
/// banner first. Its price label is written when the page shows, and with each draw's result, not at every change of
/// the currency.
class GachaHalloweenPage : public GachaBasePage {
public:
    void SetData(int day, bool isTutorialEnable = false) override;
    void OnClickGacha() override;
    void SetCurrencyText();

private:
    void Bind() override;
    void OnDisable() override;
    std::string_view NoRewardDataLine() const override {
        return "[Gacha Halloween Page] No Halloween gacha reward data : {}";
    }
    bool IsShowingDraw() const override;
    bool PriceFollowsCurrency() const override { return false; }
    void ShowHeldDraw() override;
    void ShowLimitRewardEffect(const GachaRewardData& reward, bool allReceivedReward) override;
    void EarnLimitReward(const GachaRewardData& reward, bool allReceivedReward) override;
    void ShowNextStepEffect() override;

    Handle<EffectLimitGachaUI> _limitEffect;
    std::map<int, Handle<SceneObject>> _stepDict;
    Handle<EffectLimitGachaUI> _stepChangeEffect;
    /// What the banners of a draw left unshown when the page was left.
    Callback<> _pendingLimit;
    Callback<> _pendingStep;
};

/// The Halloween quest tab: the shared quest page with its own log line.
class GachaHalloweenQuestPage final : public GachaBaseQuestPage {
protected:
    std::string_view NoQuestDataLine() const override {
        return "[Gacha Quest Page] No Halloween gacha quest data : {}";
    }
};

/// The Halloween shop tab: a video pays its currency at once, and a pack's currency arrives without a flight.
class GachaHalloweenShopPage final : public GachaBaseShopPage {
protected:
    void OnCompleteRewarded() override;
    std::string_view LogName() const override { return "GachaHalloweenShopPage"; }
    bool HasFlight() const override { return false; }
};
