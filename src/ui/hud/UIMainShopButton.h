#pragma once

#include <optional>

#include "board/engine/lessons/TutorialType.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class Button;
class Label;

/// The HUD's shop button, in every camp: hidden until the coin lesson is over, then with the number of eggs the
/// player can buy now, a short notice when the daily store has new goods, and one when the event shop's fever item
/// can still be bought after the fever time. A tap opens the shop on the camp's tab.
///
/// The two timed notices count their time while the button is in sight. One that comes, or is still showing, while the
/// button is out of sight (in a camp's hidden panel, a folded column, behind a dialogue) goes on counting once it
/// shows.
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
    /// The mission in which the arrow that points at the button came, while it shows.
    std::optional<int> GuideArrowMission() const;
    void OnShowMainShop();
    void CheckAndShowArrowGuide() {}

    bool IsShowing() const { return _bShowing; }
    bool IsDailyNoticeShowing() const { return _dailyNoticeLeft > 0; }
    bool IsFeverNoticeShowing() const { return _feverNoticeLeft > 0; }

private:
    void Bind() override;
    void OnEnable() override;
    void OnDestroy() override { Release(); }

    void OnClick();
    void OnAllCreatureAsleep() {}
    void RefreshEggBadge();
    void OnMissionCleared();
    void OnDailyShopRefreshed();
    void RefreshDailyNotice();
    void OnFeverTimeExpired();
    void HideFeverNotice();
    /// Counts down what is left of a notice's time while the button is in sight, then hides the notice.
    RoutineHandle StartCountdown(double UIMainShopButton::* left, Handle<SceneObject> UIMainShopButton::* notice);
    void OnTutorialFinished(eTutorialType type);

    Handle<Button> btnSelf;
    Handle<SceneObject> containerArrow;
    Handle<SceneObject> containerAlert;
    Handle<Label> textAlert;
    Handle<SceneObject> containerToday;
    Handle<SceneObject> containerEventFever;
    bool _bShowing = false;
    int _arrowMission = 0;
    bool _isBound = false;
    RoutineHandle _dailyCountdown;
    RoutineHandle _feverCountdown;
    double _dailyNoticeLeft = 0;
    double _feverNoticeLeft = 0;
};
