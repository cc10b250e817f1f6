#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

class Button;
class IEventRedDot;
class Label;
class Toggle;
struct CampChangeEvent;

/// The folding menu of the live events' buttons. It refuses to open while none of them shows, tells the player in a
/// speech bubble when one has newly appeared since last time, and carries one badge for the folded buttons.
class UIEventToggle final : public Component {
public:
    static constexpr int SpeechBubbleKey_NewEvent = 510795;
    static constexpr int SpeechBubbleKey_NoEvent = 510796;
    static constexpr int SpeechBubbleKey_NoPower = 510805;
    static constexpr float SpeechBubbleDuration = 4.0f;
    static constexpr char PrefKey_LastActiveMask[] = "UIEventToggle_LastActiveMask";

    bool IsOn() const;
    void SetIsOn(bool isOn, bool notify);
    void ForceClose() { SetIsOn(false, true); }

    void ShowSpeechBubble(int stringKey, float autohideDuration);
    void HideSpeechBubble();

    /// The menu opened or shut.
    Signal<bool> ToggleChanged;

    /// Bit i is set while the i-th event button shows.
    int ActiveMask() const;
    bool IsSpeechBubbleShown() const;

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    /// Listens to its toggle, the bus and its event buttons, from its making on, shown or not.
    void Wire();
    void OnEnable() override;
    void OnDisable() override;

    void OnToggleValueChanged(bool isOn);
    void OnCampChanged(const CampChangeEvent& event);
    void OnEventCheck();
    void OnActiveStateChanged();
    void RefreshAggregatedRedDot();
    void ApplyVisuals(bool isOn);
    void RotateIcon(bool isOn);
    void TweenMenu(bool isOn);
    bool AnyEventVisible() const;
    bool HasNewBit(int mask) const;
    Routine StartCheck();

    // Set in the layout.
    bool _enableIconRotation = true;
    float _iconRotationOn = -90;
    float _iconRotationOff = 0;
    float _rotationDuration = 0.2f;
    bool _enableMenuTween = true;
    float _tweenDuration = 0.2f;
    Vec2 _menuSizeOn{130, 470};
    Vec2 _menuSizeOff{130, 0};
    bool _closeOnCampChange = true;
    bool _hideAggregatedWhenOpen = true;
    Ease _rotationEase = Ease::OutQuad;
    /// The names of the event buttons, in the layout's order.
    std::vector<std::string> _redDotSources;

    Handle<Toggle> _toggle;
    Handle<SceneObject> _toggleIcon;
    Handle<SceneObject> _menu;
    Handle<Button> _blocker;
    Handle<SceneObject> _disableObject;
    Handle<SceneObject> _aggregatedRedDot;
    Handle<Label> _aggregatedRedDotText;
    Handle<SceneObject> _speechBubble;
    Handle<Label> _speechBubbleText;

    /// Components that are event buttons, in the layout's order.
    std::vector<Handle<Component>> _redDots;
    Tween _rotateTweener;
    Tween _menuSequence;
    Tween _bubbleAutoHide;
    int _prevActiveMask = 0;
    bool _eventCheckInitialized = false;
    bool _startCheckBegun = false;
};
