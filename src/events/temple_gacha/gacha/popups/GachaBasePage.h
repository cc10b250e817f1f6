#pragma once

#include <string_view>
#include <vector>

#include "analytics/sources/IGachaBaseData.h"
#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class Button;
class GachaResultUI;
class GachaRewardUI;
class Image;
class Label;
class ModuleGacha;

/// The draw tab of a gacha popup: the step's prizes, the draw button with the currency held over the price, and the
/// result of the last draw. The module draws, spends and grants; the page only shows.
class GachaBasePage : public Component {
public:
    static constexpr char LogHeader[] = "[Gacha Base Page]";

    virtual int GachCurrencyStringId() const { return _gachCurrencyStringId; }
    virtual void Initialize();
    /// Shows the page on step `day`.
    virtual void SetData(int day, bool isTutorialEnable = false);
    virtual void HidePage();
    virtual void OnClickGacha();
    void SetRewardData();
    void TutorialProgress();
    void DisableTutorialArrow();

    /// Called once a completed step has been shown, and when the last step is passed.
    Callback<> OnStepChanged;

protected:
    void Bind() override;
    void Awake() override;
    /// The module, when a draw may be made now; else null, after telling the player why.
    ModuleGacha* ReadyToDraw() const;
    /// A draw is still being shown, and the next must wait.
    virtual bool IsShowingDraw() const;
    /// Whether the price label follows every change of the currency, or is written only when the page shows a draw.
    virtual bool PriceFollowsCurrency() const { return true; }
    /// On coming back to the page, once the last result is closed: what a draw had still to show when it was left.
    virtual void ShowHeldDraw() {}
    virtual std::string_view NoRewardDataLine() const { return "[Gacha Base Page] No gacha reward data : {}"; }
    virtual void ShowLimitRewardEffect(const GachaRewardData& reward, bool allReceivedReward);
    virtual void EarnLimitReward(const GachaRewardData& reward, bool allReceivedReward);
    virtual void ShowNextStepEffect();
    /// The step's rewards in their slots' order, or null after the error line.
    const std::vector<GachaRewardData>* StepRewards(int step) const;
    void WritePrice(int currency);

    Handle<Button> _buttonGacha;
    Handle<Label> _textGachaPrice;
    Handle<GachaResultUI> _gachaResultUI;
    Handle<SceneObject> _gachaButtonArrow;
    Tween _sequenceArrow;
    std::vector<Handle<GachaRewardUI>> _rewardUIArr;
    const IGachaBaseData* _currentGachaData = nullptr;
    int _currentStep = 1;
    bool _isInit = false;
    bool _isTutorialArrowEnable = false;

private:
    int _gachCurrencyStringId = 0;
};

/// The New Year draw tab: a ring of lights turns and comes to rest on the drawn prize, and every limited prize throws
/// a star into the step's row of stars.
class GachaNewYearPage final : public GachaBasePage {
public:
    int GachCurrencyStringId() const override { return 510690; }
    void Initialize() override;
    void SetData(int day, bool isTutorialEnable = false) override;
    void OnClickGacha() override;
    /// The ring's place of a prize's place in the step.
    int GetSpinIndex(int rewardIndex) const;
    void SetStepStar();
    void ShowStarPlaces();
    void ThrowStar(Callback<> showNextStepEffect = {});
    bool IsPlayingDraw() const { return _isPlayGacha; }

private:
    void Bind() override;
    void Update() override;
    void OnDisable() override;
    void EarnLimitReward(const GachaRewardData& reward, bool allReceivedReward) override;
    void ShowNextStepEffect() override;
    Routine Spin(int targetIndex, Callback<> completeCallback);
    void UpdateImagesAlpha(float currentPos, const std::vector<int>& validIndices);
    void SetDisableSpin();
    void ThrowStarWithoutCallback() { ThrowStar(); }
    void ResetThrowStar();
    void FinishThrow();
    void OnStepChange();

    Handle<SceneObject> _gachaBlocker;
    std::vector<Handle<Image>> _spinList;
    std::vector<Handle<SceneObject>> _starList;
    /// The unlit place of each star slot, so that the row shows how many stars the step holds.
    std::vector<Handle<SceneObject>> _starPlaces;
    Handle<SceneObject> _limitRewardStar;
    Vec3 _throwStarPosition{0};
    Callback<> _earnCallback;
    RoutineHandle _spin;
    Tween _throw;
    Callback<> _throwDone;
    Callback<> _pendingEarn;
    Callback<> _pendingThrow;
    bool _isPlayGacha = false;
};
