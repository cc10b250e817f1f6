#pragma once

#include "engine/widgets/controls/Button.h"

class ToggleGroup;

/// A button that is on or off, and shows its part "on" or its part "off" accordingly; either may be left out.
/// It belongs to the nearest `ToggleGroup` above it, if there is one.
///
/// Properties: `isOn`, and those of `Button`.
class Toggle : public Button {
public:
    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    /// Tells no listener, neither its own nor those of the toggles that go off.
    void SetOnSilently(bool on);

    Signal<bool> OnValueChanged;

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void Bind() override;
    void OnRecycle() override;

private:
    void Act() override;
    /// Gives the toggles that changed, this one last.
    std::vector<Handle<Toggle>> Switch(bool on);
    void Show(bool on);

    bool _isOn = false;
    Handle<SceneObject> _onPart;
    Handle<SceneObject> _offPart;
};

/// Lets only one of the toggles below it be on.
///
/// Properties: `allowNone`, whether a click may turn off the one that is on.
class ToggleGroup final : public WidgetComponent {
public:
    bool AllowsNone() const { return _allowsNone; }
    std::vector<Handle<Toggle>> Toggles() const;
    /// The one that is on.
    Handle<Toggle> Chosen() const;

private:
    void Configure(const Properties& properties) override;

    bool _allowsNone = false;
};
