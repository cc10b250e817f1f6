#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time/TimeSpan.h"
#include "engine/streams/Subscription.h"
#include "engine/tweens/Tween.h"
#include "ui/popups/AbstractPopup.h"

class FadeGroup;
class GachaBasePage;
class GachaBaseQuestPage;
class GachaBaseShopPage;
class IGachaBaseData;
class Label;
class Toggle;

/// The New Year gacha: draws, daily quests and the shop on three tabs, the currency held, the time left, the step as
/// a number and as a row of doors, and the final prize once every step is done. The first opening explains it and
/// guides the first claim and draw.
class PopupGachaNewYear final : public AbstractPopup {
public:
    static constexpr char LogHeader[] = "[Popup Gacha NewYear]";
    static constexpr int DayId = 510217;
    static constexpr int HourId = 510222;
    static constexpr int MinuteId = 510223;
    static constexpr int CurrentStepId = 510660;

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
    void SetCurrentStep();
    void SetStepChanged();
    void SetStepLabel();
    void CheckFinalRewardButton();
    void CheckTutorial();
    void OnClickQuest();
    void OnClickGacha();
    void OnClickShop();
    void SetTabBlocker(int selectIndex);
    void OnClickTutorial();
    void OnClickFinalReward();
    void OnClickFinalOk();
    void OnHideTutorialPopup();
    void TutorialProgress_AfterClaim();
    void DisableTutorialArrow();

    Handle<Label> _textCurrency;
    Handle<Label> _textTimeLeft;
    Handle<Label> _textCurrentStep;
    Handle<SceneObject> _gachaButtonArrow;
    Tween _sequenceArrow;
    std::vector<Handle<SceneObject>> _stepStarArr;
    std::vector<Handle<FadeGroup>> _doorArr;
    Handle<Toggle> _buttonGacha;
    Handle<Toggle> _buttonQuest;
    Handle<Toggle> _buttonShop;
    std::vector<Handle<SceneObject>> _tabBlockerArr;
    Handle<GachaBasePage> _gachaPage;
    Handle<GachaBaseQuestPage> _gachaQuestPage;
    Handle<GachaBaseShopPage> _gachaShopPage;
    Handle<SceneObject> _gachaRedDot;
    Handle<SceneObject> _questRedDot;
    Handle<Label> _questRedDotCount;
    float _duration = 0.5f;
    Handle<Button> _buttonFinalReward;
    Handle<SceneObject> _textFinalReward;
    Handle<SceneObject> _check;
    Handle<SceneObject> _finalRewardUI;
    Handle<SceneObject> _finalRewardEarnUI;
    const IGachaBaseData* _currentGachaData = nullptr;
    SubscriptionBag _timeDisposable;
    SubscriptionBag _currencyDisposable;
    std::string _dayStr, _hourStr, _minuteStr;
    bool _isTutorialArrowEnable = false;
};

/// How the New Year gacha is played; its pages are its template's.
class PopupGachaNewYearTutorial final : public AbstractPopup {
    void Bind() override { BindButton("ok", &PopupGachaNewYearTutorial::Hide); }
};
