#pragma once

#include <vector>

#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Subscription.h"
#include "events/temple_gacha/gacha/popups/GachaEventPopup.h"

class FadeGroup;
class GachaBasePage;
class GachaBaseQuestPage;
class GachaBaseShopPage;
class Toggle;

/// The New Year gacha: draws, daily quests and the shop on three tabs, the currency held, the time left, the step as
/// a number and as a row of doors, and the final prize once every step is done. The first opening explains it and
/// guides the first claim and draw.
class PopupGachaNewYear final : public GachaEventPopup {
public:
    static constexpr char LogHeader[] = "[Popup Gacha NewYear]";
    static constexpr int CurrentStepId = 510660;

    void Show() override;
    void Hide() override;

private:
    std::string_view LogName() const override { return LogHeader; }
    int CurrentStepTextId() const override { return CurrentStepId; }
    void Bind() override;
    void CorvantaAwake() override;
    void SetCurrentStep();
    void SetStepChanged();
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

    Handle<Label> _textCurrency;
    std::vector<Handle<SceneObject>> _stepStarArr;
    std::vector<Handle<FadeGroup>> _doorArr;
    Handle<Toggle> _buttonGacha;
    Handle<Toggle> _buttonQuest;
    Handle<Toggle> _buttonShop;
    std::vector<Handle<SceneObject>> _tabBlockerArr;
    Handle<GachaBasePage> _gachaPage;
    Handle<GachaBaseQuestPage> _gachaQuestPage;
    Handle<GachaBaseShopPage> _gachaShopPage;
    Handle<Button> _buttonFinalReward;
    Handle<SceneObject> _textFinalReward;
    Handle<SceneObject> _check;
    Handle<SceneObject> _finalRewardUI;
    Handle<SceneObject> _finalRewardEarnUI;
    SubscriptionBag _currencyDisposable;
};

/// How the New Year gacha is played; its pages are its template's.
class PopupGachaNewYearTutorial final : public AbstractPopup {
    void Bind() override { ExpectButton(*this, "ok", &PopupGachaNewYearTutorial::Hide); }
};
