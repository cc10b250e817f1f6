#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/widgets/controls/Control.h"

/// Squashes under a press, and tells of a click. It is grey while it is not interactable.
///
/// Properties: `pressScale` (1 for no squash), `greyWhenDisabled`, `sound`, and those of `Control`.
class Button : public Control {
public:
    /// Acts as if the player had clicked, unless it is not usable.
    void Click();

    /// For whoever listens to `WidgetSystem::OnAnyClick`; empty unless the template names one.
    const std::string& Sound() const { return _sound; }

    void Restyle(WidgetStyle& style) const override;

    /// Its listeners are dropped when the object goes back to a pool.
    Signal<> OnClick;
    /// A tap while it is not interactable, for whoever can say why.
    Signal<> OnRefusedClick;

protected:
    void Configure(const Properties& properties) override;
    void OnDisable() override;
    void OnRecycle() override {
        OnClick.Clear();
        OnRefusedClick.Clear();
    }

    /// What a click does before `OnClick` tells of it.
    virtual void Act() {}

private:
    void HandleClick() override { Click(); }
    void HandleRefusedClick() override { OnRefusedClick.Emit(); }
    void Update() override;

    std::string _sound;
    float _pressScale = 0.92f;
    bool _isGreyWhenDisabled = true;
    float _zoom = 1;
    float _zoomSpeed = 0;
};
