#pragma once

#include <map>

#include "engine/scene/ExpectedPart.h"
#include "engine/tweens/Tween.h"
#include "events/temple_gacha/gacha/popups/GachaEventPopup.h"

class FadeGroup;
class GachaHalloweenPage;
class GachaHalloweenQuestPage;
class GachaHalloweenShopPage;
class Toggle;

/// The Halloween gacha: draws, daily quests and the shop on three tabs, the time left, the step reached, and the final
/// prize once every step is done. The first opening of the event explains it and guides the first claim and draw.
class PopupHalloween final : public GachaEventPopup {
public:
    static constexpr char LogHeader[] = "[Popup Halloween]";
    static constexpr int CurrentStepId = 510670;

    void Show() override;
    void Hide() override;

private:
    std::string_view LogName() const override { return LogHeader; }
    int CurrentStepTextId() const override { return CurrentStepId; }
    void Bind() override;
    void CorvantaAwake() override;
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

    Handle<Button> _buttonTutorial;
    Handle<Toggle> _toggleGacha;
    Handle<Toggle> _toggleQuest;
    Handle<Toggle> _toggleShop;
    std::map<int, Handle<FadeGroup>> _stepDict;
    Handle<GachaHalloweenPage> _gachaPage;
    Handle<GachaHalloweenQuestPage> _questPage;
    Handle<GachaHalloweenShopPage> _shopPage;
    Handle<Button> _buttonFinalReward;
    Handle<SceneObject> _textFinalReward;
    Handle<SceneObject> _textClaim;
    Handle<SceneObject> _check;
    Handle<SceneObject> _finalArrow;
    Handle<SceneObject> _finalRewardPanel;
    Tween _finalArrowSequence;
};

/// How the Halloween gacha is played; its pages are its template's.
class PopupHalloweenTutorial final : public AbstractPopup {
    void Bind() override { ExpectButton(*this, "ok", &PopupHalloweenTutorial::Hide); }
};
