#pragma once

#include <set>

#include "base/time/DateTime.h"
#include "engine/routines/Routine.h"
#include "save/server/EventCheckStatus.h"
#include "ui/hud/MiniEventHud.h"

class Button;
class Image;
class Label;
class ModuleMiniEventManager;

/// The mini event's panel in the top bar: while a window is open it shows the way to the next tier, or that one waits
/// to be claimed, has a creature invite the player to the tiers that carry a bubble, and opens the event's popup.
class Event_5merge final : public MiniEventHudPanel {
public:
    void Init() override;
    void Release() override;
    void Refresh() override;

    void SetPanelState(eEventCheckStatus status);
    void SetPanelProgress(int points);

private:
    void Bind() override;
    void Listen();
    void StopListening();
    void CheckSpeechBubble(int points);
    Routine CheckSpeechBubbleNextFrame();
    void OnBtnClick();

    Handle<SceneObject> _containerFail, _containerBegin, _containerPlaying, _containerProgress, _containerClaim;
    Handle<Label> _textBeginTimer;
    Handle<Label> _textProgress;
    Handle<Image> _imageGuageBar;
    Handle<Button> _btnSelf;
    Handle<SceneObject> _iconTransform;
    std::set<int> _speechIndexCache;
    RoutineHandle _timer;
    DateTime _startTime;
    /// The module it listens to, from `Init` to `Release`: a window that opens during play shows at once.
    Handle<ModuleMiniEventManager> _listened;
};

/// The shop's button of the HUD: shown while a window is open.
class UI5MergeSalePack final : public Component {
public:
    void Init();
    void Release();
    void SetButtonState(eEventCheckStatus status);

private:
    void Bind() override;
    void OnBtnClick();

    Handle<Button> _btnSelf;
    bool _listening = false;
};
