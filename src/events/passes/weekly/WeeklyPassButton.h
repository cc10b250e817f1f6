#pragma once

#include "base/Callback.h"
#include "base/Signal.h"
#include "ui/hud/PassPanels.h"

class Button;
class Label;

/// The top bar's button of the weekly pass: the red dot of rewards to claim, whether the pass's creature is about,
/// and the fever with its countdown. It resets the stored fever once the fever is over.
class WeeklyPassButton : public WeeklyPassHudButton {
public:
    /// Makes the panel a button. The tap is bound once, however often the bar is set up.
    void SetButtonMode(Callback<> onTap) override;
    /// Shows the pass's fever state, and follows the pass's news.
    void InitFeverTime() override;
    void RefreshPanel();

private:
    void Bind() override;
    void Update() override;
    void OnClick();
    void RefreshRoruzeActiveContent();
    void RefreshRedDot();
    void OnFeverTimeExpired();
    void OnPremiumStateChanged() { RefreshPanel(); }
    void OnQuestCleared() { RefreshPanel(); }
    void OnRewardClaimed();
    static bool IsFeverTime();

    Signal<> ButtonClickAction;
    Handle<Button> _button;
    Handle<SceneObject> _perkFriendActive;
    Handle<SceneObject> _perkFriendInactive;
    Handle<SceneObject> _feverContent;
    Handle<Label> _remainedFeverTime;
    Handle<SceneObject> _redDot;
    Handle<Label> _redDotText;
    int _buttonMode = 0;
    bool _wasFeverActive = false;
};
