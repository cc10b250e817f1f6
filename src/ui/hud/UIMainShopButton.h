#pragma once

#include "board/engine/lessons/TutorialType.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class Button;
class Label;

/// The HUD's shop button, in every camp: hidden until the coin lesson is over, then with the number of eggs the
/// player can buy now, a short notice when the daily store has new goods, and one when the event shop's fever item
/// can still be bought after the fever time. A tap opens the shop on the camp's tab.
class UIMainShopButton final : public Component {
public:
    static constexpr int FeverItemID = 3018;
    static constexpr int BadgeMaximum = 99;
    static constexpr float DailyNoticeSeconds = 5;
    static constexpr float FeverNoticeSeconds = 120;

    void Init();
    void Release();
    void Refresh();
    void ShowSelf(bool value);
    void ShowShopIconGuideArrow();
    void OnShowMainShop();
    void CheckAndShowArrowGuide() {}

    bool IsShowing() const { return _bShowing; }
    bool IsDailyNoticeShowing() const { return _dailyCountdown.IsRunning(); }

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    void OnClick();
    void OnAllCreatureAsleep() {}
    void RefreshEggBadge();
    void OnMissionCleared();
    void OnDailyShopRefreshed();
    void RefreshDailyNotice();
    void OnFeverTimeExpired();
    void HideFeverNotice();
    void OnTutorialFinished(eTutorialType type);

    Handle<Button> btnSelf;
    Handle<SceneObject> containerArrow;
    Handle<SceneObject> containerAlert;
    Handle<Label> textAlert;
    Handle<SceneObject> containerToday;
    Handle<SceneObject> containerEventFever;
    bool _bShowing = false;
    bool _isBound = false;
    RoutineHandle _dailyCountdown;
    RoutineHandle _feverCountdown;
};
