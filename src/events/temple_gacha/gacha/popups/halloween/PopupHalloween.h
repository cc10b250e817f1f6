#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/time/TimeSpan.h"
#include "engine/streams/Subscription.h"
#include "engine/tweens/Tween.h"
#include "ui/popups/AbstractPopup.h"

class FadeGroup;
class GachaHalloweenPage;
class GachaHalloweenQuestPage;
class GachaHalloweenShopPage;
class IGachaBaseData;
class Label;
class Toggle;

/// The Halloween gacha: draws, daily quests and the shop on three tabs, the time left, the step reached, and the final
/// prize once every step is done. The first opening of the event explains it and guides the first claim and draw.
class PopupHalloween final : public AbstractPopup {
public:
    static constexpr char LogHeader[] = "[Popup Halloween]";
    static constexpr int DayId = 510217;
    static constexpr int HourId = 510222;
    static constexpr int MinuteId = 510223;
    static constexpr int CurrentStepId = 510670;

    void Show() override;
    void Hide() override;
    /// Till the end, or from the start when `isStart` is false; none without an event.
    std::optional<TimeSpan> GetRemainTimeUtc(bool isStart) const;

private:
    void Bind() override;
    void CorvantaAwake() override;
    void OnChangedLanguage();
    void SetTimer();
    void TickTimer();
    void SetBGM();
    void SetCurrentStep();
    void SetStepChanged();
    void CheckFinalRewardButton();
    void CheckTutorial();
    void OnClickQuest();
    void OnClickGacha();
    void OnClickShop();
    void OnClickTutorial();
    void OnClickFinalReward();
    void OnClickFinalClaim();
    void OnHideTutorialPopup();
    void TutorialProgress_AfterClaim();
    void DisableTutorialArrow();
    void SetStepLabel();

    Handle<Button> _buttonTutorial;
    Handle<Toggle> _toggleGacha;
    Handle<Toggle> _toggleQuest;
    Handle<Toggle> _toggleShop;
    Handle<Label> _textTimeLeft;
    std::map<int, Handle<FadeGroup>> _stepDict;
    Handle<Label> _textCurrentStep;
    Handle<SceneObject> _gachaTabArrow;
    Handle<GachaHalloweenPage> _gachaPage;
    Handle<GachaHalloweenQuestPage> _questPage;
    Handle<GachaHalloweenShopPage> _shopPage;
    Handle<SceneObject> _gachaRedDot;
    Handle<SceneObject> _questRedDot;
    Handle<Label> _questRedDotCount;
    float _duration = 0.5f;
    Handle<Button> _buttonFinalReward;
    Handle<SceneObject> _textFinalReward;
    Handle<SceneObject> _textClaim;
    Handle<SceneObject> _check;
    Handle<SceneObject> _finalArrow;
    Handle<SceneObject> _finalRewardPanel;
    Tween _finalArrowSequence;
    Tween _tabArrowSequence;
    const IGachaBaseData* _currentGachaData = nullptr;
    SubscriptionBag _timeDisposable;
    std::string _dayStr, _hourStr, _minuteStr;
    bool _isTutorialArrowEnable = false;
};

/// How the Halloween gacha is played; its pages are its template's.
class PopupHalloweenTutorial final : public AbstractPopup {
    void Bind() override { BindButton("ok", &PopupHalloweenTutorial::Hide); }
};
