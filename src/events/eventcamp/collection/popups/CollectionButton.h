#pragma once

#include "ui/hud/CollectionHudButton.h"

class Button;
class Label;

/// The card collection's side button: the time left in the season, and a badge counting new cards, affordable star
/// boxes and the album's reward when it can be claimed.
class CollectionButton : public CollectionHudButton {
public:
    void SetButtonMode(Callback<> buttonClickAction) override;
    void Refresh() override;

    bool HasRedDot() const override { return _cachedHasRedDot; }
    int RedDotCount() const override { return _cachedRedDotCount; }
    bool IsCreaturePowerInsufficient() const override;

private:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnButtonClick();
    void StopListening();

    Callback<> ButtonClickAction;
    Handle<Button> _button;
    Handle<Label> _remainEventTimeText;
    Handle<SceneObject> _alertRedDotObject;
    Handle<Label> _alertRedDotText;
    bool _cachedHasRedDot = false;
    int _cachedRedDotCount = 0;
    bool _isClickBound = false;
    bool _listening = false;
};
