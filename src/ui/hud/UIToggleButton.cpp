/*
 * Runs a fold-out menu from one toggle. Each change of the toggle reaches OnClickToggle, which
 * turns the icon, resizes the menu and switches the blocker. A tap on the blocker or a change of
 * camp just turns the toggle off, so the folding stays in one place.
 */
#include "ui/hud/UIToggleButton.h"

#include "core/events/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Toggle.h"

REGISTER_COMPONENT(UIToggleButton);

namespace {

constexpr Vec2 ShutSize{130, 0};

}  // namespace

void UIToggleButton::Configure(const Properties& properties) {
    properties.Read("activeSize", _activeSize);
    properties.Read("rotationDuration", _rotationDuration);
    properties.Read("isRotate", _isRotate);
}

void UIToggleButton::Bind() {
    _toggle = Require<Toggle>("toggle");
    _toggleIcon = Require("toggleIcon");
    _menu = Require("menu");
    _blocker = Require<Button>("blocker");
    _disableObject = Optional("disableObject");
}

void UIToggleButton::Start() {
    _toggle->OnValueChanged.Add(this, &UIToggleButton::OnClickToggle);
    _blocker->OnClick.Add(this, &UIToggleButton::OnClickBlocker);
    EventManager::AddEventListener(this, &UIToggleButton::OnChangeCampType);
}

void UIToggleButton::OnClickToggle(bool isOn) {
    _isToggleOn = isOn;
    if (_disableObject) _disableObject->SetActive(!isOn);

    // The running tween is killed first, or a quick second tap would leave two tweens pulling at
    // the same icon.
    _rotateTweener.Kill();
    if (_isRotate) _rotateTweener = Tweens::Rotate(*_toggleIcon, isOn ? RotationAngle : Origin, _rotationDuration);

    _menu->SetActive(true);
    _menuSequence.Kill();
    // Resizing takes half the turning time, 0.1 s for the default 0.2 s, even when the icon
    // doesn't turn.
    _menuSequence = Tweens::Resize(Widget::Of(*_menu), isOn ? _activeSize : ShutSize, _rotationDuration * 0.5f);
    _blocker->Object().SetActive(isOn);
}

void UIToggleButton::OnClickBlocker() {
    _toggle->SetOn(false);
}

void UIToggleButton::OnChangeCampType(const CampChangeEvent&) {
    _toggle->SetOn(false);
}
