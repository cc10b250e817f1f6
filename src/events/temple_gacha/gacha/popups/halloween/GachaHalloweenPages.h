#pragma once

#include <map>
#include <optional>
#include <vector>

#include "analytics/sources/IGachaBaseData.h"
#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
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

/// The Halloween draw tab: the step's prizes, the draw button with the currency held over the price, the result of
/// the last draw, and the banners of a limited prize and of the next step.
class GachaHalloweenPage : public Component {
public:
    static constexpr char LogHeader[] = "[Gacha Halloween Page]";

    void Initialize();
    void SetData(int day, bool isTutorialEnable = false);
    void SetRewardData();
    void SetCurrencyText();
    void TutorialProgress();
    void DisableTutorialArrow();
    void HidePage();
    void OnClickGacha();

    /// Called once a completed step has been shown, and when the last step is passed.
    Callback<> OnStepChanged;

private:
    void Bind() override;
    void OnDisable() override;
    void EarnLimitReward(const GachaRewardData& reward, bool allReceivedReward);
    void ShowNextStepEffect();
    void StepChangeEffect();
    /// A draw is still being shown: its banner plays or its result is up.
    bool IsShowingDraw() const;

    Handle<Button> _buttonGacha;
    Handle<Label> _textCurrency;
    Handle<EffectLimitGachaUI> _limitEffect;
    Handle<GachaResultUI> _gachaResultUI;
    Handle<SceneObject> _gachaButtonArrow;
    std::map<int, Handle<SceneObject>> _stepDict;
    Handle<EffectLimitGachaUI> _stepChangeEffect;
    std::vector<Handle<GachaRewardUI>> _rewardUIArr;
    Tween _sequenceArrow;
    /// What the banners of a draw left unshown when the page was left.
    Callback<> _pendingLimit;
    Callback<> _pendingStep;
    const IGachaBaseData* _currentGachaData = nullptr;
    int _currentStep = 1;
    bool _isInit = false;
    bool _isTutorialArrowEnable = false;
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
